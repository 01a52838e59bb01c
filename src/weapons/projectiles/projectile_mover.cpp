/*
 * Common groundwork for movers: ties a mover to its shot, catches a collider the shot already
 * touches at launch, and supplies the casting and moving steps that derived movers build on. Init
 * has to run first, because it fills the references, the mask and the detector list that the other
 * methods read. The launch check reports straight to the shot, while CheckHits goes through the
 * detectors.
 */
#include "weapons/projectiles/projectile_mover.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/projectiles/projectile_hit_detector.h"

#include <glm/geometric.hpp>

namespace Quor::Combat {

glm::vec3 SafeNormalize(glm::vec3 v) {
    const float length = glm::length(v);
    // Dividing by a length near zero would give NaN or huge values; (3, 0, 4) has length 5 and
    // becomes (0.6, 0, 0.8).
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

float ProjectileMover::StepLength() { return static_cast<float>(Engine::Time::FixedDeltaTime()); }

void ProjectileMover::Init(Projectile& shot, int layers) {
    projectile = shot;
    ignoreLayers = layers;
    physicsBody = GetComponent<Engine::Rigidbody>();
    // The lookup is skipped once the list has entries, so a second Init reuses it and misses
    // detectors added in between.
    if (hitDetectors.empty()) {
        std::vector<ProjectileHitDetector*> found;
        GetGameObject().GetComponents<ProjectileHitDetector>(found);
        hitDetectors.reserve(found.size());
        for (ProjectileHitDetector* detector : found) hitDetectors.emplace_back(detector);
    }
    for (const auto& detector : hitDetectors)
        if (ProjectileHitDetector* live = detector.Get()) live->Init(shot);
    // Comes last because it reads the shot and mask set above and may report a hit at once.
    DetectInsideCollider();
}

void ProjectileMover::CheckHits(float moveDistance, glm::vec3 moveDirection) {
    for (const auto& detector : hitDetectors)
        if (ProjectileHitDetector* live = detector.Get()) live->CheckHit(moveDistance, moveDirection, ignoreLayers);
}

void ProjectileMover::DetectInsideCollider() {
    Projectile* shot = projectile.Get();
    if (!shot) return;
    const float step = StepLength() * shot->Speed();
    const Engine::Transform& trans = GetTransform();
    const glm::vec3 position = trans.Position();
    const glm::vec3 forward = trans.Forward();
    Engine::RaycastHit hit;
    // At speed 20 and a 0.02 s step, the ray starts 0.4 behind the shot and is 0.5 long, so it
    // ends 0.1 ahead of it.
    if (!Engine::Physics::Raycast(position - forward * step, forward, hit, step + 0.1f,
                                  {.layerMask = ignoreLayers, .triggers = Engine::QueryTriggerInteraction::Ignore}))
        return;
    // Matters for fast shots: with a step of 2, a surface 1.5 behind the shot is on the ray but
    // too far away to count.
    if (glm::distance(hit.point, position) >= 1.0f) return;
    shot->OnProjectileHit({hit.collider, hit.point, hit.normal, step, false});
}

void ProjectileMover::MoveTo(glm::vec3 position) {
    // The body follows its transform at once; casts of the same step see the new place.
    GetTransform().SetPosition(position);
    if (Engine::Rigidbody* body = physicsBody.Get(); body && body->Enabled()) body->MovePosition(position);
}

}  // namespace Quor::Combat
