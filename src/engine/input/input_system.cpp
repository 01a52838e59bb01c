/*
 * Drains the event queue once a frame and drives the actions from it. Update applies each event to
 * devices, notifies TouchService of finger downs and lifts, runs the actions, then raises
 * eventApplied, so listeners there find devices and actions already up to date. Handlers may
 * change enabledActions in the middle of a pass; passDepth marks that a pass is running and puts
 * off compaction until the outermost one ends.
 */
#include "engine/input/input_system.h"

#include "engine/input/input_action.h"
#include "engine/input/scripted_input.h"
#include "engine/input/touch_service.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

#include <algorithm>

namespace Engine::Input {

InputSystem& InputSystem::Get() {
    static InputSystem system;
    system.Install();
    return system;
}

void InputSystem::Install() {
    if (installed) return;
    installed = true;
    Runtime::Get().AddSystem(FramePhase::Input, [this] { Update(); });
    Runtime::Get().AddResetHook("engine.input", [this] { Reset(); });
}

void InputSystem::Queue(InputEvent event) { queue.push_back(std::move(event)); }

void InputSystem::AddEnabled(InputAction& action) {
    if (std::find(enabledActions.begin(), enabledActions.end(), &action) == enabledActions.end())
        enabledActions.push_back(&action);
}

void InputSystem::RemoveEnabled(InputAction& action) {
    auto it = std::find(enabledActions.begin(), enabledActions.end(), &action);
    if (it == enabledActions.end()) return;
    // Erasing here would shift later entries: with B removed from A, B, C while B runs at index 1,
    // C would move to 1 and the loop would go on to 2, missing it.
    if (passDepth > 0) *it = nullptr;  // a pass is walking the list: compacted after it
    else enabledActions.erase(it);
}

void InputSystem::ProcessActions(double now) {
    ++passDepth;
    // Walks by index because a handler can enable an action and grow the vector, which may
    // invalidate iterators; the added one is visited in this same pass.
    for (std::size_t i = 0; i < enabledActions.size(); ++i)
        if (InputAction* action = enabledActions[i]) action->Process(devices, now);
    if (--passDepth == 0) std::erase(enabledActions, nullptr);
}

void InputSystem::Update() {
    // Events queued by handlers during this pass wait for the next frame.
    std::vector<InputEvent> events;
    events.swap(queue);
    const double now = Time::UnscaledTime();
    for (const InputEvent& event : events) {
        if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->focused) {
            // Losing focus lifts every finger first, so their lifts are heard.
            for (int slot = 0; slot < Devices::kMaxTouches; ++slot) {
                const TouchSlot& touch = devices.Touch(slot);
                if (!touch.touching) continue;
                devices.Apply(FingerEvent{touch.touchId, touch.position, FingerPhase::Up}, now);
                TouchService::Notify(slot, false);
                ProcessActions(now);
            }
        }
        // On focus loss the fingers are already up, so this releases keys, buttons, sticks and
        // triggers.
        const int slot = devices.Apply(event, now);
        if (const auto* finger = std::get_if<FingerEvent>(&event); finger && slot >= 0) {
            if (finger->phase == FingerPhase::Down) TouchService::Notify(slot, true);
            else if (finger->phase == FingerPhase::Up) TouchService::Notify(slot, false);
        }
        ProcessActions(now);
        eventApplied.Raise(event);
    }
    ++passDepth;
    for (std::size_t i = 0; i < enabledActions.size(); ++i)
        if (InputAction* action = enabledActions[i]) action->Tick(now);
    if (--passDepth == 0) std::erase(enabledActions, nullptr);
}

// The enabled actions and the eventApplied listeners stay as they are.
void InputSystem::Reset() {
    queue.clear();
    devices.Clear();
    TouchService::Reset();
    ScriptedInput::Forget();
}

}  // namespace Engine::Input
