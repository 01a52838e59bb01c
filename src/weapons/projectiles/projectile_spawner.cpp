/*
 * Turns a shot layout into placed projectiles leased from the pool. Spawn builds one facing from
 * the aim direction, then gives each slot its own yaw and offsets relative to it. The shots are
 * only positioned here; initialising them is left to the caller.
 */
#include "weapons/projectiles/projectile_spawner.h"

#include "core/pool_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "weapons/projectiles/projectile.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::Combat {

namespace {

constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr float kSpawnHeight = 0.5f;

glm::quat FacingRotation(glm::vec3 forward) {
    const float length = glm::length(forward);
    // A zero direction cannot be normalised, so the shots keep the identity rotation, which faces
    // +Z.
    if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 direction = forward / length;
    // Straight up or down has no yaw to keep: any up that is not parallel will do.
    const glm::vec3 up = std::abs(glm::dot(direction, kUp)) > 0.9999f ? glm::vec3(0.0f, 0.0f, 1.0f) : kUp;
    return glm::quatLookAtLH(direction, up);
}

// An empty or reversed range yields min without drawing a random number, so a slot with equal
// angles is exact.
float Draw(float min, float max) { return min < max ? Engine::Random::Range(min, max) : min; }

}  // namespace

void ProjectileSpawner::Spawn(glm::vec3 spawnPoint, glm::vec3 forwardDirection, std::vector<Projectile*>& out) {
    // Cleared before the template check, so a spawner without a template leaves no shots from an
    // earlier call in the list.
    out.clear();
    if (!projectilePrefab) return;
    const glm::quat facing = FacingRotation(forwardDirection);
    auto& pool = Utils::PoolManager::Instance();
    for (const auto& [sectorType, slots] : ShotsBySector()) {
        for (const ProjectileSpawnData& slot : slots) {
            Engine::GameObject& object = pool.LeasePooledObj(projectilePrefab);
            auto* projectile = object.GetComponent<Projectile>();
            if (!projectile) {
                // The lease must be given back here, since the object never reaches the caller
                // through the list.
                pool.ReturnLeasedObj(object);
                continue;
            }
            const float yaw = glm::radians(Draw(slot.minAngle, slot.maxAngle));
            // The yaw is multiplied on the right, so it turns about the facing's own up axis,
            // which is tilted when the aim is.
            const glm::quat rotation = facing * glm::angleAxis(yaw, kUp);
            glm::vec3 position = spawnPoint;
            const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
            if (slot.maxForwardDisplacement > 0.0f)
                position += forward * Draw(-slot.maxForwardDisplacement, slot.maxForwardDisplacement);
            position.y += kSpawnHeight;
            // With the spawn point at the origin, aim +Z, yaw 90 degrees and a horizontal
            // displacement of 0.3, right is -Z and the shot lands at (0, 0.5, -0.3).
            position += (rotation * glm::vec3(1.0f, 0.0f, 0.0f)) * slot.horizontalDisplacement;
            object.GetTransform().SetPositionAndRotation(position, rotation);
            out.push_back(projectile);
        }
    }
}

}  // namespace Quor::Combat
