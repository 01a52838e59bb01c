/*
 * Detects hits with a single thin ray along the step.
 */
#include "weapons/projectiles/ray_projectile_hit_detector.h"

#include "engine/content/type_builder.h"
#include "engine/physics/physics.h"

namespace Quor::Combat {

void RayProjectileHitDetector::CheckHit(float moveDistance, glm::vec3 moveDirection, int ignoreLayers) {
    Engine::RaycastHit hit;
    // The ray reaches kLookAhead past the step, so a surface just beyond its end is found already;
    // Report still gets the plain step length.
    if (Engine::Physics::Raycast(CombatHeightOrigin(), moveDirection, hit, moveDistance + kLookAhead,
                                 Filter(ignoreLayers)))
        Report(hit, moveDistance);
}

void RayProjectileHitDetector::Describe(Engine::Content::TypeBuilder<RayProjectileHitDetector>& type) {
    type.Inherit<ProjectileHitDetector>();
}

}  // namespace Quor::Combat
