/*
 * Turns gameplay states and mode types into text by using the enum value as a table index, with a
 * fallback for values outside the table.
 */
#include "core/gameplay/gameplay_state.h"
#include "core/gameplay/mode_type.h"

#include <array>
#include <string>

namespace Quor {

namespace {
// Entries must stay in the order of the enum's values, as the position is the only link.
constexpr std::array<std::string_view, 10> kStateNames = {
    "Undefined", "Setup", "Teardown", "LevelConstruction", "LevelDestruction",
    "PreCombat", "InCombat", "PostCombat", "LevelComplete", "Aborting"};
constexpr std::array<std::string_view, 5> kModeNames = {"None", "Chapters", "Testbed", "InfiniteWavesPvp",
                                                         "Gauntlet"};
}  // namespace

std::string_view GameplayStateName(GameplayState state) {
    const auto index = static_cast<std::size_t>(static_cast<int>(state));
    if (static_cast<int>(state) >= 0 && index < kStateNames.size()) return kStateNames[index];
    return "Unknown";
}

// An unlisted value gives its number, so 7 becomes "7" and can still be told apart in a log.
std::string ModeTypeName(ModeType type) {
    const auto index = static_cast<std::size_t>(static_cast<int>(type));
    if (static_cast<int>(type) >= 0 && index < kModeNames.size()) return std::string(kModeNames[index]);
    return std::to_string(static_cast<int>(type));
}

}  // namespace Quor
