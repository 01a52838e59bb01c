#pragma once
// The navigation types content names: the engine's nav components and the
// room's "NavigationGrid".

namespace Engine::Content {
class Registry;
}

namespace Quor {
void RegisterNavigationContent(Engine::Content::Registry& registry);
}
