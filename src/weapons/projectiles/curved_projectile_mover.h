#pragma once
// A curved path to the shot's target: an engine path tween through a random
// bend point to one side or above, a Catmull-Rom curve over distance / speed
// seconds, facing along the path; landing at its end. A shot with no target
// lands at once where it is. The tween is killed when the mover stops.

#include "engine/content/content_fwd.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "weapons/projectiles/projectile_mover.h"

namespace Quor::Combat {

class CurvedProjectileMover : public ProjectileMover {
public:
    void Init(Projectile& projectile, int ignoreLayers) override;
    void MoveUpdate() override;
    // The end of the path.
    void HitGround();
    glm::vec3 TargetPos() const { return targetPos; }
    glm::vec3 BendPoint() const { return bendPoint; }
    float Duration() const { return duration; }
    bool OnPath() const { return Engine::Tweens::IsActive(pathTween); }

    static void Describe(Engine::Content::TypeBuilder<CurvedProjectileMover>& type);

protected:
    void OnDisable() override;

private:
    float peakTiming = 0.5f;
    float maxOffsetFromTarget = 0.3f;
    float maxOutDistancePerUnit = 0.35f;
    Engine::Ease pathEase = Engine::Ease::Linear;
    glm::vec3 targetPos{0.0f};

    glm::vec3 bendPoint{0.0f};
    float duration = 0.0f;
    Engine::TweenHandle pathTween;
};

}  // namespace Quor::Combat
