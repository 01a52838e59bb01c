#pragma once
// Fills the bot's RoomMap from a built room's pieces: pieces that block
// navigation are blocked cells; hazard areas, saws and traps make every cell
// they cover harmful. A destroyed or cleared piece reads as none.

#include "room_map.h"

namespace Quor::Levels {
class Level;
}

namespace QuorApp::Autoplay {

RoomMap ReadRoomMap(const Quor::Levels::Level& level);

}  // namespace QuorApp::Autoplay
