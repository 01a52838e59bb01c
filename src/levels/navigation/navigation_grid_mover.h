#pragma once
// NavigationGridMover: follows the corners of a computed path by adding
// movement to an enemy's body, one physics step at a time.

#include "engine/object/interface_ref.h"
#include "levels/navigation/i_body_mover.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Quor::AI::Pathfinding {

class NavigationGridMover {
public:
    enum class MoveState { Moving = 0, Done = 1 };
    static constexpr float NextPositionDistanceThreshold = 0.1f;

    NavigationGridMover() = default;
    NavigationGridMover(Engine::InterfaceRef<IBodyMover> body, float moveSpeed)
        : BodyMover(body), MoveSpeed(moveSpeed) {}

    Engine::InterfaceRef<IBodyMover> BodyMover;
    float MoveSpeed = 0.0f;
    bool HasPathToTarget = false;

    const std::vector<glm::vec3>& PathWaypoints() const { return pathWaypoints; }
    glm::vec3 MovementVector() const { return movementVector; }
    MoveState CurrentMoveState() const { return moveState; }

    void SetPath(const std::vector<glm::vec3>& waypoints, bool hasPath);
    // One physics step: steer to the current corner, or step to the next one
    // (no move in that step), or report Done after the last. Without a path
    // or corners, or without a body, it adds nothing and reports Done.
    void Move();

private:
    void UpdateNextPosition();

    std::vector<glm::vec3> pathWaypoints;
    glm::vec3 movementVector{0.0f};
    MoveState moveState = MoveState::Moving;
    glm::vec3 nextPosition{0.0f};
    bool hasNextPosition = false;
    int currentPathIndex = 0;
};

// The normalised direction from start to end on the ground plane; zero when
// they stand on one vertical.
glm::vec3 GroundPlaneDirection(glm::vec3 start, glm::vec3 end);

}  // namespace Quor::AI::Pathfinding
