#pragma once
// The input system's control name of an SDL key ("a", "1", "space",
// "leftShift", "upArrow", ...), by physical position (scancode), so a layout
// change does not move the game's keys. Empty for a key the game has no name for.

#include <SDL2/SDL_scancode.h>

#include <string_view>

namespace Engine::Sdl {

std::string_view KeyControlName(SDL_Scancode scancode);

}  // namespace Engine::Sdl
