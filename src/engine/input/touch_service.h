#pragma once
// The multi-finger touch service: while enabled it raises FingerDown and
// FingerUp as the input system applies touches, and lists the fingers on the
// screen. Enabling is counted: each Enable needs its Disable.

#include "engine/event/multicast_event.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Engine::Input {

// A finger: a touch slot and the touch that holds it. Kept across frames as
// a value; it reads as inactive once that touch has ended.
struct Finger {
    int index = -1;
    std::int64_t touchId = 0;

    // The touch still on the screen.
    bool IsActive() const;
    // Where the touch is now (its last position once it has ended).
    glm::vec2 ScreenPosition() const;
    glm::vec2 StartScreenPosition() const;

    bool operator==(const Finger&) const = default;
};

class TouchService {
public:
    using FingerEvent = MulticastEvent<const Finger&>;

    static void Enable();
    static void Disable();
    static bool Enabled();

    static FingerEvent& FingerDown();
    static FingerEvent& FingerUp();
    // The fingers touching now, by slot.
    static std::vector<Finger> ActiveFingers();

    // The input system's call when a finger went down (true) or up on slot.
    static void Notify(int slot, bool down);
    // Disabled, no handlers (reset hook).
    static void Reset();
};

}  // namespace Engine::Input
