/*
 * Falls back to one shared default configuration whenever no controller or configuration exists.
 */
#include "combat/ability_tuning.h"

#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::Combat {

const AbilityConfig& AbilityTuning() { return AbilityTuning(GameplayController::Instance()); }

const AbilityConfig& AbilityTuning(const GameplayController* gameplay) {
    // Static, so the returned reference stays valid after the call.
    static const AbilityConfig defaults;
    const AbilityConfig* config = gameplay ? gameplay->GetAbilityConfig() : nullptr;
    return config ? *config : defaults;
}

}  // namespace Quor::Combat
