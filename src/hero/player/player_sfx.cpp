/*
 * Turns hits, death, ultimate events and animation footsteps into sounds on the hero's object.
 * Enabling subscribes to the hero's Health and to the global gameplay events; disabling drops
 * those subscriptions. The Health serves twice, as the source of hits and as the reading that
 * decides which warnings go with them. All paths end in Play, which hands the sound and the object
 * to the sound manager.
 */
#include "hero/player/player_sfx.h"

#include "combat/combat_damage.h"
#include "combat/health.h"
#include "core/gameplay_events.h"
#include "core/mode_type.h"
#include "engine/content/type_builder.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_game_mode.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"

namespace Quor {

// Ties members to the names the content system knows them by; a new sound needs its line here too.
void PlayerSfx::Describe(Engine::Content::TypeBuilder<PlayerSfx>& type) {
    type.Field("health", &PlayerSfx::health)
        .Field("footstepSfx", &PlayerSfx::footstepSfx)
        .Field("hitSfx", &PlayerSfx::hitSfx)
        .Field("brakkHealthZeroSfx", &PlayerSfx::brakkHealthZeroSfx)
        .Field("brakkDeathSfx", &PlayerSfx::brakkDeathSfx)
        .Field("brakkDeathDelayedSfx", &PlayerSfx::brakkDeathDelayedSfx)
        .Field("brakkEliminated", &PlayerSfx::brakkEliminated)
        .Field("brakkInjuredSfx", &PlayerSfx::brakkInjuredSfx)
        .Field("brakkHealthCriticalSfx", &PlayerSfx::brakkHealthCriticalSfx)
        .Field("ultimateStartSfx", &PlayerSfx::ultimateStartSfx)
        .Field("ultimateEndSfx", &PlayerSfx::ultimateEndSfx);
}

void PlayerSfx::Awake() {
    // On the model, the hero's Health is the parent's.
    if (!health) health = GetGameObject().GetComponentInParent<Combat::Health>();
}

void PlayerSfx::OnEnable() {
    // Looks again in case Awake found none; without a Health only the hit sounds are missing.
    if (!health) health = GetGameObject().GetComponentInParent<Combat::Health>();
    if (Combat::Health* own = health.Get())
        subscriptions.push_back(own->HealthReduced.Subscribe(
            [this](const Combat::CombatDamageResult& hit, Engine::Transform&) { OnHit(hit); }));
    subscriptions.push_back(GameplayEvents::OnPlayerDeath.Subscribe([this](Combat::DamageSource) { OnFinalDeath(); }));
    subscriptions.push_back(GameplayEvents::OnPlayerDeathDelayed.Subscribe([this] { Play(brakkDeathDelayedSfx); }));
    subscriptions.push_back(
        GameplayEvents::UltimateStarted.Subscribe([this](Weapons::Ultimates::UltimateType) { Play(ultimateStartSfx); }));
    subscriptions.push_back(
        GameplayEvents::UltimateEnded.Subscribe([this](Weapons::Ultimates::UltimateType) { Play(ultimateEndSfx); }));
}

// Dropping the subscriptions ends the callbacks that hold this object, and a later enable does not
// double them.
void PlayerSfx::OnDisable() { subscriptions.clear(); }

void PlayerSfx::OnAnimationEvent(const std::string& function) {
    if (function == "FootstepFx") FootstepFx();
}

void PlayerSfx::FootstepFx() { Play(footstepSfx); }

void PlayerSfx::OnHit(const Combat::CombatDamageResult& hit) {
    // A hit with a hidden effect is silent altogether, warnings included.
    if (Combat::HasFlag(hit.Modifiers(), Combat::DamageModifier::HideEffect)) return;
    Play(hitSfx);
    const Combat::Health* own = health.Get();
    if (!own) return;
    const int maximum = own->MaxHealth();
    const int current = own->CurrentHealth();
    // Health before the hit is rebuilt from the damage. With a maximum of 100, a hit of 20 that
    // leaves 45 gives 65: it crossed 50, so the injured warning sounds, and the next hit from 45
    // does not repeat it.
    const int before = current + hit.GetTotalDamage();
    // Each warning sounds on the hit that takes health across its line.
    const int half = static_cast<int>(static_cast<float>(maximum) * 0.5f);
    // The cast rounds down: a maximum of 55 gives lines at 27 and 5.
    const int tenth = static_cast<int>(static_cast<float>(maximum) * 0.1f);
    // The checks are independent, so one hit from 60 to 0 out of 100 plays both warnings and the
    // zero sound.
    if (current <= half && half < before) Play(brakkInjuredSfx);
    if (current <= tenth && tenth < before) Play(brakkHealthCriticalSfx);
    if (current <= 0) Play(brakkHealthZeroSfx);
}

void PlayerSfx::OnFinalDeath() {
    // Without a controller or a mode the ordinary death sound plays.
    const GameplayController* gameplay = GameplayController::Instance();
    const IGameMode* mode = gameplay ? gameplay->CurrentGameMode() : nullptr;
    Play(mode && mode->ModeType() == ModeType::InfiniteWavesPvp ? brakkEliminated : brakkDeathSfx);
}

void PlayerSfx::Play(const Audio::SfxConfig& sound) {
    // An unset or unknown sound is the sound service's to report.
    Audio::SoundManager::Instance().PlaySfx(&sound, GetGameObject());
}

}  // namespace Quor
