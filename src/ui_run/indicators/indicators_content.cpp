#include "weapons/indicators/indicators_content.h"

#include "enemies/enemy_controller.h"
#include "engine/content/registry.h"
#include "engine/ui/image.h"
#include "hero/combatant.h"
#include "weapons/indicators/fenwo_kill_timer_indicator.h"
#include "weapons/indicators/overheat_indicator.h"
#include "weapons/indicators/reload_indicator.h"

namespace Quor::Combat {

void RegisterCombatIndicatorsContent(Engine::Content::Registry& registry) {
    Engine::UI::RegisterImageContent(registry);
    registry.RegisterComponent<ReloadIndicator>("ReloadIndicator");
    registry.RegisterComponent<FenwoKillTimerIndicator>("FenwoKillTimerIndicator");
    registry.RegisterComponent<OverheatIndicator>("OverheatIndicator");
}

}  // namespace Quor::Combat
