#pragma once
// CallbackContext: what an action's started, performed and canceled handlers
// receive: the action, the phase, the value at the time and the control
// that caused it.

#include "engine/input/input_value.h"

#include <glm/vec2.hpp>

#include <string>
#include <utility>

namespace Engine::Input {

class InputAction;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class CallbackContext {
public:
    CallbackContext() = default;
    CallbackContext(const InputAction* action, InputActionPhase phase, InputValue value, std::string control,
                    double time, double startTime)
        : action(action), phase(phase), value(value), control(std::move(control)), time(time), startTime(startTime) {}

    // The action raising; valid only during the handler.
    const InputAction& Action() const { return *action; }
    InputActionPhase Phase() const { return phase; }
    bool Started() const { return phase == InputActionPhase::Started; }
    bool Performed() const { return phase == InputActionPhase::Performed; }
    bool Canceled() const { return phase == InputActionPhase::Canceled; }

    // The value as glm::vec2 or as float (see InputValue for what each control gives).
    template <class T>
    T ReadValue() const;
    // The value pressed past the default press point.
    bool ReadValueAsButton() const { return value.magnitude >= kDefaultPressPoint; }
    const InputValue& Value() const { return value; }

    // The control path of the binding that caused this ("<Keyboard>/w").
    const std::string& Control() const { return control; }
    // Unscaled seconds of this event and of the interaction's start.
    double Time() const { return time; }
    double StartTime() const { return startTime; }

private:
    const InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    InputValue value;
    std::string control;
    double time = 0.0;
    double startTime = 0.0;
};

template <>
inline glm::vec2 CallbackContext::ReadValue<glm::vec2>() const {
    return value.vector;
}
template <>
inline float CallbackContext::ReadValue<float>() const {
    return value.scalar;
}

}  // namespace Engine::Input
