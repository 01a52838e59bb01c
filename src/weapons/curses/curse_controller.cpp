/*
 * Records at Init whether the game mode is the one that queues curses.
 */
#include "weapons/curses/curse_controller.h"

#include "core/gameplay/i_game_mode.h"

namespace Quor::Combat::Curses {

void CurseController::Init(const IGameMode& gameMode) {
    queueCurses = gameMode.ModeType() == ModeType::InfiniteWavesPvp;
    initialized = true;
}

}  // namespace Quor::Combat::Curses
