/*
 * Turns a state into its log name by using its integer value as a table index.
 */
#include "gameplay/gameplay_state.h"

#include <array>
#include <string>

namespace Quor {

namespace {
// Order must match the enum's values: 6 reads "InCombat", while -1 and 10 read "Unknown".
constexpr std::array<std::string_view, 10> kStateNames = {
    "Undefined", "Setup", "Teardown", "LevelConstruction", "LevelDestruction",
    "PreCombat", "InCombat", "PostCombat", "LevelComplete", "Aborting"};
}  // namespace

std::string_view GameplayStateName(GameplayState state) {
    const auto index = static_cast<std::size_t>(static_cast<int>(state));
    if (static_cast<int>(state) >= 0 && index < kStateNames.size()) return kStateNames[index];
    return "Unknown";
}

}  // namespace Quor
