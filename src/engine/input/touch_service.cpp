/*
 * Keeps one process-wide set of finger events with an enable count, and reads touch data live from
 * the input system's devices. A Finger holds just a slot and a touch id, so its queries look the
 * slot up again at each call. Notify raises the events only while the count is above zero, but
 * ActiveFingers answers either way.
 */
#include "engine/input/touch_service.h"

#include "engine/input/input_system.h"

namespace Engine::Input {

namespace {

struct TouchState {
    // Declared before the two events, since their initialisers take it by reference.
    EventGroup group;
    TouchService::FingerEvent fingerDown{group};
    TouchService::FingerEvent fingerUp{group};
    int enableCount = 0;
};

TouchState& State() {
    static TouchState state;
    return state;
}

const TouchSlot& SlotOf(const Finger& finger) { return InputSystem::Get().GetDevices().Touch(finger.index); }

}  // namespace

bool Finger::IsActive() const {
    const TouchSlot& slot = SlotOf(*this);
    // The id is compared too because a slot can be reused: Finger{0, 5} is inactive once slot 0
    // holds touch 6.
    return slot.touching && slot.touchId == touchId;
}

glm::vec2 Finger::ScreenPosition() const { return SlotOf(*this).position; }

glm::vec2 Finger::StartScreenPosition() const { return SlotOf(*this).startPosition; }

void TouchService::Enable() { ++State().enableCount; }

void TouchService::Disable() {
    // Stops at zero, so a surplus Disable cannot cancel a later Enable.
    if (State().enableCount > 0) --State().enableCount;
}

bool TouchService::Enabled() { return State().enableCount > 0; }

TouchService::FingerEvent& TouchService::FingerDown() { return State().fingerDown; }

TouchService::FingerEvent& TouchService::FingerUp() { return State().fingerUp; }

std::vector<Finger> TouchService::ActiveFingers() {
    std::vector<Finger> fingers;
    const Devices& devices = InputSystem::Get().GetDevices();
    for (int slot = 0; slot < Devices::kMaxTouches; ++slot)
        if (devices.Touch(slot).touching) fingers.push_back(Finger{slot, devices.Touch(slot).touchId});
    return fingers;
}

void TouchService::Notify(int slot, bool down) {
    if (!Enabled()) return;
    // The id comes from the device slot, which must therefore already hold the touch on down and
    // still hold its id on up.
    const Finger finger{slot, InputSystem::Get().GetDevices().Touch(slot).touchId};
    (down ? State().fingerDown : State().fingerUp).Raise(finger);
}

void TouchService::Reset() {
    State().group.ClearAll();
    State().enableCount = 0;
}

}  // namespace Engine::Input
