#pragma once
// InputValue: what a control, composite or action reads: a 2D vector (a
// stick, a position, a composite), a scalar (a key, a trigger, a press) and
// how far the control is actuated (0 at rest), which decides presses.

#include <glm/vec2.hpp>

namespace Engine::Input {

struct InputValue {
    glm::vec2 vector{0.0f};
    float scalar = 0.0f;
    float magnitude = 0.0f;

    static InputValue Scalar(float value);
    static InputValue Vector(glm::vec2 value);
    // A touch or other positional press: the position, actuated while pressed.
    static InputValue Positional(glm::vec2 position, bool pressed);

    bool operator==(const InputValue&) const = default;
};

// How far a control must be actuated to count as pressed.
inline constexpr float kDefaultPressPoint = 0.5f;

}  // namespace Engine::Input
