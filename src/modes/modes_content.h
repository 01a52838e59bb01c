#pragma once
// Registers the game modes a scene hands over (the testbed).

namespace Engine::Content {
class Registry;
}

namespace Quor {

void RegisterModesContent(Engine::Content::Registry& registry);

}  // namespace Quor
