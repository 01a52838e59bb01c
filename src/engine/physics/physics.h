#pragma once
// Physics: the one physics world game code reaches, with the scene queries
// as the game calls them. Hits and overlaps report Collider components
// (engine code that adds colliders to the world without a component gets
// hits with a null collider, and overlaps leave those out).
//
// The first use of Physics (or of a collider or rigidbody) installs it: the
// world then steps once per fixed step, after the components' FixedUpdate,
// and forgets everything left over from a scene when that scene unloads.
// The application may call Install() at start-up to do this up front.
// Transforms moved since the last step are synced to the world before each
// step and query (SyncTransforms does it on demand). Runtime::Reset drops
// loose colliders and bodies and puts the settings back as they start.

#include "engine/physics/physics_types.h"

#include <span>

namespace Engine {

class PhysicsWorld;

class Physics {
public:
    // The world behind the components, for engine code and tests; installs Physics first.
    static PhysicsWorld& GetWorld();
    // Hooks the world into the frame loop, the scene loads and Runtime::Reset; harmless twice.
    static void Install();
    // One simulation step, then the contact callbacks; a step that is not positive is logged and skipped.
    static void Step(float fixedDeltaTime);
    // Removes what the world holds besides the registered components (the
    // scene-unload hook calls it, after the scene's objects are gone).
    static void ClearScene();
    // Syncs every moved transform and changed layer to the world now.
    static void SyncTransforms();

    // Queries, as PhysicsWorld's: directions need not be unit length, a zero
    // direction or a negative distance finds nothing, and a default filter
    // takes every layer but IgnoreRaycast for casts and every layer for
    // overlaps. The *All forms fill the caller's buffer nearest first and
    // return how many they wrote.

    // The nearest collider along the ray into `hit`; false when none is within maxDistance.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                        QueryFilter filter = {});
    // Every collider along the ray, one hit each; 0 when none.
    static int RaycastAll(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                          float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // The first collider a swept sphere meets into `hit`; false when none.
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // Every collider a swept sphere meets; 0 when none.
    static int SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                             float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // The first collider a swept box meets into `hit`; false when none.
    static bool BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, RaycastHit& hit,
                        glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                        float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // Every collider a swept box meets; 0 when none.
    static int BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, std::span<RaycastHit> results,
                          glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                          float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // The first collider a swept capsule meets into `hit` (point1, point2:
    // centres of its end spheres); false when none.
    static bool CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit& hit,
                            float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // Every collider a swept capsule meets; 0 when none.
    static int CapsuleCastAll(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                              std::span<RaycastHit> results, float maxDistance = kInfiniteDistance,
                              QueryFilter filter = {});
    // The collider components touching the sphere, as many as fit; 0 when none.
    static int OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, QueryFilter filter = {});
    // The collider components touching the box, as many as fit; 0 when none.
    static int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                          glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), QueryFilter filter = {});

    // Lets two layers pass through each other (or collide again); layers outside 0..31 are logged and ignored.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // Whether the two layers pass through each other; true for a layer outside 0..31.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Sets the gravity of every body that uses it.
    static void SetGravity(glm::vec3 gravity);
    // The gravity bodies fall with (0, -9.81, 0 at first).
    static glm::vec3 Gravity();
    // Whether queries whose filter says UseGlobal report triggers (true at first).
    static void SetQueriesHitTriggers(bool value);
    // The rule SetQueriesHitTriggers set.
    static bool QueriesHitTriggers();
};

}  // namespace Engine
