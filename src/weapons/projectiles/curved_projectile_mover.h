#pragma once
// A curved path to the shot's target: through a random bend point to one
// side or above, as a Catmull-Rom curve over distance / speed seconds,
// facing along the path; landing at its end. A shot with no target lands at
// once where it is.

#include "engine/content/content_fwd.h"
#include "weapons/projectiles/projectile_mover.h"

namespace Quor::Combat {

enum class PathEase { Linear = 0, InQuad = 1, OutQuad = 2, InOutQuad = 3 };

class CurvedProjectileMover : public ProjectileMover {
public:
    void Init(Projectile& projectile, int ignoreLayers) override;
    void MoveUpdate() override;
    // The end of the path.
    void HitGround();
    glm::vec3 TargetPos() const { return targetPos; }
    glm::vec3 BendPoint() const { return bendPoint; }
    float Duration() const { return duration; }

    static void Describe(Engine::Content::TypeBuilder<CurvedProjectileMover>& type);

private:
    glm::vec3 PathPoint(float t) const;

    float peakTiming = 0.5f;
    float maxOffsetFromTarget = 0.3f;
    float maxOutDistancePerUnit = 0.35f;
    PathEase pathEase = PathEase::Linear;
    glm::vec3 targetPos{0.0f};

    glm::vec3 startPos{0.0f};
    glm::vec3 bendPoint{0.0f};
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool onPath = false;
};

}  // namespace Quor::Combat
