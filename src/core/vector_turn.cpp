/*
 * Turns a vector by normalizing both directions, measuring the angle between them and rotating
 * about their cross product.
 */
#include "core/vector_turn.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Quor::Utils {

glm::vec3 RotateTowards(glm::vec3 from, glm::vec3 to, float maxRadians) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // Negated comparisons, so a NaN length also returns here, before the divisions.
    if (!(fromLength > 1e-6f) || !(toLength > 1e-6f)) return from;
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians) return b * fromLength;
    glm::vec3 axis = glm::cross(a, b);
    // Opposite directions have no plane of their own: turn about the vertical.
    if (!(glm::length(axis) > 1e-6f)) axis = glm::vec3(0.0f, 1.0f, 0.0f);
    return (glm::angleAxis(std::max(maxRadians, 0.0f), glm::normalize(axis)) * a) * fromLength;
}

}  // namespace Quor::Utils
