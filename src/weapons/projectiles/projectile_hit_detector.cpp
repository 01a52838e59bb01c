/*
 * Holds what the hit detectors share: the shot they report to, a cast origin at a fixed height,
 * and the step that turns a raycast result into hit data. Init has to run first, since Report
 * drops its hit while the shot reference is empty.
 */
#include "weapons/projectiles/projectile_hit_detector.h"

#include "engine/content/type_builder.h"
#include "engine/object/transform.h"
#include "weapons/projectiles/projectile.h"

namespace Quor::Combat {

void ProjectileHitDetector::Init(Projectile& shot) { projectile = shot; }

glm::vec3 ProjectileHitDetector::CombatHeightOrigin() const {
    const glm::vec3 position = GetTransform().Position();
    return {position.x, 0.5f, position.z};
}

void ProjectileHitDetector::Report(const Engine::RaycastHit& hit, float moveDistance) {
    // The false sends the hit down the collider path of OnProjectileHit.
    if (Projectile* shot = projectile.Get()) shot->OnProjectileHit({hit.collider, hit.point, hit.normal, moveDistance, false});
}

void ProjectileHitDetector::Describe(Engine::Content::TypeBuilder<ProjectileHitDetector>& type) {
    type.Field("originLocation", &ProjectileHitDetector::originLocation)
        .Field("centerOffset", &ProjectileHitDetector::centerOffset)
        .Field("useVerticalDirection", &ProjectileHitDetector::useVerticalDirection);
}

}  // namespace Quor::Combat
