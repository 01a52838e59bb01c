/*
 * Turns scripted calls into the events the input system queues, so they arrive by its Queue call.
 * Most calls pass their arguments straight on and keep nothing. Fingers are the exception: a
 * shared map holds each touch's last position from FingerDown through FingerMove, because FingerUp
 * gets only an id and must still send a position.
 */
#include "engine/input/scripted_input.h"

#include "engine/input/input_system.h"

#include <map>

namespace Engine::Input {

namespace {

// Built on first use and shared by all callers, with no lock around it.
std::map<std::int64_t, glm::vec2>& LastPositions() {
    static std::map<std::int64_t, glm::vec2> positions;
    return positions;
}

// Taken by value, so each event struct below converts to InputEvent at the call and is then moved
// on.
void Queue(InputEvent event) { InputSystem::Get().Queue(std::move(event)); }

}  // namespace

void ScriptedInput::FingerDown(std::int64_t touchId, glm::vec2 position) {
    LastPositions()[touchId] = position;
    Queue(FingerEvent{touchId, position, FingerPhase::Down});
}

void ScriptedInput::FingerMove(std::int64_t touchId, glm::vec2 position) {
    LastPositions()[touchId] = position;
    Queue(FingerEvent{touchId, position, FingerPhase::Move});
}

void ScriptedInput::FingerUp(std::int64_t touchId) {
    auto it = LastPositions().find(touchId);
    // A touch with no stored position, such as one lifted after Forget, goes up at (0, 0). The
    // position is copied here because the erase below invalidates the iterator.
    const glm::vec2 position = it == LastPositions().end() ? glm::vec2(0.0f) : it->second;
    if (it != LastPositions().end()) LastPositions().erase(it);
    Queue(FingerEvent{touchId, position, FingerPhase::Up});
}

void ScriptedInput::PressKey(const std::string& key) { Queue(KeyEvent{key, true}); }
void ScriptedInput::ReleaseKey(const std::string& key) { Queue(KeyEvent{key, false}); }
void ScriptedInput::PressMouseButton(const std::string& button) { Queue(MouseButtonEvent{button, true}); }
void ScriptedInput::ReleaseMouseButton(const std::string& button) { Queue(MouseButtonEvent{button, false}); }
void ScriptedInput::MovePointer(glm::vec2 position) { Queue(PointerMoveEvent{position}); }
void ScriptedInput::SetStick(const std::string& stick, glm::vec2 value) { Queue(GamepadStickEvent{stick, value}); }
void ScriptedInput::PressButton(const std::string& button) { Queue(GamepadButtonEvent{button, true}); }
void ScriptedInput::ReleaseButton(const std::string& button) { Queue(GamepadButtonEvent{button, false}); }
void ScriptedInput::SetTrigger(const std::string& trigger, float value) { Queue(GamepadTriggerEvent{trigger, value}); }
void ScriptedInput::SetScreen(glm::vec2 size, float dpi) { Queue(ScreenEvent{size, dpi}); }
void ScriptedInput::SetFocus(bool focused) { Queue(FocusEvent{focused}); }

// Drops the positions only; no Up event is queued for fingers still down.
void ScriptedInput::Forget() { LastPositions().clear(); }

}  // namespace Engine::Input
