/*
 * Sums a push away from each overlapping neighbour and hands it to the mover as a movement force.
 * The mover adds it to its other forces and moves the body in its own physics step, so nothing is
 * moved here.
 */
#include "enemies/body/overlap_avoidance.h"

#include "enemies/body/rigidbody_mover.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/runtime/time.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quor::AI {

void OverlapAvoidance::Describe(Engine::Content::TypeBuilder<OverlapAvoidance>& type) {
    type.Field("bodyMover", &OverlapAvoidance::bodyMover)
        .Field("overlapSeparationLayerMask", &OverlapAvoidance::overlapSeparationLayerMask)
        .Field("overlapRadius", &OverlapAvoidance::overlapRadius);
}

void OverlapAvoidance::SetBodyMover(RigidbodyMover* mover) { bodyMover = mover; }
RigidbodyMover* OverlapAvoidance::BodyMover() const { return bodyMover.Get(); }

void OverlapAvoidance::FixedUpdate() {
    RigidbodyMover* mover = bodyMover.Get();
    if (!mover) return;
    const glm::vec3 position = mover->Position();
    const int found =
        Engine::Physics::OverlapSphere(position, overlapRadius, overlapCollisions,
                                       {.layerMask = overlapSeparationLayerMask,
                                        .triggers = Engine::QueryTriggerInteraction::Collide});
    // Own colliders count among the results too, and are sorted out in the loop.
    if (found <= 0) return;
    glm::vec3 push(0.0f);
    for (int i = 0; i < found; ++i) {
        const Engine::Collider* other = overlapCollisions[static_cast<std::size_t>(i)];
        if (!other) continue;
        const Engine::Transform& where = other->GetTransform();
        if (where.IsChildOf(GetTransform())) continue;  // our own colliders
        // Between 0.01 and 2 units apart the push has length 1 whatever the distance. Closer in it
        // fades: 0.005 apart gives 0.5.
        const glm::vec3 d = position - where.Position();
        // A neighbour exactly on top (d = 0) gives no direction, hence no push.
        push += d / std::clamp(glm::length(d), MinForceStrength, MaxForceStrength);
    }
    // Height is dropped, so neighbours push only sideways. A push of length 1 at a step of 0.02
    // moves the body 0.02.
    const glm::vec3 force = glm::vec3(push.x, 0.0f, push.z) * static_cast<float>(Engine::Time::FixedDeltaTime());
    // Pushes shorter than about 0.003 are ignored, which keeps a nearly balanced body still.
    if (glm::dot(force, force) > 1e-5f) mover->AddMovementForce(force);
}

}  // namespace Quor::AI
