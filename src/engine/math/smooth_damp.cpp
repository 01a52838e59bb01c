/*
 * Advances a value one time step along a damped spring, for a float and for a vector. Both limit
 * the distance to the goal, step the spring toward that nearer goal, then snap to the real goal if
 * the step passed it.
 */
#include "engine/math/smooth_damp.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

namespace {

struct Spring {
    float omega;
    float decay;  // the approximated exp(-omega * dt)
};

// For smoothTime 0.1 and deltaTime 0.02, omega is 20, x is 0.4 and decay about 0.67.
Spring SpringFor(float smoothTime, float deltaTime) {
    const float omega = 2.0f / std::max(kMinSmoothTime, smoothTime);
    const float x = omega * deltaTime;
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negation so that NaN also returns early.
    if (!(deltaTime > 0.0f)) return current;
    const Spring spring = SpringFor(smoothTime, deltaTime);
    const float maxChange = maxSpeed * std::max(kMinSmoothTime, smoothTime);
    // With maxSpeed 10 and smoothTime 0.1 the limit is 1, so going from 0 to 5 aims at 1 for this
    // step.
    const float change = std::clamp(current - goal, -maxChange, maxChange);
    const float shiftedGoal = current - change;
    // Uses the old velocity, so it must precede the update below.
    const float temp = (velocity + spring.omega * change) * deltaTime;
    velocity = (velocity - spring.omega * temp) * spring.decay;
    float result = shiftedGoal + (change + temp) * spring.decay;
    // True when both tests agree: rising and now above the goal, or not rising and now at or below
    // it.
    if ((goal - current > 0.0f) == (result > goal)) {
        result = goal;
        velocity = 0.0f;
    }
    return result;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 goal, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    const Spring spring = SpringFor(smoothTime, deltaTime);
    const float maxChange = maxSpeed * std::max(kMinSmoothTime, smoothTime);
    glm::vec3 change = current - goal;
    const float length = glm::length(change);
    // Scales the whole vector, which caps its length and keeps its direction.
    if (length > maxChange && length > 0.0f) change *= maxChange / length;
    const glm::vec3 shiftedGoal = current - change;
    const glm::vec3 temp = (velocity + spring.omega * change) * deltaTime;
    velocity = (velocity - spring.omega * temp) * spring.decay;
    glm::vec3 result = shiftedGoal + (change + temp) * spring.decay;
    // Past the goal when the step ends on the far side of it from where it began.
    if (glm::dot(goal - current, result - goal) > 0.0f) {
        result = goal;
        velocity = glm::vec3(0.0f);
    }
    return result;
}

}  // namespace Engine
