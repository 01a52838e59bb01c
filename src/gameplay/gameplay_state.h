#pragma once
// The states a level scene passes through. The values are stored and compared
// as integers, so they never change.

#include <string_view>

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

// The state's name for logs; a value outside the enum reads "Unknown".
std::string_view GameplayStateName(GameplayState state);

}  // namespace Quor
