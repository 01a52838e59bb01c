#pragma once
// Registers the enemy shield's component type.

namespace Engine::Content {
class Registry;
}

namespace Quor::Combat {

void RegisterShieldsContent(Engine::Content::Registry& registry);

}  // namespace Quor::Combat
