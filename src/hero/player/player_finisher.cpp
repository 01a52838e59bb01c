// The hero's finisher: walking into a staggered enemy (any non-boss while
// berserk) plays one of its authored moves; the move's impact releases a
// shockwave, also released at a jump-pad landing. Markers at the hero's feet
// point at every staggered enemy; the arm blade is shown for the moves that
// use it.

#include "hero/player/player_controller.h"

#include "combat/combatant.h"
#include "combat/damage_source.h"
#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "combat/invulnerability_sources.h"
#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "core/quor_math.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/interface_ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/routine/routine.h"
#include "gameplay/ability_config.h"
#include "gameplay/combat_ability_type.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/fenwo_kill_marker.h"
#include "hero/player/i_fenwo_kill_move.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace Quor {

using Combat::CombatantAttributes;

namespace {

constexpr float kShockwaveFxRise = 0.15f;

// Dividing by a length at or near zero would give NaN or huge components, so a vector no longer
// than 1e-6 becomes zero.
glm::vec3 UnitOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

}  // namespace

// Being a static member, it can take pointers to the private fields that content fills.
void PlayerController::DescribeFinisher(Engine::Content::TypeBuilder<PlayerController>& type) {
    type.Field("fenwoKillShockwaveRange", &PlayerController::fenwoKillShockwaveRange)
        .Field("defaultShockwaveFx", &PlayerController::defaultShockwaveFx)
        .Field("largerShockwaveFx", &PlayerController::largerShockwaveFx)
        .Field("damageShockwaveFx", &PlayerController::damageShockwaveFx)
        .Field("largerDamageShockwaveFx", &PlayerController::largerDamageShockwaveFx)
        .Field("fenwoKillMarkerPrefab", &PlayerController::fenwoKillMarkerPrefab)
        .Field("hasVexaBlade", &PlayerController::hasVexaBlade)
        .Field("vexaBladeTag", &PlayerController::vexaBladeTag);
}

Engine::GameObject* PlayerController::VexaBlade() const { return vexaBlade.Get(); }

// The blade starts hidden. When the lookup fails, vexaBlade stays empty and the activate and
// deactivate methods return early. A hero with hasVexaBlade off skips the lookup and logs no
// error.
void PlayerController::FindVexaBlade() {
    if (!hasVexaBlade) return;
    VisualComponents* visuals = Visuals();
    Engine::GameObject* blade = nullptr;
    if (visuals && visuals->TryGetReference(vexaBladeTag, blade) && blade) {
        vexaBlade = blade;
        blade->SetActive(false);
    } else {
        Engine::Log::Error("No reference with tag " + vexaBladeTag + " found on " + (visuals ? visuals->Name() : Name()));
    }
}

// Clearing first makes a repeated call replace the handles instead of adding a second set.
void PlayerController::SubscribeFinisher() {
    finisherSubscriptions.clear();
    finisherSubscriptions.push_back(
        GameplayEvents::OnEnemyStaggered.Subscribe([this](AI::EnemyController* enemy) { OnEnemyStaggered(enemy); }));
    // Without a combatant the stagger notice stays subscribed, and just the two ability notices
    // are left out.
    Combat::Combatant* fighter = combatant.Get();
    if (!fighter) return;
    finisherSubscriptions.push_back(fighter->AbilityGained.Subscribe([this](const Combat::Combatant::AbilityGainedData& data) {
        if (data.abilityType == Combat::CombatAbilityType::FenwoKillKnockback) hasIncreasedFenwoKillKnockBack = true;
    }));
    finisherSubscriptions.push_back(fighter->AbilityLost.Subscribe([this](Combat::CombatAbilityType type) {
        if (type == Combat::CombatAbilityType::FenwoKillKnockback) hasIncreasedFenwoKillKnockBack = false;
    }));
}

// --- Starting -------------------------------------------------------------------

bool PlayerController::CanStartFenwoKill() const {
    // IsMoving reads the movement flag and not the body's speed, so a hero pressed against a wall
    // still counts as moving.
    if (isFenwoKill || isChainsaw) return false;
    return IsMoving();
}

// Takes the first match in the list's order, not the nearest enemy, and returns at once because
// one move runs at a time.
void PlayerController::UpdateFenwoKillCheck() {
    if (!CanStartFenwoKill()) return;
    GameplayController* gameplay = Gameplay();
    if (!gameplay) return;
    const Combat::Combatant* fighter = combatant.Get();
    const bool berserk = fighter && fighter->IsBerserk();
    const glm::vec3 heroPosition = GetTransform().Position();
    for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i) {
        Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i);
        // The cheap test first: the cross-cast is most of the walk's cost.
        const bool staggered = enemy && enemy->IsStaggered();
        // A null entry counts as not staggered. While berserk it gets past this line, but the cast
        // below then gives null and the next test skips it.
        if (!staggered && !berserk) continue;
        auto* finishable = dynamic_cast<IFenwoKillEnemy*>(enemy);
        // A staggered boss passes. An unstaggered enemy gets this far just while berserk, and then
        // a boss is turned away.
        if (!finishable || (!staggered && finishable->IsBoss())) continue;
        const float distance = glm::distance(heroPosition, enemy->EnemyTransform().Position());
        // The distance includes height and must be strictly less: with a reach of 2, an enemy at
        // exactly 2 is not finished. The negated form also skips a NaN distance.
        if (!(distance < finishable->FenwoKillDistance())) continue;
        // Staggered before the move is taken, so the berserk path enters StartFenwoKill the same
        // way as the ordinary one.
        if (!staggered) finishable->InstantStagger();
        StartFenwoKill(*enemy);
        return;
    }
}

// An enemy that is not finishable or hands out no move leaves the hero's state untouched. The flag
// and the current move are set before the move starts, so a callback made during its start already
// finds them.
void PlayerController::StartFenwoKill(Combat::ICombatEnemy& enemy) {
    auto* finishable = dynamic_cast<IFenwoKillEnemy*>(&enemy);
    std::shared_ptr<IFenwoKillMove> move = finishable ? finishable->TakeFenwoKill() : nullptr;
    if (!move || isFenwoKill) return;
    isFenwoKill = true;
    currentFenwoKill = std::move(move);
    // Read before the move starts, so the hero turns to where the enemy stood even if the move
    // shifts it.
    const glm::vec3 enemyPosition = enemy.EnemyTransform().Position();
    // Both callbacks hold a bare pointer to this hero, so the move must not call them after the
    // hero is destroyed.
    currentFenwoKill->StartFenwoKill(*this, enemy, [this] { FenwoKillImpact(); }, [this] { FinishFenwoKill(); });
    // The physics body is turned, not the hero's own transform, and the direction is measured from
    // the body too.
    if (Engine::Rigidbody* body = physicsBody.Get()) FaceAlongGround(body->GetTransform(), enemyPosition - body->Position());
    // Set under its own source, so that ClearFenwoKillFlagLater can end it without touching
    // invulnerability from elsewhere.
    SetInvulnerability(true, Combat::InvulnerabilitySources::FenwoKill);
}

void PlayerController::UpdateFenwoKill() {
    // Held here: the move may finish and the hero start another from its callbacks.
    std::shared_ptr<IFenwoKillMove> running = currentFenwoKill;
    if (running) running->UpdateTime();
}

void PlayerController::AbortFenwoKill() {
    // currentFenwoKill outlives its move, so isFenwoKill is what tells a running move from a
    // finished one.
    if (currentFenwoKill && isFenwoKill) currentFenwoKill->Abort();
}

// --- Impact and finish -------------------------------------------------------------

void PlayerController::FenwoKillImpact() {
    // The impact copies the default effect; the larger and damage variants are authored but not chosen here.
    if (defaultShockwaveFx) {
        const glm::vec3 at = GetTransform().Position() + glm::vec3(0.0f, kShockwaveFxRise, 0.0f);
        Engine::Instantiate(defaultShockwaveFx, at, glm::quat(1, 0, 0, 0));
    }
    // Runs without a default effect too: the effect is for show, the push and damage are not tied
    // to it.
    FenwoKillShockwave();
}

// Works in two passes, first collecting the enemies in range and then acting on them, because a
// push or a hit could change the controller's list during the walk. The held references read as
// null once their enemy is gone.
void PlayerController::FenwoKillShockwave() {
    GameplayController* gameplay = Gameplay();
    Combat::Combatant* fighter = combatant.Get();
    if (!gameplay || !fighter) return;
    const glm::vec3 heroPosition = GetTransform().Position();
    std::vector<Engine::InterfaceRef<Combat::ICombatEnemy>> caught;
    for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i) {
        Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i);
        if (!enemy || enemy->IsStaggered() || !enemy->IsTargetable()) continue;
        // With a range of 5, an enemy at 4.9 is caught and one at 5 is not.
        if (glm::distance(enemy->EnemyTransform().Position(), heroPosition) < fenwoKillShockwaveRange)
            caught.push_back(Engine::InterfaceRef<Combat::ICombatEnemy>::Of(enemy));
    }
    const float force = fighter->GetCombatAttributeWithCurrentWeapon(CombatantAttributes::FenwoKillKnockback);
    for (const auto& held : caught)
        if (Combat::ICombatEnemy* enemy = held.Get())
            // An enemy on the hero's own spot has no direction: it is pushed by zero.
            enemy->HitWithShockwave(force * UnitOrZero(enemy->EnemyTransform().Position() - heroPosition), false);

    const float splash = fighter->GetCombatAttributeWithCurrentWeapon(CombatantAttributes::FenwoKillSplashDamage);
    // Without positive splash damage the shockwave just pushes.
    if (!(splash > 0.0f)) return;
    Weapons::Weapon* primary = primaryWeaponInstance.Get();
    // Uses the primary weapon even while the secondary is in hand. Without a primary, the
    // fighter's own damage counts alone.
    const float damage = primary ? fighter->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::Damage, *primary)
                                 : fighter->GetCombatAttribute(CombatantAttributes::Damage);
    // Splash is a factor on damage: 0.5 with a damage of 40 deals 20. It is worked out once, so
    // each caught enemy is dealt the same amount.
    const int dealt = Utils::QuorMath::RoundToInt(splash * damage);
    const AbilityConfig* config = gameplay->GetAbilityConfig();
    for (auto it = caught.rbegin(); it != caught.rend(); ++it) {
        Combat::ICombatEnemy* enemy = it->Get();
        // Checked again here, since the push or an earlier hit in this loop may have removed the
        // enemy.
        if (!enemy) continue;
        // Without a config the sound and effect are skipped, but the damage still lands.
        if (config) {
            Audio::SoundManager::Instance().PlaySfx(&config->FenwoKillShockwaveHitSfx(), enemy->EnemyObject());
            if (config->FenwoKillShockwaveHitVfx())
                Utils::PoolManager::Instance().LeasePooledObj(config->FenwoKillShockwaveHitVfx(),
                                                              enemy->EnemyTransform().Position());
        }
        // Comes last because the damage may kill the enemy, while the sound and effect above need
        // its object and position.
        if (Combat::Health* own = enemy->GetHealth()) own->TakeDamage(dealt, Combat::DamageSource::Player);
    }
}

// The flag drops at once, so the next check may start another finisher, while the invulnerability
// runs on until the routine clears it. The movement flag is passed back unchanged, so SetMovement
// applies it again with the move over.
void PlayerController::FinishFenwoKill() {
    isFenwoKill = false;
    StartRoutine(ClearFenwoKillFlagLater());
    SetMovement(IsMoving());
}

// The move cleared the flag already; this second clearing, a second later,
// also clears the flag of a finisher started meanwhile.
Engine::Routine PlayerController::ClearFenwoKillFlagLater() {
    co_await Engine::Seconds{1.0f};
    SetInvulnerability(false, Combat::InvulnerabilitySources::FenwoKill);
}

// --- Markers --------------------------------------------------------------------------

void PlayerController::OnEnemyStaggered(AI::EnemyController* enemy) {
    if (!fenwoKillMarkerPrefab) return;
    Engine::GameObject* container = fenwoKillMarkerContainer.Get();
    // Without a container the marker is created with no parent.
    Engine::GameObject* copy = Engine::Instantiate(fenwoKillMarkerPrefab, container ? &container->GetTransform() : nullptr);
    if (!copy) return;
    // Ties this copy to the one enemy, so each notice gets a marker of its own.
    if (auto* marker = copy->GetComponent<FenwoKillMarker>()) marker->Initialize(enemy);
}

// --- Blade ------------------------------------------------------------------------------

void PlayerController::ActivateVexaBlade(float deployTime, glm::vec3 deployScale) {
    Engine::GameObject* blade = hasVexaBlade ? vexaBlade.Get() : nullptr;
    if (!blade) return;
    // A retract still running would go on shrinking the blade and hide it at its end, so it is
    // stopped before the blade is shown.
    Engine::Tweens::Kill(vexaBladeTween);
    blade->SetActive(true);
    // Growth starts from nothing, even when the blade was partly retracted or was left at full
    // size by the instant hide.
    blade->GetTransform().SetLocalScale(glm::vec3(0.0f));
    vexaBladeTween = Engine::Tweens::ScaleTo(*blade, deployScale, deployTime);
}

void PlayerController::DeactivateVexaBlade(float retractTime) {
    Engine::GameObject* blade = hasVexaBlade ? vexaBlade.Get() : nullptr;
    if (!blade) return;
    // Stops an unfinished deploy, which would otherwise write the scale at the same time as the
    // retract.
    Engine::Tweens::Kill(vexaBladeTween);
    Engine::TweenOptions options;
    // Captures the reference and not the raw pointer, since the blade may be destroyed before the
    // tween ends. The blade stays active until then so that the shrinking is seen.
    options.onComplete = [held = vexaBlade] {
        if (Engine::GameObject* retracted = held.Get()) retracted->SetActive(false);
    };
    vexaBladeTween = Engine::Tweens::ScaleTo(*blade, glm::vec3(0.0f), retractTime, std::move(options));
}

void PlayerController::DeactivateVexaBladeInstant() {
    Engine::GameObject* blade = hasVexaBlade ? vexaBlade.Get() : nullptr;
    if (!blade) return;
    // Stopped here as well, so no tween keeps scaling the hidden blade. The scale is left as it
    // is, because ActivateVexaBlade resets it.
    Engine::Tweens::Kill(vexaBladeTween);
    blade->SetActive(false);
}

}  // namespace Quor
