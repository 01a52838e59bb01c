#pragma once
// What path following needs of an enemy's body: where it stands, a
// displacement added for its next physics step, and turning. The enemy's
// RigidbodyMover implements it.

#include <glm/vec3.hpp>

namespace Quor::AI {

class IBodyMover {
public:
    virtual glm::vec3 BodyPosition() const = 0;
    // Added to the displacement the body applies at its next physics step
    // (the body drops the vertical part).
    virtual void AddMovement(glm::vec3 displacement) = 0;
    // Turns towards a ground-plane direction at most radiansPerSecond.
    virtual void RotateTowardsDirection(glm::vec3 direction, float radiansPerSecond) = 0;

protected:
    ~IBodyMover() = default;
};

}  // namespace Quor::AI
