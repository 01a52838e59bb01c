/*
 * Sweeps a box ahead of the shot, hands a hit to the base class through Report and keeps the
 * distance for CurrentHitDistance.
 */
#include "weapons/projectiles/box_projectile_hit_detector.h"

#include "engine/content/type_builder.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"

namespace Quor::Combat {

void BoxProjectileHitDetector::CheckHit(float moveDistance, glm::vec3 moveDirection, int ignoreLayers) {
    const Engine::Transform& trans = GetTransform();
    Engine::RaycastHit hit;
    // The cast reaches kLookAhead beyond the step, so a hit may lie farther off than moveDistance,
    // which Report receives without that margin.
    if (!Engine::Physics::BoxCast(trans.Position() + glm::vec3(0.0f, 0.5f, 0.0f), halfExtents, moveDirection, hit,
                                  trans.Rotation(), moveDistance + kLookAhead, Filter(ignoreLayers))) {
        // A miss stores the full length of the cast, not zero.
        currentHitDistance = moveDistance + kLookAhead;
        return;
    }
    currentHitDistance = hit.distance;
    Report(hit, moveDistance);
}

void BoxProjectileHitDetector::Describe(Engine::Content::TypeBuilder<BoxProjectileHitDetector>& type) {
    type.Inherit<ProjectileHitDetector>().Field("halfExtents", &BoxProjectileHitDetector::halfExtents);
}

}  // namespace Quor::Combat
