#pragma once
// The content types of the combat model, registered explicitly.

namespace Engine::Content {
class Registry;
}

namespace Quor {

void RegisterHeroContent(Engine::Content::Registry& registry);

}  // namespace Quor
