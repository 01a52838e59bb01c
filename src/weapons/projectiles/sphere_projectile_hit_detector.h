#pragma once
// A sphere swept along the step, its radius following the shot's age; the
// floor never counts as a hit.

#include "engine/anim/animation_curve.h"
#include "weapons/projectiles/projectile_hit_detector.h"

namespace Quor::Combat {

class SphereProjectileHitDetector : public ProjectileHitDetector {
public:
    void CheckHit(float moveDistance, glm::vec3 moveDirection, int ignoreLayers) override;
    float CurrentHitDistance() const { return currentHitDistance; }
    // The radius the next cast uses.
    float CurrentRadius() const;
    void SetRadius(Engine::AnimationCurve curve) { radius = std::move(curve); }

    static void Describe(Engine::Content::TypeBuilder<SphereProjectileHitDetector>& type);

private:
    float currentHitDistance = 0.0f;
    // Radius over the shot's normalised age; 1 throughout unless authored.
    Engine::AnimationCurve radius = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    glm::vec3 moveDirection{0.0f, 0.0f, 1.0f};
};

}  // namespace Quor::Combat
