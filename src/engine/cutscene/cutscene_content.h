#pragma once
// Registers CutscenePlayer (and its track and signal records) with the content registry.

namespace Engine::Content {
class Registry;
}

namespace Engine {

void RegisterCutsceneContent(Content::Registry& registry);

}  // namespace Engine
