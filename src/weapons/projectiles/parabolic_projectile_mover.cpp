/*
 * Flies a shot along an arc that is solved once at launch and then integrated step by step. Init
 * copies the shot's range, aim point and speed, may lease a ground marker, and has
 * CreateTrajectory derive the launch velocity and a gravity of the arc's own. MoveUpdate applies
 * that gravity, moves the body and checks for hits. The marker belongs to the mover until
 * ReturnMarker gives it back.
 */
#include "weapons/projectiles/parabolic_projectile_mover.h"

#include "core/i_poolable_object.h"
#include "core/pool_manager.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "weapons/projectiles/projectile.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Quor::Combat {

void ParabolicProjectileMover::SetShowHitLocation(bool value, Engine::TemplateRef marker) {
    showHitLocation = value;
    hitLocationMarker = std::move(marker);
}

// Keeps the stored position, the transform and an enabled physics body together; MoveUpdate
// integrates from the stored one.
void ParabolicProjectileMover::SetPosition(glm::vec3 value) {
    position = value;
    GetTransform().SetPosition(value);
    if (Engine::Rigidbody* body = physicsBody.Get(); body && body->Enabled()) body->MovePosition(value);
}

void ParabolicProjectileMover::Init(Projectile& shot, int layers) {
    ProjectileMover::Init(shot, layers);
    SetPosition(GetTransform().Position());
    range = shot.Range();
    target = shot.TargetInitPosition();
    speed = shot.Speed();
    if (showHitLocation && hitLocationMarker) {
        // Gives back a marker left from an earlier flight before its handle is overwritten.
        ReturnMarker();
        hitMarker = &Utils::PoolManager::Instance().LeasePooledObj(hitLocationMarker, target);
    }
    if (!CreateTrajectory()) {
        // Nothing to fly: land on the aim point now.
        SetPosition(target);
        shot.OnProjectileHit({nullptr, target, glm::vec3(0.0f), 0.0f, true});
    }
}

bool ParabolicProjectileMover::CreateTrajectory() {
    dirToTarget = target - position;
    dirToTarget.y = 0.0f;
    float h = glm::length(dirToTarget);
    if (h > range) {
        dirToTarget = SafeNormalize(dirToTarget) * range;
        h = range;
    }
    flightTime = speed > 0.0f ? h / speed : 0.0f;
    // Written as a negated test so that NaN also counts as no flight.
    if (!(flightTime > 0.0f) || !std::isfinite(flightTime)) {
        velocity = glm::vec3(0.0f);
        return false;
    }
    const glm::vec3 horizontal = SafeNormalize(dirToTarget) * speed;
    const float y0 = position.y;
    const float yT = target.y;
    // Gravity and launch speed solve y0 + velY*t - gravity*t*t/2 for height 5 at half time and yT
    // at the end. From y0 = 1 to yT = 0 in 1 s, gravity is 36 and velY 17: 1 + 8.5 - 4.5 = 5, then
    // 1 + 17 - 18 = 0. If the two heights add up to more than 10, gravity is negative and the path
    // curves upward.
    gravity = -4.0f * (y0 - 10.0f + yT) / (flightTime * flightTime);
    velY = -(yT + 3.0f * y0 - 20.0f) / flightTime;
    velocity = {horizontal.x, velY, horizontal.z};
    return true;
}

void ParabolicProjectileMover::MoveUpdate() {
    const float step = StepLength();
    velY -= gravity * step;
    velocity.y = velY;
    moveDistance = glm::length(velocity * step);
    SetPosition(position + velocity * step);
    CheckHits(moveDistance, SafeNormalize(velocity));
}

void ParabolicProjectileMover::OnDisable() { ReturnMarker(); }

void ParabolicProjectileMover::ReturnMarker() {
    Engine::GameObject* marker = hitMarker.Get();
    // The handle is dropped first, so a second call finds nothing to return.
    hitMarker.Reset();
    if (!marker || !marker->ActiveSelf()) return;
    if (auto* poolable = marker->GetComponent<Utils::IPoolableObject>()) poolable->ReturnPoolableObject();
    else Utils::PoolManager::Instance().ReturnLeasedObj(*marker);
}

void ParabolicProjectileMover::Describe(Engine::Content::TypeBuilder<ParabolicProjectileMover>& type) {
    type.Field("showHitLocation", &ParabolicProjectileMover::showHitLocation)
        .Field("hitLocationMarker", &ParabolicProjectileMover::hitLocationMarker);
}

}  // namespace Quor::Combat
