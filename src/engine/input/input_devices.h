#pragma once
// The state of the input devices as of the event being applied: touch
// screen (fingers by slot), mouse, pointer, keyboard, gamepad and screen.
// Written only by the input system while it applies queued events; read by
// bindings, the touch service and game code.

#include "engine/input/input_event.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Engine::Input {

// One touch slot. A new touch takes the lowest free slot; the slot is the
// finger's index ("<Touchscreen>/touch0" is slot 0).
struct TouchSlot {
    bool touching = false;
    std::int64_t touchId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 startPosition{0.0f};
    double startTime = 0.0;  // unscaled seconds
};

class Devices {
public:
    static constexpr int kMaxTouches = 10;

    // The slot of index; an index outside [0, kMaxTouches) reads as not touching.
    const TouchSlot& Touch(int index) const;
    // The slot the touch id holds; -1 when it holds none.
    int SlotOfTouch(std::int64_t touchId) const;
    // The primary touch: the one that went down while no other touched; -1 when none.
    int PrimaryTouch() const { return primaryTouch; }
    // True while any finger touches.
    bool AnyTouch() const;

    bool MouseButton(std::string_view button) const;
    glm::vec2 MousePosition() const { return mousePosition; }
    // The position of the pointer that moved last: the mouse or the primary touch.
    glm::vec2 PointerPosition() const { return pointerPosition; }

    bool Key(std::string_view key) const;
    bool AnyKey() const { return !keys.empty(); }

    glm::vec2 GamepadStick(std::string_view stick) const;
    bool GamepadButton(std::string_view button) const;
    float GamepadTrigger(std::string_view trigger) const;

    glm::vec2 ScreenSize() const { return screenSize; }
    // As the platform reports it: 0 (or less) when unknown.
    float ScreenDpi() const { return screenDpi; }

    // Applies one event (the input system's job); gives the touch slot a
    // finger event touched, else -1.
    int Apply(const InputEvent& event, double now);
    // Everything released, the screen back to unknown (tests, shutdown).
    void Clear();

private:
    int ApplyFinger(const FingerEvent& event, double now);
    void ReleaseAll();

    std::array<TouchSlot, kMaxTouches> touches{};
    int primaryTouch = -1;
    std::set<std::string, std::less<>> mouseButtons;
    glm::vec2 mousePosition{0.0f};
    glm::vec2 pointerPosition{0.0f};
    std::set<std::string, std::less<>> keys;
    std::map<std::string, glm::vec2, std::less<>> sticks;
    std::set<std::string, std::less<>> gamepadButtons;
    std::map<std::string, float, std::less<>> triggers;
    glm::vec2 screenSize{0.0f};
    float screenDpi = 0.0f;
};

}  // namespace Engine::Input
