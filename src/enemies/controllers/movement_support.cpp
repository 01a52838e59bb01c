/*
 * Stateless helpers for movers and attacks that turn. The turn cap is built from the fixed physics
 * delta, so the helper suits callers that run once per physics step.
 */
#include "enemies/controllers/movement_support.h"

#include "enemies/controllers/controller_support.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_types.h"
#include "engine/runtime/time.h"
#include "levels/navigation/navigation_grid_mover.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Quor::AI::Controllers {

glm::vec3 TurnedTowards(glm::vec3 forward, glm::vec3 direction, float degreesPerSecond) {
    // At 180 degrees per second and a 0.02 s step this is 0.02 * 180 * pi / 180, about 0.063
    // radians or 3.6 degrees.
    const float maxRadians =
        static_cast<float>(Engine::Time::FixedDeltaTime()) * degreesPerSecond * glm::pi<float>() / 180.0f;
    return RotateTowards(forward, direction, maxRadians);
}

float SignedAngleAboutUp(glm::vec3 from, glm::vec3 to) {
    const float angle = AngleDegrees(from, to);
    if (angle == 0.0f) return 0.0f;
    // The side comes from the cross product's y: from +z to +x it is 1, so the angle stays
    // positive.
    const float side = glm::cross(from, to).y;
    return side < 0.0f ? -angle : angle;
}

bool SetPathFromAgent(const Engine::Nav::NavAgent& agent, glm::vec3 goal, Engine::Nav::NavPath& path,
                      Pathfinding::NavigationGridMover& mover) {
    agent.CalculatePath(goal, path);
    const bool hasPath = path.status != Engine::Nav::PathStatus::Invalid;
    mover.SetPath(path.corners, hasPath);
    return hasPath;
}

}  // namespace Quor::AI::Controllers
