#pragma once
// The application state: launching, in the menus or in a level. The menus
// and the UI root follow it through GameController's change events.

#include <cstdint>
#include <string_view>

namespace Quor {

enum class GameState : std::int32_t { Undefined = 0, InMenu = 1, InLevel = 2, Launching = 3 };

// The state's name as the logs write it; "Unknown" for a value out of range.
constexpr std::string_view GameStateName(GameState state) {
    switch (state) {
        case GameState::Undefined: return "Undefined";
        case GameState::InMenu: return "InMenu";
        case GameState::InLevel: return "InLevel";
        case GameState::Launching: return "Launching";
    }
    return "Unknown";
}

}  // namespace Quor
