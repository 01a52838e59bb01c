// The hero's chainsaw mode: the gun put away for a chainsaw under the model's
// "Chainsaw" bone, no harm taken, and the first targetable enemy in reach held
// and sawn on a fixed tick until it dies (a staggered one is finished at once).
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "engine/object/programming_error.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "combat/ability_tuning.h"
#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/damage_source.h"
#include "combat/damage_type.h"
#include "combat/health.h"
#include "combat/i_chainsaw_target.h"
#include "combat/i_combat_enemy.h"
#include "combat/invulnerability_sources.h"
#include "hero/player/chainsaw_references.h"
#include "hero/player/hero_weapon_link.h"
#include "hero/player/player_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/visual/animation_layer_controller.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/ultimate/chainsaw_ultimate.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quor {

namespace {

void Play(const Audio::SfxConfig& sound, Engine::GameObject& source) {
    if (sound.IsSet()) Audio::SoundManager::Instance().PlaySfx(&sound, source);
}

void Stop(const Audio::SfxConfig& sound, Engine::GameObject& source) {
    if (sound.IsSet()) Audio::SoundManager::Instance().StopSfx(sound, source);
}

void ReturnToPool(Engine::GameObject& object) { Utils::PoolManager::Instance().ReturnLeasedObj(object); }

Combat::IChainsawTarget* SawSide(Combat::ICombatEnemy& enemy) {
    return enemy.EnemyObject().GetComponent<Combat::IChainsawTarget>();
}

void Release(Combat::ICombatEnemy* enemy) {
    if (Combat::IChainsawTarget* sawn = enemy ? SawSide(*enemy) : nullptr) sawn->EndChainsaw();
}

}  // namespace

// --- Properties -----------------------------------------------------------------

Combat::ICombatEnemy* PlayerController::ChainsawTarget() const { return chainsawTarget.Get(); }
ChainsawReferences* PlayerController::ChainsawObject() const { return chainsawObject.Get(); }
Engine::GameObject* PlayerController::ChainsawFx() const { return chainsawFx.Get(); }

// A scene without an authored configuration still saws, with the defaults.
const AbilityConfig& PlayerController::ChainsawTuning() const { return Combat::AbilityTuning(Gameplay()); }

void PlayerController::FindChainsawBone() {
    VisualComponents* visuals = Visuals();
    if (!visuals) return;
    Engine::GameObject* bone = nullptr;
    hasChainsawBone = visuals->TryGetReference(ChainsawBoneTag, bone) && bone;
    if (hasChainsawBone) chainsawBone = bone;
    else Engine::Log::Error(std::string("No bone reference with tag ") + ChainsawBoneTag + " on " + visuals->Name());
}

// --- Start and end ----------------------------------------------------------------

void PlayerController::StartChainsaw() {
    // Already sawing: a second chainsaw model or a second catch would be left behind.
    if (isChainsaw) return;
    isChainsaw = true;
    SetInvulnerability(true, Combat::InvulnerabilitySources::Powerup);
    hasChainsawTarget = false;
    ShowChainsawVisuals();
    GameplayEvents::StartChainsaw();
}

void PlayerController::EndChainsaw() {
    if (!isChainsaw) return;
    isChainsaw = false;
    if (hasChainsawTarget) {
        chainsawTargetDying.Reset();
        Release(chainsawTarget.Get());
        Play(ChainsawTuning().chainsawAttackOut, GetGameObject());
    }
    // Clears the flag for the invulnerability power-up as well: both share the bit.
    SetInvulnerability(false, Combat::InvulnerabilitySources::Powerup);
    hasChainsawTarget = false;
    chainsawTarget = nullptr;
    HideChainsawVisuals();
    SetMovement(IsMoving());
    GameplayEvents::EndChainsaw();
}

// --- Visuals --------------------------------------------------------------------------

void PlayerController::ShowChainsawVisuals() {
    const AbilityConfig& tuning = ChainsawTuning();
    if (Weapons::Weapon* weapon = ActiveInstance()) {
        weapon->Deactivate();
        HeroWeapon::Hide(*weapon);
    }
    Play(tuning.chainsawIdleLoop, GetGameObject());
    if (tuning.chainsawPrefab && !chainsawObject) {
        Engine::Transform& parent = chainsawBone ? chainsawBone->GetTransform() : GetTransform();
        Engine::GameObject& model = Utils::PoolManager::Instance().LeasePooledObj(tuning.chainsawPrefab, parent);
        model.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        chainsawObject = model.GetComponent<ChainsawReferences>();
        if (!chainsawObject) {
            Engine::Log::Error("Chainsaw model " + model.Name() + " has no ChainsawReferences");
            ReturnToPool(model);
        }
    } else if (!tuning.chainsawPrefab) {
        Engine::Log::Error("Ability config has no chainsawPrefab; the hero saws without a model");
    }
    VisualComponents* visuals = Visuals();
    if (auto* layers = visuals ? visuals->GetAnimationLayerController() : nullptr) layers->SetLayer({ChainsawAnimLayer});
    chainsawState = ChainsawState::Idle;
}

void PlayerController::HideChainsawVisuals() {
    const AbilityConfig& tuning = ChainsawTuning();
    // Put away while holding (the exit's outro): the enemy is let go here, so
    // neither the hold nor the watch on its death follows the hero into the
    // next room, where the chainsaw comes back idle.
    if (hasChainsawTarget) {
        chainsawTargetDying.Reset();
        Release(chainsawTarget.Get());
        hasChainsawTarget = false;
        chainsawTarget = nullptr;
        chainsawState = ChainsawState::Idle;
    }
    Weapons::Weapon* weapon = ActiveInstance();
    if (weapon) {
        weapon->Activate();
        HeroWeapon::Show(*weapon);
    }
    ReturnChainsawFx();
    Stop(tuning.chainsawIdleLoop, GetGameObject());
    Stop(tuning.chainsawAttackLoop, GetGameObject());
    // Torn down with the hero (its abilities end as it goes): the model goes
    // with the hero's objects, since moving a doomed object under the pool
    // would leave the pool holding it.
    if (ChainsawReferences* model = chainsawObject.Get(); model && IsActiveAndEnabled())
        ReturnToPool(model->GetGameObject());
    chainsawObject = nullptr;
    VisualComponents* visuals = Visuals();
    if (auto* layers = visuals ? visuals->GetAnimationLayerController() : nullptr; layers && weapon)
        layers->SetLayer(weapon->AnimationLayers());
    animation.SetBool("ChainsawAttack", false);
}

void PlayerController::ReturnChainsawFx() {
    if (Engine::GameObject* fx = chainsawFx.Get(); fx && IsActiveAndEnabled()) ReturnToPool(*fx);
    chainsawFx = nullptr;
}

// --- Physics step ----------------------------------------------------------------------

void PlayerController::UpdateChainsaw() {
    switch (chainsawState) {
        case ChainsawState::Attacking:
            ChainsawAttackTick();
            return;
        case ChainsawState::Idle:
            LookForChainsawTarget();
            // The first bite lands on the step the enemy is caught.
            if (chainsawState == ChainsawState::Attacking) ChainsawAttackTick();
            return;
        default:
            throw Engine::ProgrammingError("chainsaw state out of range (Parameter 'chainsawState')");
    }
}

void PlayerController::LookForChainsawTarget() {
    GameplayController* gameplay = Gameplay();
    if (!gameplay) return;
    const glm::vec3 p = GetTransform().Position();
    const float reach = ChainsawTuning().chainsawDistance;
    // The list's own order: the target scan, which sorts it, is off in chainsaw mode.
    for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i) {
        Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i);
        if (!enemy || !enemy->IsTargetable()) continue;
        if (glm::distance(p, enemy->EnemyTransform().Position()) >= reach) continue;
        if (!enemy->IsStaggered()) HoldChainsawTarget(*enemy);
        else if (Combat::IChainsawTarget* sawn = SawSide(*enemy)) sawn->FinishFenwoKill();
        return;
    }
}

void PlayerController::HoldChainsawTarget(Combat::ICombatEnemy& enemy) {
    const AbilityConfig& tuning = ChainsawTuning();
    chainsawTarget = Engine::InterfaceRef<Combat::ICombatEnemy>::Of(&enemy);
    chainsawTickTimer = 0.0f;
    hasChainsawTarget = true;
    chainsawState = ChainsawState::Attacking;
    if (Combat::Health* enemyHealth = enemy.GetHealth())
        chainsawTargetDying = enemyHealth->Dying.Subscribe([this](Combat::Health&) { OnChainsawTargetDied(); });
    if (Combat::IChainsawTarget* sawn = SawSide(enemy)) sawn->StartChainsaw();
    FaceAlongGround(GetTransform(), enemy.EnemyTransform().Position() - GetTransform().Position());
    ChainsawReferences* model = chainsawObject.Get();
    Engine::GameObject* socket = model ? model->GoreFxSocket() : nullptr;
    if (tuning.chainsawGoreFxPrefab && socket)
        chainsawFx = &Utils::PoolManager::Instance().LeasePooledObj(tuning.chainsawGoreFxPrefab, socket->GetTransform());
    animation.SetBool("ChainsawAttack", true);
    Play(tuning.chainsawAttackLoop, GetGameObject());
    Stop(tuning.chainsawIdleLoop, GetGameObject());
    Play(tuning.chainsawAttackIn, GetGameObject());
}

void PlayerController::ChainsawAttackTick() {
    Combat::ICombatEnemy* held = chainsawTarget.Get();
    if (!held) {
        // Gone without dying (a room torn down under it): nothing is held any more.
        OnChainsawTargetDied();
        return;
    }
    chainsawTickTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    if (chainsawTickTimer > 0.0f) return;
    // Only the chainsaw ultimate gives the saw its bite; the run ability's saw holds without harm.
    auto* saw = dynamic_cast<Weapons::Ultimates::ChainsawUltimate*>(ultimate.Get());
    const int damage = saw ? saw->Damage() : 0;
    const Combat::Combatant* fighter = combatant.Get();
    Combat::CombatDamage hit(damage, Combat::DamageType::PhysicalDamage, Combat::DamageSource::Player,
                             Combat::DamageModifier::None, 0, fighter ? fighter->EntityId() : 0);
    chainsawTickTimer = ChainsawTuning().chainsawTickTime;
    if (Combat::Health* enemyHealth = held->GetHealth()) enemyHealth->TakeDamage(hit);
}

void PlayerController::OnChainsawTargetDied() {
    const AbilityConfig& tuning = ChainsawTuning();
    chainsawTargetDying.Reset();
    hasChainsawTarget = false;
    chainsawState = ChainsawState::Idle;
    animation.SetBool("ChainsawAttack", false);
    ReturnChainsawFx();
    Release(chainsawTarget.Get());
    chainsawTarget = nullptr;
    Stop(tuning.chainsawAttackLoop, GetGameObject());
    Play(tuning.chainsawIdleLoop, GetGameObject());
    Play(tuning.chainsawAttackOut, GetGameObject());
    GameplayEvents::ShakeWorld(tuning.enemyKillShakeDuration, tuning.enemyKillShakeIntensity,
                               tuning.enemyKillCameraShakeSpeed);
    SetMovement(IsMoving());
}

}  // namespace Quor
