#pragma once
// Registers the hero's own components and assets with the content registry.

namespace Engine::Content {
class Registry;
}

namespace Quor {

void RegisterHeroPlayerContent(Engine::Content::Registry& registry);

}  // namespace Quor
