#pragma once
// The only requests other areas may make of the gameplay flow.

namespace Quor {

enum class GameplayTransition : int {
    ExitToMenu = 0,
    GoToNextLevel = 1,
    ToPaused = 2,
    ToActive = 3,
};

}  // namespace Quor
