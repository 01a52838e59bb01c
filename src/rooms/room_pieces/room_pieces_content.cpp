/*
 * Ties the component classes to the type names under which the registry knows them, so renaming a
 * class leaves these strings, and content that uses them, untouched.
 */
#include "rooms/room_pieces/room_pieces_content.h"

#include "engine/content/registry.h"
#include "rooms/room_pieces/jump_pad.h"
#include "rooms/room_pieces/level_exit.h"
#include "rooms/room_pieces/level_exit_point.h"
#include "rooms/room_pieces/teleporter.h"

namespace Quor {

void RegisterRoomPiecesContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<LevelPieces::JumpPad>("JumpPad");
    registry.RegisterComponent<LevelPieces::Teleporter>("Teleporter");
    registry.RegisterComponent<LevelPieces::LevelExitPoint>("LevelExitPoint");
    registry.RegisterComponent<LevelPieces::LevelExit>("LevelExit");
}

}  // namespace Quor
