/*
 * Detects hits by sweeping a sphere along the step, sized by the shot's age at the moment of the
 * cast. CheckHit also records how far the sweep got, which CurrentHitDistance exposes.
 */
#include "weapons/projectiles/sphere_projectile_hit_detector.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "weapons/projectiles/projectile.h"

namespace Quor::Combat {

float SphereProjectileHitDetector::CurrentRadius() const {
    const Projectile* shot = projectile.Get();
    // Without a live shot the age is taken as 0, so the curve's starting radius is used.
    return radius.Evaluate(shot ? shot->NormalizedLifetime() : 0.0f);
}

void SphereProjectileHitDetector::CheckHit(float moveDistance, glm::vec3 direction, int ignoreLayers) {
    moveDirection = direction;
    // The sweep starts either at combat height or at the object's position plus centerOffset, as
    // originLocation selects.
    const glm::vec3 origin = originLocation == OriginLocation::CombatHeight ? CombatHeightOrigin()
                                                                           : GetTransform().Position() + centerOffset;
    Engine::RaycastHit hit;
    if (!Engine::Physics::SphereCast(origin, CurrentRadius(), direction, hit, moveDistance + kLookAhead,
                                     Filter(ignoreLayers))) {
        // With nothing in the way the distance is the full length of the cast, look-ahead
        // included.
        currentHitDistance = moveDistance + kLookAhead;
        return;
    }
    // Floor contacts leave before Report, so a sphere wide enough to brush the ground does not end
    // its shot there.
    if (hit.collider && hit.collider->GetGameObject().CompareTag("Floor")) return;
    currentHitDistance = hit.distance;
    Report(hit, moveDistance);
}

void SphereProjectileHitDetector::Describe(Engine::Content::TypeBuilder<SphereProjectileHitDetector>& type) {
    type.Inherit<ProjectileHitDetector>().Field("radius", &SphereProjectileHitDetector::radius);
}

}  // namespace Quor::Combat
