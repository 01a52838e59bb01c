#pragma once
// The physics world: rigid bodies and colliders on Bullet, the layer collision
// matrix, scene queries and contact notifications. Works on plain ids; the
// collider and rigidbody components drive it through Engine::Physics.
//
// Casts of spheres, boxes, capsules and rays against spheres, boxes and
// capsules are answered in closed form, culled through Bullet's broadphase
// tree; meshes and anything else go through Bullet's generic sweep.

#include "engine/physics/physics_types.h"

#include <functional>
#include <memory>
#include <span>

namespace Engine {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Colliders. `pose` is the pose of the collider's object; the shape sits
    // at desc.center in that object's space.
    ColliderId AddCollider(const ColliderDesc& desc, const Pose& pose, Collider* owner = nullptr);
    // Ends the collider's contacts (their exit events are delivered at once).
    void RemoveCollider(ColliderId id);
    void UpdateCollider(ColliderId id, const ColliderDesc& desc);
    void SetColliderPose(ColliderId id, const Pose& pose);
    void SetColliderLayer(ColliderId id, int layer);
    bool IsValid(ColliderId id) const;
    Collider* Owner(ColliderId id) const;
    const ColliderDesc* Desc(ColliderId id) const;
    BodyId AttachedBody(ColliderId id) const;

    // Bodies. A collider attached to a body moves with it; `localPose` is the
    // collider object's pose in the body's space.
    BodyId AddBody(const BodyDesc& desc, const Pose& pose, Rigidbody* owner = nullptr);
    void RemoveBody(BodyId id);
    void AttachCollider(ColliderId collider, BodyId body, const Pose& localPose);
    void DetachCollider(ColliderId collider);
    // Moves an attached collider within its body; its contacts carry on.
    void SetAttachedPose(ColliderId collider, const Pose& localPose);
    bool IsBodyValid(BodyId id) const;
    Rigidbody* BodyOwner(BodyId id) const;
    const BodyDesc* GetBodyDesc(BodyId id) const;
    void SetBodyDesc(BodyId id, const BodyDesc& desc);
    Pose BodyPose(BodyId id) const;
    void SetBodyPose(BodyId id, const Pose& pose);  // teleports
    // Kinematic moves reach the target during the next step, pushing
    // dynamic bodies on the way; dynamic bodies are placed there before it.
    void MovePosition(BodyId id, glm::vec3 position);
    void MoveRotation(BodyId id, glm::quat rotation);
    glm::vec3 Velocity(BodyId id) const;
    void SetVelocity(BodyId id, glm::vec3 velocity);
    glm::vec3 AngularVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, glm::vec3 velocity);
    void AddForce(BodyId id, glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId id, glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void Sleep(BodyId id);
    void WakeUp(BodyId id);
    bool IsSleeping(BodyId id) const;

    // Layers and settings.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void SetGravity(glm::vec3 gravity);
    glm::vec3 Gravity() const;
    void SetQueriesHitTriggers(bool value);
    bool QueriesHitTriggers() const;
    // Closed-form casts on (default) or everything through Bullet's generic
    // sweep, to compare the two.
    void SetAnalyticCasts(bool enabled);

    // One fixed step; contact events are delivered after it.
    void Step(float fixedDeltaTime);
    // Removes every body and collider, without events (scene unload).
    void Clear();
    std::size_t ColliderCount() const;
    std::size_t BodyCount() const;

    void SetContactListener(std::function<void(const ContactEvent&)> listener);
    // beforeStep runs before every step and query (transforms → bodies),
    // afterStep after the simulation, before contacts are delivered.
    void SetSyncHooks(std::function<void()> beforeStepOrQuery, std::function<void()> afterStep);

    // Queries. Directions need not be unit length. The *All forms fill the
    // caller's buffer nearest first and return how many they wrote.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                 int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int RaycastAll(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                   float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                    float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                      float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, RaycastHit& hit,
                 glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), float maxDistance = kInfiniteDistance,
                 int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, std::span<RaycastHit> results,
                   glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), float maxDistance = kInfiniteDistance,
                   int layerMask = kDefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // point1, point2: centres of the capsule's two end spheres.
    bool CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit& hit,
                     float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int CapsuleCastAll(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                       std::span<RaycastHit> results, float maxDistance = kInfiniteDistance,
                       int layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int OverlapSphere(glm::vec3 center, float radius, std::span<ColliderId> results, int layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, std::span<ColliderId> results,
                   glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), int layerMask = kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The point of the collider nearest to `point` (the point itself when it
    // lies inside). Meshes have no inside and answer with the point.
    glm::vec3 ClosestPoint(ColliderId id, glm::vec3 point);

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine
