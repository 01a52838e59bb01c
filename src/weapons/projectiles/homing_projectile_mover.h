#pragma once
// Straight flight that turns toward the shot's target at a capped rate, and
// with a total turn limit flies straight once the limit is passed. A shot
// whose target is gone flies straight on.

#include "engine/content/content_fwd.h"
#include "weapons/projectiles/linear_projectile_mover.h"

namespace Quor::Combat {

class HomingProjectileMover : public LinearProjectileMover {
public:
    void Init(Projectile& projectile, int ignoreLayers) override;
    void MoveUpdate() override;
    // The direction turned toward the target by at most one step's turn.
    glm::vec3 RotateTowardsPosition(glm::vec3 currentDirection, glm::vec3 currentPosition, glm::vec3 targetPosition,
                                    float radiansPerSecond);
    float TotalRotation() const { return totalRotation; }
    void SetTurning(float radiansPerSecond, bool limitTotal, float maxDegrees);

    static void Describe(Engine::Content::TypeBuilder<HomingProjectileMover>& type);

private:
    float rotationSpeed = 0.0f;
    bool useMaxRotation = false;
    float maxRotation = 90.0f;
    float totalRotation = 0.0f;
    glm::vec3 lookDir{0.0f, 0.0f, 1.0f};
    glm::vec3 dir{0.0f};
};

}  // namespace Quor::Combat
