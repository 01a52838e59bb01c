#pragma once
// SdlInputBackend: turns SDL's input events into InputSystem events and
// does nothing else; the input system applies them in its next input phase.
//
// - The left mouse button and its drag are a finger of their own touch id
//   (kMouseTouchId), so a drag works the stick as a finger does, and the
//   mouse ("leftButton", the pointer position) as well. Other buttons are the
//   mouse only.
// - Touches are fingers by SDL's finger id; the mouse events SDL makes from
//   touches are dropped, so a touch is one finger, not two.
// - Positions are drawable pixels with the origin at the bottom left.
// - Keys go by control name ("w", "leftShift"); held-key repeats are dropped.
// - The first game controller is the gamepad: "leftStick" and "rightStick"
//   (up positive), "leftTrigger" and "rightTrigger", the face buttons by
//   compass ("buttonSouth" is A), shoulders, stick presses, d-pad, start and
//   select. Another controller is ignored until the first one goes.

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_joystick.h>

#include <glm/vec2.hpp>

#include <cstdint>
#include <set>
#include <string>

namespace Engine::Sdl {

// The window's size in SDL's window coordinates and in drawable pixels.
struct Viewport {
    glm::ivec2 windowSize{1};
    glm::ivec2 drawableSize{1};
};

class SdlInputBackend {
public:
    // The touch id of the finger the left mouse button makes.
    static constexpr std::int64_t kMouseTouchId = -1;

    // Queues the input events of one SDL event; false when it is not input
    // (window, quit, ...) and nothing was queued.
    bool Handle(const SDL_Event& event, const Viewport& viewport);

    // The game controller whose events are the gamepad; -1 for none.
    SDL_JoystickID Controller() const { return controller; }
    // Takes the controller as the gamepad when none is (true), else leaves it.
    bool AdoptController(SDL_JoystickID instance);
    // The gamepad went away: its held controls are released.
    void DropController(SDL_JoystickID instance);

    // A drawable-pixel point (origin bottom left) of a window point.
    static glm::vec2 ToDrawable(glm::vec2 windowPoint, const Viewport& viewport);

private:
    void HandleMouseButton(const SDL_MouseButtonEvent& button, const Viewport& viewport);
    void HandleControllerAxis(const SDL_ControllerAxisEvent& axis);
    void HandleControllerButton(const SDL_ControllerButtonEvent& button);

    bool leftHeld = false;
    SDL_JoystickID controller = -1;
    glm::vec2 leftStick{0.0f};
    glm::vec2 rightStick{0.0f};
    std::set<std::string> heldPadButtons;
};

}  // namespace Engine::Sdl
