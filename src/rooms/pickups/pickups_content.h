#pragma once
// Registers the pickup and loot-dropper component types with the content registry.

namespace Engine::Content {
class Registry;
}

namespace Quor {

void RegisterPickupsContent(Engine::Content::Registry& registry);

}  // namespace Quor
