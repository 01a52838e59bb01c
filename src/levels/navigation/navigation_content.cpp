/*
 * Registers the engine's navigation types first, then the room's NavigationGrid component under
 * the name content uses.
 */
#include "levels/navigation/navigation_content.h"

#include "engine/content/registry.h"
#include "engine/nav/nav_content.h"
#include "levels/navigation/navigation_grid.h"

namespace Quor {

void RegisterNavigationContent(Engine::Content::Registry& registry) {
    Engine::RegisterNavContent(registry);
    registry.RegisterComponent<AI::Pathfinding::NavigationGrid>("NavigationGrid");
}

}  // namespace Quor
