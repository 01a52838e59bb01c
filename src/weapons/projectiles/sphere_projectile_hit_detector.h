#pragma once
// A sphere swept along the step, its radius following the shot's age; the
// floor never counts as a hit.

#include "weapons/projectiles/projectile_hit_detector.h"
#include "weapons/projectiles/radius_curve.h"

namespace Quor::Combat {

class SphereProjectileHitDetector : public ProjectileHitDetector {
public:
    void CheckHit(float moveDistance, glm::vec3 moveDirection, int ignoreLayers) override;
    float CurrentHitDistance() const { return currentHitDistance; }
    // The radius the next cast uses.
    float CurrentRadius() const;
    void SetRadius(RadiusCurve curve) { radius = std::move(curve); }

    static void Describe(Engine::Content::TypeBuilder<SphereProjectileHitDetector>& type);

private:
    float currentHitDistance = 0.0f;
    RadiusCurve radius;
    glm::vec3 moveDirection{0.0f, 0.0f, 1.0f};
};

}  // namespace Quor::Combat
