#include "enemies/navigation/navigation_content.h"

#include "enemies/navigation/navigation_grid.h"
#include "engine/content/registry.h"
#include "engine/nav/nav_content.h"

namespace Quor {

void RegisterNavigationContent(Engine::Content::Registry& registry) {
    Engine::RegisterNavContent(registry);
    registry.RegisterComponent<AI::Pathfinding::NavigationGrid>("NavigationGrid");
}

}  // namespace Quor
