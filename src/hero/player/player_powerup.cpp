// The hero's power-up gain (a pickup's timed ability) and the power-ups' invulnerability.
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/invulnerability_sources.h"
#include "hero/player/player_controller.h"

namespace Quor {

void PlayerController::GainPowerup(Combat::CombatAbilityType type, float duration) {
    if (Combat::Combatant* fighter = combatant.Get()) fighter->AddCombatAbility(type, duration, false);
}

void PlayerController::SetInvulnerability(bool on, Combat::InvulnerabilitySources source) {
    if (Combat::Health* own = health.Get()) own->SetInvulnerability(on, source);
}

}  // namespace Quor
