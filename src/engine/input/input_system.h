#pragma once
// InputSystem: the one input service of the process. Backends and the
// scripted source queue raw events; once per frame, in the runtime's input
// phase, the system applies them to the devices in order, and after each one
// lets the touch service and every enabled action see the change; then it
// gives the actions their timeouts. An event queued during a frame lands in
// the next frame's input phase. Runtime::Reset drops queued events and
// releases every device.

#include "engine/event/multicast_event.h"
#include "engine/input/input_devices.h"
#include "engine/input/input_event.h"

#include <cstddef>
#include <vector>

namespace Engine::Input {

class InputAction;

class InputSystem {
public:
    // The service, hooked into the frame loop on first use.
    static InputSystem& Get();

    void Queue(InputEvent event);
    std::size_t PendingEvents() const { return queue.size(); }
    const Devices& GetDevices() const { return devices; }

    // Raised after each queued event has been applied to the devices and the
    // actions have seen it, with that event (the UI's pointer clicks listen).
    MulticastEvent<const InputEvent&>& EventApplied() { return eventApplied; }

    // The input phase: applies the queued events, then the timeouts.
    void Update();
    // Drops queued events and releases every device (reset hook).
    void Reset();

private:
    friend class InputAction;
    InputSystem() = default;
    void Install();
    void AddEnabled(InputAction& action);
    void RemoveEnabled(InputAction& action);
    void ProcessActions(double now);

    bool installed = false;
    MulticastEvent<const InputEvent&> eventApplied;
    std::vector<InputEvent> queue;
    Devices devices;
    std::vector<InputAction*> enabledActions;  // entries cleared, not erased, while a pass runs
    int passDepth = 0;
};

}  // namespace Engine::Input
