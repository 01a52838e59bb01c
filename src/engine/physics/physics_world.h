#pragma once
// The physics world: rigid bodies and colliders on Bullet, the layer collision
// matrix, scene queries and contact notifications. Works on generational ids
// (physics_types.h) that read as gone once their collider or body is; the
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

    // Colliders. Every call taking an id does nothing (or answers as for no
    // collider) when the id is stale: removed, cleared or never handed out.

    // Adds a static collider; `pose` is its object's pose, the shape sits at
    // desc.center in that object's space. A layer outside 0..31 is logged and
    // replaced by 0; a mesh without valid triangles is logged and hits nothing.
    ColliderId AddCollider(const ColliderDesc& desc, const Pose& pose, Collider* owner = nullptr);
    // Removes the collider, delivering the exits of its contacts at once; a stale id does nothing.
    void RemoveCollider(ColliderId id);
    // Rebuilds the collider's shape from `desc`, keeping its id and body; a stale id does nothing.
    void UpdateCollider(ColliderId id, const ColliderDesc& desc);
    // Moves a collider that has no body (its object's pose); does nothing for an attached or stale one.
    void SetColliderPose(ColliderId id, const Pose& pose);
    // Moves the collider to another layer; a layer outside 0..31 or a stale id does nothing.
    void SetColliderLayer(ColliderId id, int layer);
    // Whether the id names a collider in the world; false once it is removed.
    bool IsValid(ColliderId id) const;
    // The component the collider was added for; nullptr for none or a stale id.
    Collider* Owner(ColliderId id) const;
    // The collider's current description; nullptr for a stale id.
    const ColliderDesc* Desc(ColliderId id) const;
    // The body the collider moves with; kNoBody for a static collider or a stale id.
    BodyId AttachedBody(ColliderId id) const;

    // Bodies. As for colliders, a stale body id does nothing or answers as for
    // no body (zero velocities, an identity pose, not sleeping).

    // Adds a body with no shape yet at `pose`; colliders attached to it give it one.
    BodyId AddBody(const BodyDesc& desc, const Pose& pose, Rigidbody* owner = nullptr);
    // Removes the body; its colliders stay as static colliders where it left them. A stale id does nothing.
    void RemoveBody(BodyId id);
    // Makes the collider move with the body, `localPose` being the collider
    // object's pose in the body's space; a solid mesh is logged and stays
    // static, a stale id on either side does nothing.
    void AttachCollider(ColliderId collider, BodyId body, const Pose& localPose);
    // Leaves the collider static where its body holds it now; does nothing if it has no body.
    void DetachCollider(ColliderId collider);
    // Moves an attached collider within its body, keeping its contacts; does nothing if it has no body.
    void SetAttachedPose(ColliderId collider, const Pose& localPose);
    // Whether the id names a body in the world; false once it is removed.
    bool IsBodyValid(BodyId id) const;
    // The component the body was added for; nullptr for none or a stale id.
    Rigidbody* BodyOwner(BodyId id) const;
    // The body's current settings; nullptr for a stale id.
    const BodyDesc* GetBodyDesc(BodyId id) const;
    // Applies new settings (mass, kinematic, gravity, drag, constraints); a
    // switch between kinematic and dynamic stops the body. A stale id does nothing.
    void SetBodyDesc(BodyId id, const BodyDesc& desc);
    // The body's pose in the simulation; an identity pose for a stale id.
    Pose BodyPose(BodyId id) const;
    // Teleports the body and what rides on it, dropping pending moves; a stale id does nothing.
    void SetBodyPose(BodyId id, const Pose& pose);
    // A kinematic body reaches the target during the next step, pushing
    // dynamic bodies on the way; a dynamic one is placed there before it.
    void MovePosition(BodyId id, glm::vec3 position);
    // As MovePosition, for the rotation.
    void MoveRotation(BodyId id, glm::quat rotation);
    // The body's linear velocity; zero for a stale id.
    glm::vec3 Velocity(BodyId id) const;
    // Sets a dynamic body's linear velocity and wakes it; a kinematic body or a stale id ignores it.
    void SetVelocity(BodyId id, glm::vec3 velocity);
    // The body's angular velocity (radians per second); zero for a stale id.
    glm::vec3 AngularVelocity(BodyId id) const;
    // Sets a dynamic body's angular velocity and wakes it; a kinematic body or a stale id ignores it.
    void SetAngularVelocity(BodyId id, glm::vec3 velocity);
    // Pushes a dynamic body through its centre, less the frozen axes; a kinematic body or a stale id ignores it.
    void AddForce(BodyId id, glm::vec3 force, ForceMode mode = ForceMode::Force);
    // Turns a dynamic body, less the frozen axes; a kinematic body or a stale id ignores it.
    void AddTorque(BodyId id, glm::vec3 torque, ForceMode mode = ForceMode::Force);
    // Stops the body and puts it to sleep; a kinematic or never-sleeping body ignores it.
    void Sleep(BodyId id);
    // Wakes the body up; a stale id does nothing.
    void WakeUp(BodyId id);
    // Whether the body sleeps; false for a stale id.
    bool IsSleeping(BodyId id) const;

    // Layers and settings.

    // Lets two layers' colliders pass through each other (or collide again);
    // layers outside 0..31 are logged and ignored.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // Whether the two layers pass through each other; true for a layer outside 0..31.
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Sets the gravity of every body that uses it.
    void SetGravity(glm::vec3 gravity);
    // The gravity bodies fall with (0, -9.81, 0 at first).
    glm::vec3 Gravity() const;
    // Whether queries whose filter says UseGlobal report triggers (true at first).
    void SetQueriesHitTriggers(bool value);
    // The rule SetQueriesHitTriggers set.
    bool QueriesHitTriggers() const;
    // Closed-form casts on (default) or everything through Bullet's generic
    // sweep, to compare the two.
    void SetAnalyticCasts(bool enabled);
    // Whether casts take the closed form (true at first).
    bool AnalyticCasts() const;
    // Puts gravity, the layer matrix, the trigger rule and analytic casts back as they start.
    void ResetSettings();

    // One fixed step, then the contact events; a step that is not positive is logged and skipped.
    void Step(float fixedDeltaTime);
    // Removes every body and collider without events (scene unload); every id handed out turns stale.
    void Clear();
    // Number of colliders in the world.
    std::size_t ColliderCount() const;
    // Number of bodies in the world.
    std::size_t BodyCount() const;
    // The bodies the last step may have moved: the kinematic ones it carried
    // to a MovePosition or MoveRotation target and the dynamic ones awake
    // after it. Any other body is where it was before the step. Valid until
    // the next step; an id may have gone stale since.
    std::span<const BodyId> BodiesMovedByStep() const;

    // Receives every contact event (after a step, or at once when a removal ends a contact).
    void SetContactListener(std::function<void(const ContactEvent&)> listener);
    // beforeStepOrQuery runs before every step and query (transforms → bodies),
    // afterStep after the simulation, before contacts are delivered.
    void SetSyncHooks(std::function<void()> beforeStepOrQuery, std::function<void()> afterStep);

    // Queries. Directions need not be unit length; a zero or non-finite
    // direction or a negative distance finds nothing. A cast ignores the
    // colliders it starts inside. `filter` picks layers and triggers (a
    // default one: every layer but IgnoreRaycast for casts, every layer for
    // overlaps). The *All forms fill the caller's buffer nearest first and
    // return how many they wrote.

    // The nearest collider along the ray into `hit`; false when none is within maxDistance.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                 QueryFilter filter = {});
    // Every collider along the ray, one hit each; 0 when none.
    int RaycastAll(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                   float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // The first collider a swept sphere meets into `hit`; false when none.
    bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                    float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // Every collider a swept sphere meets; 0 when none.
    int SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                      float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // The first collider a swept box meets into `hit`; false when none.
    bool BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, RaycastHit& hit,
                 glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), float maxDistance = kInfiniteDistance,
                 QueryFilter filter = {});
    // Every collider a swept box meets; 0 when none.
    int BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, std::span<RaycastHit> results,
                   glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), float maxDistance = kInfiniteDistance,
                   QueryFilter filter = {});
    // The first collider a swept capsule meets into `hit` (point1, point2:
    // centres of its end spheres); false when none.
    bool CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit& hit,
                     float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // Every collider a swept capsule meets; 0 when none.
    int CapsuleCastAll(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                       std::span<RaycastHit> results, float maxDistance = kInfiniteDistance, QueryFilter filter = {});
    // The colliders touching the sphere, as many as fit; 0 when none.
    int OverlapSphere(glm::vec3 center, float radius, std::span<ColliderId> results, QueryFilter filter = {});
    // The colliders touching the box, as many as fit; 0 when none.
    int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, std::span<ColliderId> results,
                   glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), QueryFilter filter = {});
    // The point of the collider nearest to `point` (the point itself when it
    // lies inside); a mesh (logged) or a stale id answers with the point.
    glm::vec3 ClosestPoint(ColliderId id, glm::vec3 point);

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine
