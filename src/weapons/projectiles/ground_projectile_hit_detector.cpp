/*
 * Tests height alone, without a cast, so all three arguments go unused; at exactly 0 the shot
 * flies on, and below it the hit is placed at TargetInitPosition, not where the shot has sunk to.
 */
#include "weapons/projectiles/ground_projectile_hit_detector.h"

#include "engine/content/type_builder.h"
#include "engine/object/transform.h"
#include "weapons/projectiles/projectile.h"

namespace Quor::Combat {

void GroundProjectileHitDetector::CheckHit(float, glm::vec3, int) {
    if (GetTransform().Position().y >= 0.0f) return;
    if (Projectile* shot = projectile.Get())
        shot->OnProjectileHit({nullptr, shot->TargetInitPosition(), glm::vec3(0.0f), 0.0f, true});
}

void GroundProjectileHitDetector::Describe(Engine::Content::TypeBuilder<GroundProjectileHitDetector>& type) {
    type.Inherit<ProjectileHitDetector>();
}

}  // namespace Quor::Combat
