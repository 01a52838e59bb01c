/*
 * Forwards the static physics calls to one shared bridge and the world it holds. Casts and
 * settings go straight to the world, while stepping, scene clearing and forced syncing go to the
 * bridge, which keeps components and world in step. Overlap queries take a detour: the world
 * writes collider ids into a scratch buffer on the bridge, and these are then turned into
 * component pointers for the caller. No state is kept here.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_bridge.h"
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace Engine {
namespace {

// Get() installs the bridge before returning it, so even a plain setting or query made through
// here hooks physics into the frame loop on first use.
PhysicsWorld& World() { return PhysicsBridge::Get().World(); }

// Owners of the ids the world found; colliders without a component are left out.
int ToColliders(const PhysicsWorld& world, std::span<const ColliderId> ids, std::span<Collider*> results) {
    // Counts owners written, not ids read, so the results have no gaps: three ids whose second has
    // no owner fill results[0] and results[1] and return 2. There is no bounds check, so `results`
    // must be at least as long as `ids`.
    int count = 0;
    for (ColliderId id : ids)
        if (Collider* owner = world.Owner(id)) results[static_cast<std::size_t>(count++)] = owner;
    return count;
}

}  // namespace

PhysicsWorld& Physics::GetWorld() { return World(); }
void Physics::Install() { PhysicsBridge::Get().Install(); }
// The bridge marks itself as stepping, so contact events wait in its queue until the world has
// finished, and callbacks never run in the middle of a step.
void Physics::Step(float fixedDeltaTime) { PhysicsBridge::Get().Step(fixedDeltaTime); }
void Physics::ClearScene() { PhysicsBridge::Get().ClearScene(); }
// Passing true skips the early return for an unchanged frame and compares layers again; the sync
// before an ordinary query does that only once per new frame.
void Physics::SyncTransforms() { PhysicsBridge::Get().SyncBeforeStepOrQuery(true); }

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, QueryFilter filter) {
    return World().Raycast(origin, direction, hit, maxDistance, filter);
}

int Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results, float maxDistance,
                        QueryFilter filter) {
    return World().RaycastAll(origin, direction, results, maxDistance, filter);
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                         QueryFilter filter) {
    return World().SphereCast(origin, radius, direction, hit, maxDistance, filter);
}

int Physics::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                           float maxDistance, QueryFilter filter) {
    return World().SphereCastAll(origin, radius, direction, results, maxDistance, filter);
}

bool Physics::BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, RaycastHit& hit,
                      glm::quat orientation, float maxDistance, QueryFilter filter) {
    return World().BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, filter);
}

int Physics::BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, std::span<RaycastHit> results,
                        glm::quat orientation, float maxDistance, QueryFilter filter) {
    return World().BoxCastAll(center, halfExtents, direction, results, orientation, maxDistance, filter);
}

bool Physics::CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit& hit,
                          float maxDistance, QueryFilter filter) {
    return World().CapsuleCast(point1, point2, radius, direction, hit, maxDistance, filter);
}

int Physics::CapsuleCastAll(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                            std::span<RaycastHit> results, float maxDistance, QueryFilter filter) {
    return World().CapsuleCastAll(point1, point2, radius, direction, results, maxDistance, filter);
}

int Physics::OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, QueryFilter filter) {
    PhysicsBridge& bridge = PhysicsBridge::Get();
    // Matching the caller's size caps the ids found at what `results` can hold, which ToColliders
    // relies on. The buffer is shared with OverlapBox, so its ids last only until the next overlap
    // query.
    bridge.overlapScratch.resize(results.size());
    int found = bridge.world.OverlapSphere(center, radius, bridge.overlapScratch, filter);
    return ToColliders(bridge.world, std::span(bridge.overlapScratch).first(static_cast<std::size_t>(found)), results);
}

int Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results, glm::quat orientation,
                        QueryFilter filter) {
    PhysicsBridge& bridge = PhysicsBridge::Get();
    bridge.overlapScratch.resize(results.size());
    int found = bridge.world.OverlapBox(center, halfExtents, bridge.overlapScratch, orientation, filter);
    return ToColliders(bridge.world, std::span(bridge.overlapScratch).first(static_cast<std::size_t>(found)), results);
}

// No range check happens here; the layers reach the world as given.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return World().GetIgnoreLayerCollision(layerA, layerB); }
void Physics::SetGravity(glm::vec3 gravity) { World().SetGravity(gravity); }
glm::vec3 Physics::Gravity() { return World().Gravity(); }
void Physics::SetQueriesHitTriggers(bool value) { World().SetQueriesHitTriggers(value); }
bool Physics::QueriesHitTriggers() { return World().QueriesHitTriggers(); }

}  // namespace Engine
