#pragma once
// The navigation types content names: "NavAreaModifier", "NavAgent" and the
// "NavAgentTypes" asset.

namespace Engine::Content {
class Registry;
}

namespace Engine {
void RegisterNavContent(Content::Registry& registry);
}
