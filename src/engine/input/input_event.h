#pragma once
// The raw events a platform backend (or ScriptedInput) queues for the input
// system. They are applied in order at the start of the next frame, in the
// runtime's input phase; nothing reads them before that.

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <variant>

namespace Engine::Input {

enum class FingerPhase { Down, Move, Up };

// A finger on the touch screen; touchId is the platform's id of the touch.
struct FingerEvent {
    std::int64_t touchId = 0;
    glm::vec2 position{0.0f};  // screen units, origin bottom left
    FingerPhase phase = FingerPhase::Down;
};

// A mouse button ("leftButton", "rightButton", "middleButton").
struct MouseButtonEvent {
    std::string button;
    bool down = false;
};

struct PointerMoveEvent {
    glm::vec2 position{0.0f};
};

// A keyboard key by its control name ("w", "e", "leftShift", "space").
struct KeyEvent {
    std::string key;
    bool down = false;
};

// A gamepad stick ("leftStick", "rightStick"), each axis in [-1, 1].
struct GamepadStickEvent {
    std::string stick;
    glm::vec2 value{0.0f};
};

// A gamepad button ("buttonNorth", "buttonSouth", "start", ...).
struct GamepadButtonEvent {
    std::string button;
    bool down = false;
};

// A gamepad trigger ("leftTrigger", "rightTrigger") in [0, 1].
struct GamepadTriggerEvent {
    std::string trigger;
    float value = 0.0f;
};

// The screen's size in screen units and its density; dpi 0 when unknown.
struct ScreenEvent {
    glm::vec2 size{0.0f};
    float dpi = 0.0f;
};

// The application losing (false) or regaining focus: held keys and buttons
// are released, touches end.
struct FocusEvent {
    bool focused = true;
};

using InputEvent = std::variant<FingerEvent, MouseButtonEvent, PointerMoveEvent, KeyEvent, GamepadStickEvent,
                                GamepadButtonEvent, GamepadTriggerEvent, ScreenEvent, FocusEvent>;

}  // namespace Engine::Input
