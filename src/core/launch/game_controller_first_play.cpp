// GameController: the first-time funnel's intro step, which decides whether a
// launch ends in the first chapter or in the main menu.

#include "core/launch/game_controller.h"

#include "services/analytics/ftue_events.h"

namespace Quor {

bool GameController::FirstPlayIntroRecorded() const { return Analytics::FtueEvents::HasSentCompletedIntroEvent(); }

void GameController::RecordFirstPlayIntro() { Analytics::FtueEvents::SendCompletedIntroEvent(); }

}  // namespace Quor
