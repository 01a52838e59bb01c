#include "hero/ability_tuning.h"

#include "core/gameplay/ability_config.h"
#include "core/gameplay/gameplay_controller.h"

namespace Quor::Combat {

const AbilityConfig& AbilityTuning() { return AbilityTuning(GameplayController::Instance()); }

const AbilityConfig& AbilityTuning(const GameplayController* gameplay) {
    static const AbilityConfig defaults;
    const AbilityConfig* config = gameplay ? gameplay->GetAbilityConfig() : nullptr;
    return config ? *config : defaults;
}

}  // namespace Quor::Combat
