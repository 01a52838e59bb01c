/*
 * Flies a shot along a tweened curve and ends it with a ground hit. Init scatters the end point,
 * picks a bend point and starts the tween, which from then on moves the transform; MoveUpdate only
 * probes for hits ahead. HitGround reports the landing, from the tween's completion or straight
 * from Init when there is no path to fly.
 */
#include "weapons/projectiles/curved_projectile_mover.h"

#include "core/quor_math.h"
#include "engine/content/type_builder.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "weapons/projectiles/projectile.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Quor::Combat {

namespace {

// Path samples per span, and how far ahead the shot faces, in physics steps of flight.
constexpr int kPathResolution = 5;
constexpr float kLookAheadSteps = 1.0f;

// A point uniformly inside the unit circle.
glm::vec2 InsideUnitCircle() {
    const float angle = Engine::Random::Range(0.0f, 6.2831853f);
    const float radius = std::sqrt(Engine::Random::Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

void CurvedProjectileMover::Init(Projectile& shot, int layers) {
    // A path left from an earlier flight has to stop first, or two tweens would move the same
    // object.
    Engine::Tweens::Kill(pathTween);
    ProjectileMover::Init(shot, layers);
    Engine::Transform& trans = GetTransform();
    const glm::vec3 startPos = trans.Position();
    const Engine::Transform* target = shot.Target();
    if (!target) {
        targetPos = startPos;
        HitGround();
        return;
    }
    const glm::vec2 scatter = InsideUnitCircle() * maxOffsetFromTarget;
    targetPos = target->Position() + glm::vec3(scatter.x, 0.0f, scatter.y);
    const glm::vec3 toTarget = SafeNormalize(targetPos - startPos);
    // When start and end coincide there is no direction to face, and the present rotation stays.
    if (glm::length(toTarget) > 0.0f) trans.LookAt(startPos + toTarget, glm::vec3(0.0f, 1.0f, 0.0f));

    // The second draw is never negative, so the bend goes sideways or upwards but not below the
    // line of flight.
    const float a = Engine::Random::Range(-1.0f, 1.0f);
    const float b = Engine::Random::Range(0.0f, 1.0f);
    const float sideLength = std::sqrt(a * a + b * b);
    const float side = sideLength > 0.0f ? a / sideLength : 0.0f;
    const float up = sideLength > 0.0f ? b / sideLength : 0.0f;
    const float dist = glm::distance(startPos, targetPos);
    // The limit grows with the rounded distance: 10.3 units at 0.35 per unit allow a bend of up to
    // 3.5, while 0.3 units round to 0 and give a straight path.
    const float out = Engine::Random::Range(0.0f, maxOutDistancePerUnit * Utils::QuorMath::Round(dist));
    // Right and Up are read after LookAt, which makes the bend lie across the line of flight.
    bendPoint = startPos + (targetPos - startPos) * peakTiming + trans.Right() * out * side +
                trans.Up() * out * up;
    duration = shot.Speed() > 0.0f ? dist / shot.Speed() : 0.0f;
    // Written as a negation so that NaN is caught as well. A shot without speed, or one already at
    // its end point, lands at once.
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        trans.SetPosition(targetPos);
        HitGround();
        return;
    }
    pathTween = Engine::Tweens::Path(GetGameObject(), {bendPoint, targetPos}, duration,
                                     {.ease = pathEase,
                                      .resolution = kPathResolution,
                                      .lookAhead = kLookAheadSteps * StepLength(),
                                      .onComplete = [this] { HitGround(); }});
}

void CurvedProjectileMover::OnDisable() { Engine::Tweens::Kill(pathTween); }

void CurvedProjectileMover::MoveUpdate() {
    // The tween moves the shot; the detectors look along the coming step.
    if (Projectile* shot = projectile.Get())
        CheckHits(shot->Speed() * StepLength(), SafeNormalize(targetPos - GetTransform().Position()));
}

void CurvedProjectileMover::HitGround() {
    if (Projectile* shot = projectile.Get())
        shot->OnProjectileHit({nullptr, GetTransform().Position(), glm::vec3(0.0f), 0.0f, true});
}

void CurvedProjectileMover::Describe(Engine::Content::TypeBuilder<CurvedProjectileMover>& type) {
    type.Field("peakTiming", &CurvedProjectileMover::peakTiming)
        .Field("maxOffsetFromTarget", &CurvedProjectileMover::maxOffsetFromTarget)
        .Field("maxOutDistancePerUnit", &CurvedProjectileMover::maxOutDistancePerUnit)
        .Field("pathEase", &CurvedProjectileMover::pathEase);
}

}  // namespace Quor::Combat
