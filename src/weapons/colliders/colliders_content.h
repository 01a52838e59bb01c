#pragma once
// Registers the combat colliders, contact damage and the landing marker by name.

namespace Engine::Content {
class Registry;
}

namespace Quor::Combat {

void RegisterCollidersContent(Engine::Content::Registry& registry);

}  // namespace Quor::Combat
