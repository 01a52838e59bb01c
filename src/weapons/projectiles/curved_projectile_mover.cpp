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

constexpr float kLookAhead = 1.0f;

float Ease(PathEase ease, float t) {
    switch (ease) {
        case PathEase::InQuad: return t * t;
        case PathEase::OutQuad: return t * (2.0f - t);
        case PathEase::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case PathEase::Linear: break;
    }
    return t;
}

glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// A point uniformly inside the unit circle.
glm::vec2 InsideUnitCircle() {
    const float angle = Engine::Random::Range(0.0f, 6.2831853f);
    const float radius = std::sqrt(Engine::Random::Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

void CurvedProjectileMover::Init(Projectile& shot, int layers) {
    ProjectileMover::Init(shot, layers);
    onPath = false;
    elapsed = 0.0f;
    Engine::Transform& trans = GetTransform();
    startPos = trans.Position();
    const Engine::Transform* target = shot.Target();
    if (!target) {
        targetPos = startPos;
        HitGround();
        return;
    }
    const glm::vec2 scatter = InsideUnitCircle() * maxOffsetFromTarget;
    targetPos = target->Position() + glm::vec3(scatter.x, 0.0f, scatter.y);
    const glm::vec3 toTarget = SafeNormalize(targetPos - startPos);
    if (glm::length(toTarget) > 0.0f) trans.LookAt(startPos + toTarget, glm::vec3(0.0f, 1.0f, 0.0f));

    const float a = Engine::Random::Range(-1.0f, 1.0f);
    const float b = Engine::Random::Range(0.0f, 1.0f);
    const float sideLength = std::sqrt(a * a + b * b);
    const float side = sideLength > 0.0f ? a / sideLength : 0.0f;
    const float up = sideLength > 0.0f ? b / sideLength : 0.0f;
    const float dist = glm::distance(startPos, targetPos);
    const float out = Engine::Random::Range(0.0f, maxOutDistancePerUnit * Utils::QuorMath::Round(dist));
    bendPoint = startPos + (targetPos - startPos) * peakTiming + trans.Right() * out * side +
                trans.Up() * out * up;
    duration = shot.Speed() > 0.0f ? dist / shot.Speed() : 0.0f;
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        trans.SetPosition(targetPos);
        HitGround();
        return;
    }
    onPath = true;
}

glm::vec3 CurvedProjectileMover::PathPoint(float t) const {
    // Two spans, start → bend → target, with mirrored end points.
    const glm::vec3 before = startPos - (bendPoint - startPos);
    const glm::vec3 after = targetPos + (targetPos - bendPoint);
    if (t < 0.5f) return CatmullRom(before, startPos, bendPoint, targetPos, t * 2.0f);
    return CatmullRom(startPos, bendPoint, targetPos, after, std::min((t - 0.5f) * 2.0f, 1.0f));
}

void CurvedProjectileMover::MoveUpdate() {
    Projectile* shot = projectile.Get();
    if (!shot) return;
    const float step = StepLength();
    if (onPath) {
        elapsed += step;
        const float t = std::min(elapsed / duration, 1.0f);
        const glm::vec3 at = PathPoint(Ease(pathEase, t));
        const glm::vec3 ahead = PathPoint(Ease(pathEase, std::min(t + kLookAhead * step / duration, 1.0f)));
        MoveTo(at);
        if (glm::distance(ahead, at) > 1e-5f) GetTransform().LookAt(ahead);
        if (t >= 1.0f) {
            onPath = false;
            HitGround();
            return;
        }
    }
    CheckHits(shot->Speed() * step, SafeNormalize(targetPos - GetTransform().Position()));
}

void CurvedProjectileMover::HitGround() {
    onPath = false;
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
