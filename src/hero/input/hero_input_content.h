#pragma once
// Registers the stick, the swipe recogniser and the input description with
// the content registry.

namespace Engine::Content {
class Registry;
}

namespace Quor {

void RegisterHeroInputContent(Engine::Content::Registry& registry);

}  // namespace Quor
