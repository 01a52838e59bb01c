/*
 * Steers a shot by bending its heading a little each step and then reusing the linear mover's
 * straight step. MoveUpdate takes the heading from the transform, lets RotateTowardsPosition turn
 * it, writes it back with LookAt and passes it to StepAlong, so the transform carries the heading
 * from step to step. The turn spent so far is kept in the mover, and Init must clear it before a
 * reused shot flies again.
 */
#include "weapons/projectiles/homing_projectile_mover.h"

#include "engine/content/type_builder.h"
#include "engine/object/transform.h"
#include "weapons/projectiles/projectile.h"

#include <glm/geometric.hpp>
#include <glm/gtx/rotate_vector.hpp>

#include <algorithm>
#include <cmath>

namespace Quor::Combat {

namespace {
// Unsigned angle in radians. A zero vector gives 0, and the clamp keeps rounding just past 1 from
// making acos return NaN.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 1e-12f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f));
}
}  // namespace

void HomingProjectileMover::SetTurning(float radiansPerSecond, bool limitTotal, float maxDegrees) {
    rotationSpeed = radiansPerSecond;
    useMaxRotation = limitTotal;
    maxRotation = maxDegrees;
}

void HomingProjectileMover::Init(Projectile& shot, int layers) {
    LinearProjectileMover::Init(shot, layers);
    totalRotation = 0.0f;
}

void HomingProjectileMover::MoveUpdate() {
    Engine::Transform& trans = GetTransform();
    pos = trans.Position();
    glm::vec3 heading = trans.Forward();
    const Projectile* shot = projectile.Get();
    if (const Engine::Transform* target = shot ? shot->Target() : nullptr) {
        heading = RotateTowardsPosition(heading, pos, target->Position(), rotationSpeed);
        if (glm::length(heading) > 1e-6f) trans.LookAt(pos + heading);
    }
    StepAlong(heading);
}

glm::vec3 HomingProjectileMover::RotateTowardsPosition(glm::vec3 currentDirection, glm::vec3 currentPosition,
                                                       glm::vec3 targetPosition, float radiansPerSecond) {
    // Tested before the turn, so the last turn may overshoot: with a limit of 90, a total of 88
    // and a 5 degree turn end at 93, and the next call flies straight.
    if (useMaxRotation && totalRotation > maxRotation) return currentDirection;
    glm::vec3 toTarget = targetPosition - currentPosition;
    toTarget.y = 0.0f;
    dir = SafeNormalize(toTarget);
    glm::vec3 to = currentDirection;
    const float angle = AngleBetween(currentDirection, dir);
    // Radians for this step: 3 rad/s over 0.02 s allows 0.06.
    const float maxTurn = StepLength() * std::max(radiansPerSecond, 0.0f);
    if (glm::length(dir) > 0.0f && angle > 1e-6f) {
        glm::vec3 axis = glm::cross(currentDirection, dir);
        // Straight behind: any turn will do; turn about the vertical.
        if (glm::length(axis) < 1e-6f) axis = glm::vec3(0.0f, 1.0f, 0.0f);
        to = glm::rotate(currentDirection, std::min(angle, maxTurn), glm::normalize(axis));
    }
    lookDir = to;
    if (useMaxRotation) totalRotation += glm::degrees(AngleBetween(currentDirection, to));
    return to;
}

void HomingProjectileMover::Describe(Engine::Content::TypeBuilder<HomingProjectileMover>& type) {
    type.Field("rotationSpeed", &HomingProjectileMover::rotationSpeed)
        .Field("useMaxRotation", &HomingProjectileMover::useMaxRotation)
        .Field("maxRotation", &HomingProjectileMover::maxRotation);
}

}  // namespace Quor::Combat
