#pragma once
// Critically damped smoothing: moves a value toward a goal like a spring
// that never overshoots, arriving in about `smoothTime` seconds, no faster
// than `maxSpeed` units a second. The velocity is the caller's state: keep
// it between calls and zero it when the value jumps.
//
//   position = Engine::SmoothDamp(position, goal, velocity, 0.1f, 10.0f, Time::DeltaTime());
//
// The spring's exponential is the usual cubic approximation,
// 1 / (1 + x + 0.48x^2 + 0.235x^3) with x = 2 dt / smoothTime. A smoothTime
// below 0.0001 counts as 0.0001 (no spring is stiffer); a deltaTime of 0 or
// less leaves value and velocity as they are.

#include <glm/vec3.hpp>

namespace Engine {

inline constexpr float kMinSmoothTime = 0.0001f;

// Returns the smoothed value one step of deltaTime on, and updates velocity;
// a step that would pass the goal lands on it with velocity 0.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 goal, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime);

}  // namespace Engine
