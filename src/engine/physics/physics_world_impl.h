#pragma once
// Private state of PhysicsWorld; only the physics sources include this.

#include "engine/physics/analytic_sweep.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <memory>
#include <vector>

namespace Engine {

inline btVector3 ToBullet(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBullet(glm::quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline Pose ToPose(const btTransform& t) { return Pose{ToGlm(t.getOrigin()), ToGlm(t.getRotation())}; }

// How a Bullet object takes part in the simulation.
enum class ObjectKind { Static, Kinematic, Dynamic };

// Stored in every Bullet object's user pointer.
struct ObjectInfo {
    ObjectKind kind = ObjectKind::Static;
    bool isTrigger = false;
    int layer = 0;
    ColliderId collider = kNoId;  // standalone collider objects
    BodyId body = kNoId;
};

// Hands kinematic targets to Bullet, which derives the body's velocity from them.
class BodyMotionState : public btMotionState {
public:
    explicit BodyMotionState(const btTransform& start) : transform(start) {}
    void getWorldTransform(btTransform& out) const override { out = transform; }
    void setWorldTransform(const btTransform& in) override { transform = in; }
    btTransform transform;
};

struct ColliderRecord {
    bool alive = false;
    ColliderId id = kNoId;
    ColliderDesc desc;
    Pose pose;       // the collider object's world pose (standalone colliders)
    Pose localPose;  // the collider object's pose in its body's space
    Collider* owner = nullptr;
    BodyId body = kNoId;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    // Own Bullet object: colliders without a body, and triggers riding on one.
    std::unique_ptr<btCollisionObject> object;
    ObjectInfo info;
};

struct BodyRecord {
    bool alive = false;
    BodyId id = kNoId;
    BodyDesc desc;
    Rigidbody* owner = nullptr;
    std::unique_ptr<BodyMotionState> motion;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderId> colliders;
    ObjectInfo info;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    glm::vec3 movePosition{0.0f};
    glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float dampingStep = 0.0f;  // the step the damping was converted for
    glm::vec3 velocityBeforeStep{0.0f};  // reported as the contact's relative velocity
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Bullet pieces, in construction order.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;

    // Deques: Bullet holds pointers into the records, which must not move.
    std::deque<ColliderRecord> colliders;
    std::vector<ColliderId> freeColliders;
    std::deque<BodyRecord> bodies;
    std::vector<BodyId> freeBodies;

    LayerMatrix layers;
    ContactTracker contacts;
    std::vector<ContactEvent> pendingEvents;
    std::function<void(const ContactEvent&)> listener;
    std::function<void()> beforeHook;
    std::function<void()> afterHook;
    bool queriesHitTriggers = true;
    bool analyticCasts = true;
    bool inHook = false;

    ColliderRecord* FindCollider(ColliderId id);
    const ColliderRecord* FindCollider(ColliderId id) const;
    BodyRecord* FindBody(BodyId id);
    const BodyRecord* FindBody(BodyId id) const;

    void BuildShape(ColliderRecord& record);
    void AddStandaloneObject(ColliderRecord& record);
    void RemoveStandaloneObject(ColliderRecord& record);
    void RebuildBodyShape(BodyRecord& body);
    void RefreshRiders(BodyRecord& body);
    btTransform ColliderWorldTransform(const ColliderRecord& record) const;
    btTransform ShapeOffset(const ColliderRecord& record) const;
    void ApplyBodyDesc(BodyRecord& body);
    void ApplyPendingMoves();
    void GatherContacts();
    glm::vec3 ApproachVelocity(const btCollisionObject* object) const;
    void DeliverPending();
    void EndContactsOf(ColliderId id);
    void RunBeforeHook();
    ColliderId ResolveCollider(const btCollisionObject* object, int childIndex) const;
    // Whether a query with this mask and trigger rule may report the collider.
    bool Accepts(const ColliderRecord& record, int layerMask, bool includeTriggers) const;
};

// Converts a Bullet primitive shape placed at `transform`; false for others.
bool ToPrimitive(const btCollisionShape& shape, const btTransform& transform, PhysicsGeometry::Primitive& out);

}  // namespace Engine
