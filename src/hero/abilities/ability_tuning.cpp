/*
 * Gives combat code its ability magnitudes from the current gameplay controller, or
 * default-constructed ones when the controller or its config is absent, so a valid reference comes
 * back either way.
 */
#include "hero/abilities/ability_tuning.h"

#include "hero/combatant.h"
#include "hero/health.h"
#include "core/gameplay/ability_config.h"
#include "core/gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"

namespace Quor::Combat {

const AbilityConfig& AbilityTuning() {
    static const AbilityConfig defaults;
    const GameplayController* gameplay = GameplayController::Instance();
    const AbilityConfig* config = gameplay ? gameplay->GetAbilityConfig() : nullptr;
    return config ? *config : defaults;
}

}  // namespace Quor::Combat
