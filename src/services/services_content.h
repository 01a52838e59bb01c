#pragma once
// Content registration of the platform service components, so scenes can
// author them with their keys and ids.

namespace Engine::Content {
class Registry;
}

namespace Quor {

// Registers AdController and AppsFlyerController (idempotent).
void RegisterServicesContent(Engine::Content::Registry& registry);

}  // namespace Quor
