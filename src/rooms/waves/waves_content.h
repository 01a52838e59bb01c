#pragma once
// Registers the room-wide mechanics (the wave controller and the radiation
// zone) with the content registry.

namespace Engine::Content {
class Registry;
}

namespace Quor {

void RegisterWavesContent(Engine::Content::Registry& registry);

}  // namespace Quor
