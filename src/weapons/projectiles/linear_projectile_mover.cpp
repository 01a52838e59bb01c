/*
 * Advances a shot in a straight line: StepAlong works out the step, runs the hit check over it and
 * then moves the body. The ranged variant remembers its start and raises doneMoving, which the
 * projectile reads after each move to stop the shot.
 */
#include "weapons/projectiles/linear_projectile_mover.h"

#include "engine/content/type_builder.h"
#include "engine/object/transform.h"
#include "weapons/projectiles/projectile.h"

#include <glm/geometric.hpp>

namespace Quor::Combat {

void LinearProjectileMover::MoveUpdate() {
    pos = GetTransform().Position();
    StepAlong(GetTransform().Forward());
}

void LinearProjectileMover::StepAlong(glm::vec3 direction) {
    forward = direction;
    const Projectile* shot = projectile.Get();
    moveDistance = StepLength() * (shot ? shot->Speed() : 0.0f);
    moveVector = forward * moveDistance;
    CheckHits(moveDistance, forward);
    pos += moveVector;
    MoveTo(pos);
}

void LinearProjectileMover::Describe(Engine::Content::TypeBuilder<LinearProjectileMover>&) {}

void LimitedRangeLinearProjectileMover::Init(Projectile& shot, int layers) {
    LinearProjectileMover::Init(shot, layers);
    // A reused mover may still be marked done from its last flight.
    doneMoving = false;
    startPos = GetTransform().Position();
}

void LimitedRangeLinearProjectileMover::MoveUpdate() {
    if (doneMoving) return;
    LinearProjectileMover::MoveUpdate();
    const Projectile* shot = projectile.Get();
    // Tested after the step, so the shot can end up to one step beyond its range: at range 10, a
    // step from 9.9 to 10.3 is still flown.
    if (shot && glm::distance(startPos, pos) > shot->Range()) doneMoving = true;
}

void LimitedRangeLinearProjectileMover::Describe(Engine::Content::TypeBuilder<LimitedRangeLinearProjectileMover>&) {}

}  // namespace Quor::Combat
