/*
 * Makes the gauges known to the content system by registering the image type and then the three
 * gauge components.
 */
#include "ui_run/indicators/indicators_content.h"

#include "combat/combatant.h"
#include "enemies/enemy_controller.h"
#include "engine/content/registry.h"
#include "engine/ui/image.h"
#include "ui_run/indicators/fenwo_kill_timer_indicator.h"
#include "ui_run/indicators/overheat_indicator.h"
#include "ui_run/indicators/reload_indicator.h"

namespace Quor::Combat {

void RegisterCombatIndicatorsContent(Engine::Content::Registry& registry) {
    Engine::UI::RegisterImageContent(registry);
    // The string is the registered name and is separate from the C++ class name, so renaming the
    // class need not change it.
    registry.RegisterComponent<ReloadIndicator>("ReloadIndicator");
    registry.RegisterComponent<FenwoKillTimerIndicator>("FenwoKillTimerIndicator");
    registry.RegisterComponent<OverheatIndicator>("OverheatIndicator");
}

}  // namespace Quor::Combat
