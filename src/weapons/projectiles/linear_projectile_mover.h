#pragma once
// Straight flight at the shot's speed, and the same with a range limit.

#include "engine/content/content_fwd.h"
#include "weapons/projectiles/projectile_mover.h"

namespace Quor::Combat {

class LinearProjectileMover : public ProjectileMover {
public:
    void MoveUpdate() override;
    static void Describe(Engine::Content::TypeBuilder<LinearProjectileMover>& type);

protected:
    // Looks along the step from where it starts, then moves the body even
    // when a detector has just ended the shot.
    void StepAlong(glm::vec3 direction);

    glm::vec3 pos{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 moveVector{0.0f};
    float moveDistance = 0.0f;
};

// Done once farther than the shot's range from where it started.
class LimitedRangeLinearProjectileMover : public LinearProjectileMover {
public:
    void Init(Projectile& projectile, int ignoreLayers) override;
    void MoveUpdate() override;
    static void Describe(Engine::Content::TypeBuilder<LimitedRangeLinearProjectileMover>& type);

private:
    glm::vec3 startPos{0.0f};
};

}  // namespace Quor::Combat
