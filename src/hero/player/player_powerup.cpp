// The hero's power-up gain: a pickup's timed ability.
#include "hero/combatant.h"
#include "hero/player/player_controller.h"

namespace Quor {

void PlayerController::GainPowerup(Combat::CombatAbilityType type, float duration) {
    if (Combat::Combatant* fighter = combatant.Get()) fighter->AddCombatAbility(type, duration, false);
}

}  // namespace Quor
