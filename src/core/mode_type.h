#pragma once
// The kinds of game mode a level scene can run.

#include <string>

namespace Quor {

enum class ModeType : int {
    None = 0,
    Chapters = 1,
    Testbed = 2,
    InfiniteWavesPvp = 3,
    Gauntlet = 4,
};

// The type's name for logs; an unknown value reads as its number.
std::string ModeTypeName(ModeType type);

}  // namespace Quor
