#pragma once
// The states a level scene passes through.

namespace Quor {

enum class GameplayState : int {
    Undefined = 0,
    Setup = 1,
    Teardown = 2,
    LevelConstruction = 3,
    LevelDestruction = 4,
    PreCombat = 5,
    InCombat = 6,
    PostCombat = 7,
    LevelComplete = 8,
    Aborting = 9,
};

}  // namespace Quor
