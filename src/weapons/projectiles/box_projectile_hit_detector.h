#pragma once
// A box turned to the shot's forward, raised by 0.5 and swept along the step.

#include "weapons/projectiles/projectile_hit_detector.h"

namespace Quor::Combat {

class BoxProjectileHitDetector : public ProjectileHitDetector {
public:
    void CheckHit(float moveDistance, glm::vec3 moveDirection, int ignoreLayers) override;
    float CurrentHitDistance() const { return currentHitDistance; }
    void SetHalfExtents(glm::vec3 value) { halfExtents = value; }

    static void Describe(Engine::Content::TypeBuilder<BoxProjectileHitDetector>& type);

private:
    float currentHitDistance = 0.0f;
    glm::vec3 halfExtents{1.0f, 1.0f, 1.0f};
};

}  // namespace Quor::Combat
