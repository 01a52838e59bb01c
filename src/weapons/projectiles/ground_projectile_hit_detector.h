#pragma once
// Lands a lobbed shot once it is below the ground: a ground hit at the point
// it was aimed at.

#include "weapons/projectiles/projectile_hit_detector.h"

namespace Quor::Combat {

class GroundProjectileHitDetector : public ProjectileHitDetector {
public:
    void CheckHit(float moveDistance, glm::vec3 moveDirection, int ignoreLayers) override;
    static void Describe(Engine::Content::TypeBuilder<GroundProjectileHitDetector>& type);
};

}  // namespace Quor::Combat
