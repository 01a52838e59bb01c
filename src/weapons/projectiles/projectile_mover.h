#pragma once
// ProjectileMover: moves its shot once per physics step and asks the shot's
// hit detectors whether the step's path touches something. The projectile
// calls Init from its Initialize and MoveUpdate each step while the mover is
// enabled, and ends the shot once DoneMoving turns true.

#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class Rigidbody;
}

namespace Quor::Combat {

class Projectile;
class ProjectileHitDetector;

class ProjectileMover : public Engine::Component {
public:
    // Takes the shot, its mask and body, hands every detector on this object
    // the shot, then checks whether the shot starts inside a collider.
    virtual void Init(Projectile& projectile, int ignoreLayers);
    // One physics step of flight.
    virtual void MoveUpdate() = 0;
    bool DoneMoving() const { return doneMoving; }

protected:
    // Every detector's CheckHit, in their order.
    void CheckHits(float moveDistance, glm::vec3 moveDirection);
    // A ray from one step behind the shot along its forward: a shot spawned
    // inside or just behind a collider hits it at once.
    void DetectInsideCollider();
    // Moves the shot's body (or its transform, without one) to `position`.
    void MoveTo(glm::vec3 position);
    static float StepLength();

    std::vector<Engine::Ref<ProjectileHitDetector>> hitDetectors;
    Engine::Ref<Projectile> projectile;
    int ignoreLayers = 0;
    bool doneMoving = false;
    Engine::Ref<Engine::Rigidbody> physicsBody;
};

// Normalised, or zero for a zero vector (no NaN from a shot standing still).
glm::vec3 SafeNormalize(glm::vec3 v);

}  // namespace Quor::Combat
