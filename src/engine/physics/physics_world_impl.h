#pragma once
// Private state of PhysicsWorld; only the physics sources include this.

#include "engine/physics/analytic_sweep.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_slots.h"
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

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
    ColliderId collider;  // standalone collider objects
    BodyId body;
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
    ColliderId id;
    ColliderDesc desc;
    Pose pose;       // the collider object's world pose (standalone colliders)
    Pose localPose;  // the collider object's pose in its body's space
    Collider* owner = nullptr;
    BodyId body;
    std::unique_ptr<btCollisionShape> shape;  // its user index is the collider's slot
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    // Own Bullet object: colliders without a body, and triggers riding on one.
    std::unique_ptr<btCollisionObject> object;
    ObjectInfo info;
};

struct BodyRecord {
    bool alive = false;
    BodyId id;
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
    // A kinematic body with no solid collider touches nothing and nothing
    // finds it, so it stays out of Bullet's world (no broadphase proxy to move
    // or pair); the step carries it to its target itself.
    bool inWorld = false;
    glm::vec3 velocityBeforeStep{0.0f};  // reported as the contact's relative velocity
};

// A query's filter made concrete: the layers it takes and whether triggers count.
struct QueryRule {
    std::uint32_t layerMask = 0;
    bool includeTriggers = false;

    bool Accepts(const ColliderRecord& record) const {
        if (record.desc.isTrigger && !includeTriggers) return false;
        return (layerMask >> record.desc.layer) & 1u;
    }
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

    SlotTable<ColliderRecord, ColliderId> colliders;
    SlotTable<BodyRecord, BodyId> bodies;
    // What a removed body leaves for the next AddBody to re-initialise, so a
    // pooled object that comes and goes allocates nothing.
    struct SpareBody {
        std::unique_ptr<BodyMotionState> motion;
        std::unique_ptr<btRigidBody> rigid;
        std::unique_ptr<btEmptyShape> empty;
        std::vector<ColliderId> colliders;  // emptied, capacity kept
    };
    std::vector<SpareBody> spareBodies;
    // The bodies the last step may have moved (see BodiesMovedByStep).
    std::vector<BodyId> movedByStep;

    LayerMatrix layers;
    ContactTracker contacts;
    // The memory of the last exits delivered by EndContactsOf, kept for the
    // next: shots and effects end every step in a busy room.
    std::vector<ContactEvent> spareExits;
    std::vector<ContactEvent> pendingEvents;
    std::function<void(const ContactEvent&)> listener;
    std::function<void()> beforeHook;
    std::function<void()> afterHook;
    bool queriesHitTriggers = true;
    bool analyticCasts = true;
    bool inHook = false;

    // The live record an id names; nullptr for a stale or default id.
    ColliderRecord* FindCollider(ColliderId id) { return colliders.Find(id); }
    const ColliderRecord* FindCollider(ColliderId id) const { return colliders.Find(id); }
    BodyRecord* FindBody(BodyId id) { return bodies.Find(id); }
    const BodyRecord* FindBody(BodyId id) const { return bodies.Find(id); }

    // Makes the Bullet shape for the record's desc (an empty shape for a bad mesh, logged).
    void BuildShape(ColliderRecord& record);
    // Gives the collider its own Bullet object (static, or riding on its body as a trigger).
    void AddStandaloneObject(ColliderRecord& record);
    // Takes the collider's own Bullet object out of the world, if it has one.
    void RemoveStandaloneObject(ColliderRecord& record);
    // Rebuilds the body's shape from its solid colliders and re-applies its settings.
    void RebuildBodyShape(BodyRecord& body);
    // Puts the body into Bullet's world or takes it out, as its shape and kind ask.
    void PlaceInWorld(BodyRecord& body, bool hasSolidShape);
    void TakeOutOfWorld(BodyRecord& body);
    // The kinematic moves of the bodies outside Bullet's world, as Bullet makes them for the others.
    void MoveBodiesOutsideWorld(float timeStep);
    // Moves the triggers riding on the body to where it is now.
    void RefreshRiders(BodyRecord& body);
    // Where the collider's shape is in the world now.
    btTransform ColliderWorldTransform(const ColliderRecord& record) const;
    // The shape's offset (desc.center) within its object.
    btTransform ShapeOffset(const ColliderRecord& record) const;
    // Hands the body's settings (kind, mass, constraints, gravity, sleeping) to Bullet.
    void ApplyBodyDesc(BodyRecord& body);
    // Turns MovePosition / MoveRotation targets into Bullet moves before a step.
    void ApplyPendingMoves();
    // Reports the touching collider pairs of the step to the contact tracker.
    void GatherContacts();
    // The velocity an object came into the step's contacts with.
    glm::vec3 ApproachVelocity(const btCollisionObject* object) const;
    // Hands the step's events to the listener, skipping those of colliders removed meanwhile.
    void DeliverPending();
    // Ends the collider's contacts, delivering their exits at once.
    void EndContactsOf(ColliderId id);
    // Runs the before-step-or-query hook, unless it is running already.
    void RunBeforeHook();
    // The collider a Bullet object (or its compound's child) stands for; nullptr for none.
    const ColliderRecord* ResolveCollider(const btCollisionObject* object, int childIndex) const;
    // What a query with `filter` accepts; `usualLayers` stands in for an unset mask.
    QueryRule RuleFor(const QueryFilter& filter, int usualLayers) const;
};

// Calls visit(partShape, partPlacement, record) for each collider part of a
// Bullet object: each child of a body's compound shape, or its one shape. The
// record is nullptr for a part that stands for no collider.
template <typename Visit>
void ForEachPart(const PhysicsWorld::Impl& impl, const btCollisionObject* object, Visit&& visit) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound()) {
        visit(*shape, object->getWorldTransform(), impl.ResolveCollider(object, -1));
        return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const btCollisionShape* child = compound->getChildShape(i);
        visit(*child, object->getWorldTransform() * compound->getChildTransform(i),
              impl.colliders.AtIndex(child->getUserIndex()));
    }
}

}  // namespace Engine
