/*
 * Builds values whose magnitude is not negative: Scalar(-0.5) keeps -0.5 as its scalar but has
 * magnitude 0.5, and a press at (0, 0) still has magnitude 1.
 */
#include "engine/input/input_value.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Engine::Input {

InputValue InputValue::Scalar(float value) { return InputValue{glm::vec2(value, 0.0f), value, std::fabs(value)}; }

InputValue InputValue::Vector(glm::vec2 value) {
    const float length = glm::length(value);
    return InputValue{value, length, length};
}

InputValue InputValue::Positional(glm::vec2 position, bool pressed) {
    const float press = pressed ? 1.0f : 0.0f;
    return InputValue{position, press, press};
}

}  // namespace Engine::Input
