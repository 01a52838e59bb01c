/*
 * Steers a body along a list of corners, one call to Move per physics step. SetPath copies the
 * corners and aims at the first; Move then pushes the body towards the current aim or advances to
 * the next corner. The body is held by reference and looked up on each use, so a vanished body
 * ends in Done.
 */
#include "levels/navigation/navigation_grid_mover.h"

#include "engine/runtime/time.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quor::AI::Pathfinding {

glm::vec3 GroundPlaneDirection(glm::vec3 start, glm::vec3 end) {
    glm::vec3 flat(end.x - start.x, 0.0f, end.z - start.z);
    const float length = glm::length(flat);
    // The length test avoids dividing by zero when both points share x and z.
    return length > 1e-6f ? flat / length : glm::vec3(0.0f);
}

void NavigationGridMover::SetPath(const std::vector<glm::vec3>& waypoints, bool hasPath) {
    pathWaypoints = waypoints;
    HasPathToTarget = hasPath;
    currentPathIndex = 0;
    UpdateNextPosition();
}

void NavigationGridMover::UpdateNextPosition() {
    if (!HasPathToTarget || pathWaypoints.empty()) return;
    IBodyMover* body = BodyMover.Get();
    if (!body) return;
    currentPathIndex = std::clamp(currentPathIndex, 0, static_cast<int>(pathWaypoints.size()) - 1);
    const glm::vec3 corner = pathWaypoints[currentPathIndex];
    // The corner's height is replaced by the body's, so a corner above or below the body can still
    // be reached by movement on the ground.
    nextPosition = {corner.x, body->BodyPosition().y, corner.z};
    hasNextPosition = true;
}

void NavigationGridMover::Move() {
    IBodyMover* body = BodyMover.Get();
    // Nothing to follow yet: a wanderer whose agent was never on the surface.
    if (!body || !hasNextPosition || pathWaypoints.empty()) {
        moveState = MoveState::Done;
        return;
    }
    const glm::vec3 position = body->BodyPosition();
    if (glm::distance(position, nextPosition) > NextPositionDistanceThreshold) {
        moveState = MoveState::Moving;
        movementVector = GroundPlaneDirection(position, nextPosition);
        body->AddMovement(movementVector * static_cast<float>(Engine::Time::FixedDeltaTime()) * MoveSpeed);
    } else if (currentPathIndex < static_cast<int>(pathWaypoints.size()) - 1) {
        moveState = MoveState::Moving;
        // With three corners the index goes 0, 1, 2; arriving at index 2 reports Done.
        ++currentPathIndex;
        UpdateNextPosition();
    } else {
        // movementVector is left as it was, so callers still read the last direction of travel.
        moveState = MoveState::Done;
    }
}

}  // namespace Quor::AI::Pathfinding
