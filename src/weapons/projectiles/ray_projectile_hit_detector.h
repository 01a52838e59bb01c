#pragma once
// A ray at height 0.5 along the step.

#include "weapons/projectiles/projectile_hit_detector.h"

namespace Quor::Combat {

class RayProjectileHitDetector : public ProjectileHitDetector {
public:
    void CheckHit(float moveDistance, glm::vec3 moveDirection, int ignoreLayers) override;
    static void Describe(Engine::Content::TypeBuilder<RayProjectileHitDetector>& type);
};

}  // namespace Quor::Combat
