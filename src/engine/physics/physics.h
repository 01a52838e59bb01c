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
// step and query (SyncTransforms does it on demand).

#include "engine/physics/physics_types.h"

#include <span>

namespace Engine {

class PhysicsWorld;

class Physics {
public:
    static PhysicsWorld& GetWorld();
    // Hooks the world into the frame loop and the scene loads; harmless twice.
    static void Install();
    // One simulation step, then the contact callbacks.
    static void Step(float fixedDeltaTime);
    // Removes what the world holds besides the registered components (the
    // scene-unload hook calls it, after the scene's objects are gone).
    static void ClearScene();
    static void SyncTransforms();

    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The *All forms fill the caller's buffer nearest first and return how many they wrote.
    static int RaycastAll(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                          float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                             float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, RaycastHit& hit,
                        glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                        float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, std::span<RaycastHit> results,
                          glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                          float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // point1, point2: centres of the capsule's two end spheres.
    static bool CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit& hit,
                            float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int CapsuleCastAll(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                              std::span<RaycastHit> results, float maxDistance = kInfiniteDistance,
                              int layerMask = kDefaultRaycastLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching the sphere or box, into the caller's buffer; returns how many.
    static int OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, int layerMask = kAllLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                          glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), int layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void SetGravity(glm::vec3 gravity);
    static glm::vec3 Gravity();
    // Whether queries asked with QueryTriggerInteraction::UseGlobal report triggers.
    static void SetQueriesHitTriggers(bool value);
    static bool QueriesHitTriggers();
};

}  // namespace Engine
