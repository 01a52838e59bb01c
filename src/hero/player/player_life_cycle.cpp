// The hero's life cycle: starting attributes and skin, level-up heals, hit
// notices, death with one revive offer, intro and outro.

#include "hero/player/player_controller.h"

#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "gameplay/gameplay_transition.h"
#include "core/gameplay_events.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/object/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/routine/routine.h"
#include "engine/runtime/time.h"
#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/damage_source.h"
#include "combat/health.h"
#include "hero/player/hero_life_link.h"
#include "hero/player/i_run_health_saver.h"
#include "hero/player/player_easing.h"
#include "hero/player/player_loadout.h"
#include "hero/player/player_skin_list.h"
#include "core/quor_math.h"
#include "server/attributes/brakk_attributes.h"
#include "core/local_config/local_config.h"
#include "core/local_config/local_data.h"
#include "services/analytics/gameplay_analytics.h"
#include "weapons/ultimate/ultimate.h"

namespace Quor {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;
using Utils::QuorMath;

// --- Creation ---------------------------------------------------------------------

void PlayerController::SetUpAttributes() {
    // The values below are added to the fighter's attributes, not set, so a second call would
    // count them twice. Without a fighter nothing is set up, the ultimate included.
    Combat::Combatant* fighter = combatant.Get();
    if (!fighter) return;
    IPlayerLoadout* loadout = IPlayerLoadout::Installed();
    if (BrakkAttributes* persistent = loadout ? loadout->HeroAttributes() : nullptr)
        for (const auto& [key, value] : persistent->GetAttributesDictionaryCopy())
            fighter->IncreaseCombatAttribute(key.first, key.second, value);
    CreateUltimate();
    fighter->IncreaseCombatAttribute(CombatantAttributes::MovementSpeed, CombatantAttributeModType::Flat, baseMovementSpeed);
    // These figures must be read before GetHealthData replaces them with totals. If the base is
    // 100 and the loadout adds a flat 20, healthData later holds 120, and adding that again would
    // count the bonus twice.
    fighter->IncreaseCombatAttribute(CombatantAttributes::MaxHealth, CombatantAttributeModType::Flat,
                                     static_cast<float>(healthData.maxHealth));
    fighter->IncreaseCombatAttribute(CombatantAttributes::MaxArmor, CombatantAttributeModType::Flat,
                                     static_cast<float>(healthData.maxArmor));
    fighter->IncreaseCombatAttribute(CombatantAttributes::InitialArmor, CombatantAttributeModType::Flat,
                                     static_cast<float>(healthData.initialArmor));
    fighter->IncreaseCombatAttribute(CombatantAttributes::FenwoKillKnockback, CombatantAttributeModType::Flat,
                                     fenwoKillShockwaveForce);
}

// Writes the fighter's rounded totals back into healthData before returning it, so the member
// changes from base values to totals. Without a fighter the stored values are returned as they
// are; initialHealth is not touched in either case.
Combat::HealthData PlayerController::GetHealthData() {
    if (auto* fighter = combatant.Get()) {
        healthData.maxHealth = QuorMath::RoundToInt(fighter->GetCombatAttribute(CombatantAttributes::MaxHealth));
        healthData.maxArmor = QuorMath::RoundToInt(fighter->GetCombatAttribute(CombatantAttributes::MaxArmor));
        healthData.initialArmor = QuorMath::RoundToInt(fighter->GetCombatAttribute(CombatantAttributes::InitialArmor));
    }
    return healthData;
}

void PlayerController::ApplySavedProgress(int savedHealth, int savedArmor, int ultimatePoints) {
    Combat::Combatant* fighter = combatant.Get();
    // The old initial armor has to come off before healthData is overwritten, because that field
    // is the record of how much to remove. With 30 stored and 10 saved, the fighter loses 30 and
    // then gains 10.
    if (fighter)
        fighter->DecreaseCombatAttribute(CombatantAttributes::InitialArmor, CombatantAttributeModType::Flat,
                                         static_cast<float>(healthData.initialArmor));
    // Saved health is not mirrored in an attribute here; it travels in healthData alone.
    healthData.initialHealth = savedHealth;
    healthData.initialArmor = savedArmor;
    if (fighter)
        fighter->IncreaseCombatAttribute(CombatantAttributes::InitialArmor, CombatantAttributeModType::Flat,
                                         static_cast<float>(healthData.initialArmor));
    // Takes effect only if CreateUltimate has already stored an ultimate, so SetUpAttributes has
    // to come first.
    if (Weapons::Ultimates::Ultimate* held = ultimate.Get()) held->SetCharge(ultimatePoints);
}

void PlayerController::ApplySkin() {
    if (!skinList) {
        Engine::Log::Warning("Custom skin list in " + Name() + " is null!");
        return;
    }
    IPlayerLoadout* loadout = IPlayerLoadout::Installed();
    LocalConfig* settings = loadout ? loadout->Settings() : nullptr;
    int index = settings ? settings->Data().currentBrakkSkinIndex : 0;
    // With three skins, 0 to 2 pass while -1 and 3 are refused; an empty list refuses even the
    // default 0.
    if (index < 0 || static_cast<std::size_t>(index) >= skinList->skins.size()) {
        // A saved index the list does not hold keeps the model's own look.
        Engine::Log::Warning("Skin index {0} is outside the skin list of {1}; keeping the model's material", index, Name());
        return;
    }
    const std::shared_ptr<Engine::Material>& chosen = skinList->skins[static_cast<std::size_t>(index)];
    if (!chosen) return;
    // The renderer gets a copy, so the hero does not share the material object held by the skin
    // list.
    appliedSkin = chosen->Copy();
    if (Engine::GameObject* shown = Model())
        if (auto* renderer = shown->GetComponentInChildren<Engine::MeshRenderer>(true)) renderer->SetSharedMaterials({appliedSkin});
}

// --- Level-up and hits -------------------------------------------------------------

void PlayerController::OnStartLevelUp() { leveling = true; }

void PlayerController::OnFinishLevelUp() {
    leveling = false;
    Combat::Combatant* fighter = combatant.Get();
    if (!fighter) return;
    // The attribute is a percentage and the heal takes a fraction: 15 becomes 0.15. Zero or less
    // heals nothing.
    float fraction = fighter->GetCombatAttributeWithCurrentWeapon(CombatantAttributes::PercentHealthGainOnLevel) / 100.0f;
    if (fraction > 0.0f)
        if (Combat::Health* own = health.Get()) own->NormalizedHeal(fraction, true);
}

void PlayerController::OnHealthReduced(const Combat::CombatDamageResult& hit) {
    // A hit with this flag causes neither the PlayerHit event nor the shake.
    if (Combat::HasFlag(hit.Modifiers(), Combat::DamageModifier::HideEffect)) return;
    GameplayEvents::PlayerHit();
    float intensity = onHitCameraShakeIntensity;
    // With scaling on, a base intensity of 0.1 and 20 total damage give 2.0; with it off, each hit
    // shakes at 0.1. The duration is not scaled.
    if (scaleShakeByDamage) intensity *= static_cast<float>(hit.GetTotalDamage());
    GameplayEvents::ShakeWorld(onHitCameraShakeDuration, intensity);
}

// --- Death and revive --------------------------------------------------------------

void PlayerController::OnDying() {
    // The flag stays up until ReviveRoutine lowers it, so a repeated call during the waits starts
    // no second death and no second offer.
    if (dead) return;
    dead = true;
    StartRoutine(DeathRoutine());
}

Engine::Routine PlayerController::DeathRoutine() {
    animation.SetBool("Dead", true);
    co_await Engine::RealSeconds{onDeathDelay};
    if (!isRevivable) {
        FinalDeath();
        co_return;
    }
    if (!HeroLife::HasUiRoot()) co_return;  // no one to ask: the hero stays dead
    // The pause begins before the offer and ends in OnReviveAnswer, whichever answer is given.
    if (GameplayController* gameplay = Gameplay()) gameplay->StartGameplayTransition(GameplayTransition::ToPaused);
    if (auto* saver = Engine::FindObjectOfType<IRunHealthSaver>()) saver->UpdateSavedHealthData();
    // The answer arrives later, when the hero may be gone, so the callback holds a Ref and checks
    // it instead of capturing this.
    HeroLife::OfferRevive(*this, [ref = Engine::Ref<PlayerController>(this)](bool revive) {
        if (PlayerController* hero = ref.Get()) hero->OnReviveAnswer(revive);
    });
}

void PlayerController::OnReviveAnswer(bool revive) {
    if (GameplayController* gameplay = Gameplay()) gameplay->StartGameplayTransition(GameplayTransition::ToActive);
    if (revive) StartRoutine(ReviveRoutine());
    else FinalDeath();
}

Engine::Routine PlayerController::ReviveRoutine() {
    // Comes first because health is restored only after reviveTime; dead also stays true during
    // that wait.
    HeroLife::GrantReviveInvulnerability(*this);
    animation.SetBool("Dead", false);
    if (reviveFxPrefab) HeroLife::LeaseEffect(reviveFxPrefab, GetTransform().Position());
    GameplayEvents::PlayerRevived(Analytics::ReviveType::Paid);
    co_await Engine::RealSeconds{reviveTime};
    if (Combat::Health* own = health.Get()) own->Revive();
    dead = false;
    // Limits the hero to one offer: at the next death DeathRoutine goes straight to FinalDeath.
    isRevivable = false;
    SetMovement(IsMoving());
}

// Reports the death in two steps: PlayerDeath at once, PlayerDeathDelayed after another
// onDeathDelay. The source stays None when there is no Health or no final blow on record.
void PlayerController::FinalDeath() {
    Combat::DamageSource source = Combat::DamageSource::None;
    if (Combat::Health* own = health.Get())
        if (own->FinalBlow()) source = own->FinalBlow()->Source();
    GameplayEvents::PlayerDeath(source);
    StartRoutine(DelayedDeathRoutine());
}

Engine::Routine PlayerController::DelayedDeathRoutine() {
    co_await Engine::Seconds{onDeathDelay};
    GameplayEvents::PlayerDeathDelayed();
}

// --- Intro and outro ---------------------------------------------------------------

void PlayerController::SetGroundObjectsShown(bool shown) {
    // The marker also needs shouldUpdateMovement, so showing the ground objects does not bring it
    // back while movement updates are off.
    if (Engine::GameObject* marker = movementMarker.Get()) marker->SetActive(shown && shouldUpdateMovement);
    if (Engine::GameObject* container = fenwoKillMarkerContainer.Get()) container->SetActive(shown);
    if (Engine::GameObject* indicator = currentIndicator.Get()) indicator->SetActive(shown);
}

void PlayerController::StartIntro() {
    SetGroundObjectsShown(false);
    SetGameplayInputEnabled(false);
    isIntro = true;
    glm::vec3 position = GetTransform().Position();
    // DropRoutine takes its starting height from here, so the lift must precede StartIntroDrop. A
    // hero at height 0 starts its fall from 50.
    GetTransform().SetPosition(position + glm::vec3(0.0f, 50.0f, 0.0f));
}

void PlayerController::StartIntroDrop() { StartRoutine(DropRoutine()); }

Engine::Routine PlayerController::DropRoutine() {
    const float start = GetTransform().Position().y;
    const float duration = 0.5f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await Engine::NextFrame{};
        elapsed += static_cast<float>(Engine::Time::DeltaTime());
        glm::vec3 position = GetTransform().Position();
        // The height runs from start towards 0, not towards the height before the lift. InQuint is
        // a fifth power: halfway through, 0.5^5 is about 0.031, so a start of 50 is still near
        // 48.4 and most of the fall comes at the end. Position is read anew each frame, which
        // keeps changes to x and z.
        position.y = start * (1.0f - Easing::Evaluate("InQuint", elapsed / duration));
        GetTransform().SetPosition(position);
    }
}

void PlayerController::EndIntro() {
    SetGroundObjectsShown(true);
    SetGameplayInputEnabled(true);
    isIntro = false;
}

void PlayerController::StartOutro(LevelExitStyle style) {
    // A second call is ignored until OnEnteredState clears the flag at LevelDestruction.
    if (isOutro) return;
    isOutro = true;
    SetGroundObjectsShown(false);
    SetGameplayInputEnabled(false);
    if (Combat::Health* own = health.Get()) own->SetBarAlpha(0.0f);
    if (style == LevelExitStyle::WallSmash) {
        // The identity rotation and the +Z movement vector point the hero the same way, whatever
        // it faced before.
        GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        movementVector = glm::vec3(0.0f, 0.0f, 1.0f);
    }
}

void PlayerController::AnimateOutro(LevelExitStyle style, int variant) {
    // Only the visuals are hidden; isChainsaw stays set, which is how OnEnteredState knows to show
    // them again.
    if (isChainsaw) HideChainsawVisuals();
    if (style == LevelExitStyle::WallSmash) {
        animation.SetTrigger("OutroWallSmash");
        animation.SetInteger("OutroVariant", variant);
    }
}

void PlayerController::OnEnteredState(GameplayState state) {
    int value = static_cast<int>(state);
    // The range is checked first, so a value such as 10 throws even when no outro is running.
    if (value < 0 || value > 9) throw Engine::ProgrammingError("gameplay state out of range (Parameter 'newState')");
    // From here on the outro is undone, and only when one was started; entering LevelDestruction
    // without it changes nothing.
    if (state != GameplayState::LevelDestruction || !isOutro) return;
    isOutro = false;
    SetGroundObjectsShown(true);
    SetGameplayInputEnabled(true);
    if (Combat::Health* own = health.Get()) own->SetBarAlpha(1.0f);
    animation.Play("Idle", 0);
    if (isChainsaw) ShowChainsawVisuals();
}

}  // namespace Quor
