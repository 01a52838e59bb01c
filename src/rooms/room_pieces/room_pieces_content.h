#pragma once
// Registers the room pieces that move the hero (jump pads, teleporters, the
// exit point and exits) with the content registry.

namespace Engine::Content {
class Registry;
}

namespace Quor {

void RegisterRoomPiecesContent(Engine::Content::Registry& registry);

}  // namespace Quor
