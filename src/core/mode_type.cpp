/*
 * Turns a game mode into text by using its number as an index into a name table.
 */
#include "core/mode_type.h"

#include <array>
#include <string_view>

namespace Quor {

namespace {
// Order follows the enum values: entry 3 must stay InfiniteWavesPvp.
constexpr std::array<std::string_view, 5> kModeNames = {"None", "Chapters", "Testbed", "InfiniteWavesPvp",
                                                         "Gauntlet"};
}  // namespace

std::string ModeTypeName(ModeType type) {
    const auto index = static_cast<std::size_t>(static_cast<int>(type));
    if (static_cast<int>(type) >= 0 && index < kModeNames.size()) return std::string(kModeNames[index]);
    return std::to_string(static_cast<int>(type));
}

}  // namespace Quor
