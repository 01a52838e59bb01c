/*
 * Registers the content keys through which a later boss phase supplies its mortar timings, weapon
 * tag and replacement templates.
 */
#include "enemies/controllers/mortar_attack_phase_change.h"

#include "engine/content/type_builder.h"
#include "presentation/effects/default_sfx.h"

namespace Quor::AI::PhaseChange {

// MortarAttackController holds this same struct as its tuning, so a key added here becomes
// available both to the attack's starting values and to its phases.
void MortarAttackTimings::Describe(Engine::Content::TypeBuilder<MortarAttackTimings>& type) {
    type.Field("startDelay", &MortarAttackTimings::startDelay)
        .Field("numberOfShots", &MortarAttackTimings::numberOfShots)
        .Field("timePerShot", &MortarAttackTimings::timePerShot)
        .Field("cooldown", &MortarAttackTimings::cooldown)
        .Field("fireSfx", &MortarAttackTimings::fireSfx)
        .Field("rotationSpeed", &MortarAttackTimings::rotationSpeed);
}

// Each template key is paired with a replace flag, and MortarAttackController::AdvancePhase looks
// at the flag alone. A template given without its flag is ignored, and a set flag copies the
// template even if it is empty.
void MortarAttackPhaseChange::Describe(Engine::Content::TypeBuilder<MortarAttackPhaseChange>& type) {
    type.Field("attackTag", &MortarAttackPhaseChange::attackTag)
        .Field("timings", &MortarAttackPhaseChange::timings)
        .Field("replaceMortar", &MortarAttackPhaseChange::replaceMortar)
        .Field("mortarPrefab", &MortarAttackPhaseChange::mortarPrefab)
        .Field("replaceMortarUp", &MortarAttackPhaseChange::replaceMortarUp)
        .Field("mortarUpPrefab", &MortarAttackPhaseChange::mortarUpPrefab)
        .Field("replaceMuzzleFlash", &MortarAttackPhaseChange::replaceMuzzleFlash)
        .Field("muzzleFlashPrefab", &MortarAttackPhaseChange::muzzleFlashPrefab);
}

}  // namespace Quor::AI::PhaseChange
