/*
 * Holds the latest state of the input devices and changes it one event at a time. Apply dispatches
 * on the event's type; finger events go on to ApplyFinger, which assigns slots and keeps
 * primaryTouch and pointerPosition in step, while the others are handled in place. Buttons and
 * keys are held as sets of the names now down, so a name never seen reads as released, and an
 * unknown stick or trigger as zero.
 */
#include "engine/input/input_devices.h"

#include <glm/common.hpp>

#include <algorithm>
#include <type_traits>

namespace Engine::Input {

namespace {
// Touch returns a reference, so an index out of range needs an object that outlives the call.
const TouchSlot kNoTouch{};
}

const TouchSlot& Devices::Touch(int index) const {
    if (index < 0 || index >= kMaxTouches) return kNoTouch;
    return touches[static_cast<std::size_t>(index)];
}

// A lifted slot keeps its old touchId, so the touching test is needed to stop a finished touch
// from matching.
int Devices::SlotOfTouch(std::int64_t touchId) const {
    for (int i = 0; i < kMaxTouches; ++i)
        if (touches[static_cast<std::size_t>(i)].touching && touches[static_cast<std::size_t>(i)].touchId == touchId)
            return i;
    return -1;
}

bool Devices::AnyTouch() const {
    return std::any_of(touches.begin(), touches.end(), [](const TouchSlot& slot) { return slot.touching; });
}

bool Devices::MouseButton(std::string_view button) const { return mouseButtons.contains(button); }

bool Devices::Key(std::string_view key) const { return keys.contains(key); }

glm::vec2 Devices::GamepadStick(std::string_view stick) const {
    auto it = sticks.find(stick);
    return it == sticks.end() ? glm::vec2(0.0f) : it->second;
}

bool Devices::GamepadButton(std::string_view button) const { return gamepadButtons.contains(button); }

float Devices::GamepadTrigger(std::string_view trigger) const {
    auto it = triggers.find(trigger);
    return it == triggers.end() ? 0.0f : it->second;
}

int Devices::ApplyFinger(const FingerEvent& event, double now) {
    int slot = SlotOfTouch(event.touchId);
    // A Down for an id already held takes the else branch and only moves that touch, leaving
    // startPosition and startTime as they were.
    if (event.phase == FingerPhase::Down && slot < 0) {
        for (int i = 0; i < kMaxTouches && slot < 0; ++i)
            if (!touches[static_cast<std::size_t>(i)].touching) slot = i;
        if (slot < 0) return -1;  // more fingers than slots: the extra one is not seen
        TouchSlot& touch = touches[static_cast<std::size_t>(slot)];
        touch = TouchSlot{true, event.touchId, event.position, event.position, now};
        if (primaryTouch < 0) primaryTouch = slot;
    } else {
        if (slot < 0) return -1;  // a move or lift of a touch we never saw go down
        TouchSlot& touch = touches[static_cast<std::size_t>(slot)];
        touch.position = event.position;
        if (event.phase == FingerPhase::Up) {
            touch.touching = false;
            if (primaryTouch == slot) primaryTouch = -1;
        }
    }
    // Runs after primaryTouch is updated: when the primary finger lifts, primaryTouch is already
    // -1 and the lift position still reaches the pointer. A second finger moving while slot 0 is
    // primary leaves the pointer alone.
    if (slot == primaryTouch || primaryTouch < 0) pointerPosition = event.position;
    return slot;
}

int Devices::Apply(const InputEvent& event, double now) {
    return std::visit(
        [&](const auto& e) -> int {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, FingerEvent>) {
                return ApplyFinger(e, now);
            } else if constexpr (std::is_same_v<E, MouseButtonEvent>) {
                if (e.down) mouseButtons.insert(e.button);
                else mouseButtons.erase(e.button);
            } else if constexpr (std::is_same_v<E, PointerMoveEvent>) {
                mousePosition = e.position;
                pointerPosition = e.position;
            } else if constexpr (std::is_same_v<E, KeyEvent>) {
                if (e.down) keys.insert(e.key);
                else keys.erase(e.key);
            } else if constexpr (std::is_same_v<E, GamepadStickEvent>) {
                // Clamped per axis, not by length: (1.5, 0.5) becomes (1, 0.5), and (1, 1) stays
                // as it is.
                sticks[e.stick] = glm::clamp(e.value, glm::vec2(-1.0f), glm::vec2(1.0f));
            } else if constexpr (std::is_same_v<E, GamepadButtonEvent>) {
                if (e.down) gamepadButtons.insert(e.button);
                else gamepadButtons.erase(e.button);
            } else if constexpr (std::is_same_v<E, GamepadTriggerEvent>) {
                triggers[e.trigger] = std::clamp(e.value, 0.0f, 1.0f);
            } else if constexpr (std::is_same_v<E, ScreenEvent>) {
                screenSize = e.size;
                screenDpi = e.dpi;
            } else if constexpr (std::is_same_v<E, FocusEvent>) {
                if (!e.focused) ReleaseAll();
            }
            return -1;
        },
        event);
}

// Positions, touch ids and the screen's size and density survive this, unlike Clear, which starts
// over from a default-constructed state.
void Devices::ReleaseAll() {
    for (TouchSlot& touch : touches) touch.touching = false;
    primaryTouch = -1;
    mouseButtons.clear();
    keys.clear();
    sticks.clear();
    gamepadButtons.clear();
    triggers.clear();
}

void Devices::Clear() {
    *this = Devices{};
}

}  // namespace Engine::Input
