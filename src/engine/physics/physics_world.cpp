#include "engine/physics/physics_world_impl.h"

#include "engine/log/log.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Contact points further apart than this do not count as touching.
constexpr float kTouchSlop = 0.01f;
constexpr float kMinimumExtent = 1e-4f;
constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

const ObjectInfo* InfoOf(const btCollisionObject* object) {
    return static_cast<const ObjectInfo*>(object->getUserPointer());
}

// Layer matrix, and the pairs that can never report anything: two static
// colliders, or two non-dynamic ones where neither is a trigger.
class LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const LayerMatrix& layers) : layers(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const ObjectInfo* a = InfoOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
        const ObjectInfo* b = InfoOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
        if (!a || !b) return false;
        if (a->body != kNoBody && a->body == b->body) return false;
        if (a->kind == ObjectKind::Static && b->kind == ObjectKind::Static) return false;
        bool dynamicInvolved = a->kind == ObjectKind::Dynamic || b->kind == ObjectKind::Dynamic;
        if (!dynamicInvolved && !a->isTrigger && !b->isTrigger) return false;
        return layers.Collides(a->layer, b->layer);
    }

private:
    const LayerMatrix& layers;
};

glm::vec3 SafeExtents(glm::vec3 size) {
    glm::vec3 half = glm::abs(size) * 0.5f;
    return glm::max(half, glm::vec3(kMinimumExtent));
}

}  // namespace

PhysicsWorld::Impl::Impl()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get())),
      filter(std::make_unique<LayerFilter>(layers)) {
    world->setGravity(ToBullet(kDefaultGravity));
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    for (auto& record : colliders)
        if (record.object) world->removeCollisionObject(record.object.get());
    for (auto& body : bodies)
        if (body.rigid && body.inWorld) world->removeRigidBody(body.rigid.get());
}

void PhysicsWorld::Impl::BuildShape(ColliderRecord& record) {
    const ColliderDesc& desc = record.desc;
    record.meshInterface.reset();
    switch (desc.shape) {
    case ColliderShape::Box: {
        auto box = std::make_unique<btBoxShape>(ToBullet(SafeExtents(desc.size)));
        box->setMargin(0.0f);  // exact corners: queries and contacts see the true box
        record.shape = std::move(box);
        break;
    }
    case ColliderShape::Sphere:
        record.shape = std::make_unique<btSphereShape>(std::max(std::abs(desc.radius), kMinimumExtent));
        break;
    case ColliderShape::Capsule: {
        float radius = std::max(std::abs(desc.radius), kMinimumExtent);
        float cylinder = std::max(std::abs(desc.height) - 2.0f * radius, 0.0f);
        if (desc.direction == 0)
            record.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        else if (desc.direction == 2)
            record.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        else
            record.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        break;
    }
    case ColliderShape::Mesh: {
        const MeshData* mesh = desc.mesh.get();
        bool valid = mesh && !mesh->vertices.empty() && !mesh->indices.empty() && mesh->indices.size() % 3 == 0 &&
                     std::all_of(mesh->indices.begin(), mesh->indices.end(), [&](std::int32_t index) {
                         return index >= 0 && static_cast<std::size_t>(index) < mesh->vertices.size();
                     });
        if (!valid) {
            Log::Error("Mesh collider has no valid triangles; it collides with nothing");
            record.shape = std::make_unique<btEmptyShape>();
            break;
        }
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
        part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(std::int32_t));
        part.m_numVertices = static_cast<int>(mesh->vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
        part.m_vertexStride = static_cast<int>(sizeof(glm::vec3));
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        record.meshInterface = std::make_unique<btTriangleIndexVertexArray>();
        record.meshInterface->addIndexedMesh(part, PHY_INTEGER);
        auto shape = std::make_unique<btBvhTriangleMeshShape>(record.meshInterface.get(), true);
        shape->setMargin(0.0f);
        record.shape = std::move(shape);
        break;
    }
    }
    record.shape->setUserIndex(static_cast<int>(record.id.index));
}

btTransform PhysicsWorld::Impl::ShapeOffset(const ColliderRecord& record) const {
    return btTransform(btQuaternion::getIdentity(), ToBullet(record.desc.center));
}

btTransform PhysicsWorld::Impl::ColliderWorldTransform(const ColliderRecord& record) const {
    if (record.object) return record.object->getWorldTransform();
    const BodyRecord* body = FindBody(record.body);
    if (!body) return ToBullet(record.pose) * ShapeOffset(record);
    return body->rigid->getWorldTransform() * ToBullet(record.localPose) * ShapeOffset(record);
}

void PhysicsWorld::Impl::AddStandaloneObject(ColliderRecord& record) {
    btTransform placement = ColliderWorldTransform(record);
    record.object = std::make_unique<btCollisionObject>();
    record.object->setCollisionShape(record.shape.get());
    record.object->setFriction(record.desc.material.friction);
    record.object->setRestitution(record.desc.material.restitution);
    record.info.collider = record.id;
    record.info.isTrigger = record.desc.isTrigger;
    record.info.layer = record.desc.layer;
    record.info.body = record.body;
    const BodyRecord* body = FindBody(record.body);
    record.info.kind = body ? body->info.kind : ObjectKind::Static;
    int flags = record.object->getCollisionFlags();
    if (record.desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (body) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        record.object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    record.object->setCollisionFlags(flags);
    record.object->setUserPointer(&record.info);
    record.object->setWorldTransform(placement);
    world->addCollisionObject(record.object.get(), 1, -1);
}

void PhysicsWorld::Impl::RemoveStandaloneObject(ColliderRecord& record) {
    if (!record.object) return;
    world->removeCollisionObject(record.object.get());
    record.object.reset();
}

void PhysicsWorld::Impl::TakeOutOfWorld(BodyRecord& body) {
    if (!body.inWorld) return;
    world->removeRigidBody(body.rigid.get());
    body.inWorld = false;
}

void PhysicsWorld::Impl::PlaceInWorld(BodyRecord& body, bool hasSolidShape) {
    TakeOutOfWorld(body);
    if (!hasSolidShape && body.desc.isKinematic) return;
    world->addRigidBody(body.rigid.get(), 1, -1);
    body.inWorld = true;
    if (!body.desc.useGravity) body.rigid->setGravity(btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::MoveBodiesOutsideWorld(float timeStep) {
    for (BodyRecord& body : bodies) {
        if (!body.alive || body.inWorld) continue;
        btRigidBody& rigid = *body.rigid;
        const btTransform& target = body.motion->transform;
        const btTransform& current = rigid.getWorldTransform();
        btVector3 linear(0, 0, 0), angular(0, 0, 0);
        // Most moves only translate; the turn's axis and angle cost far more.
        if (current.getBasis() == target.getBasis())
            linear = (target.getOrigin() - current.getOrigin()) / timeStep;
        else
            btTransformUtil::calculateVelocity(current, target, timeStep, linear, angular);
        rigid.setLinearVelocity(linear);
        rigid.setAngularVelocity(angular);
        rigid.setWorldTransform(target);
        rigid.setInterpolationWorldTransform(target);
    }
}

void PhysicsWorld::Impl::RebuildBodyShape(BodyRecord& body) {
    TakeOutOfWorld(body);
    std::vector<ColliderRecord*> solid;
    for (ColliderId id : body.colliders)
        if (ColliderRecord* record = FindCollider(id); record && !record->desc.isTrigger) solid.push_back(record);
    body.compound.reset();
    btCollisionShape* shape = body.empty.get();
    auto identity = [](const ColliderRecord& r) {
        return r.desc.center == glm::vec3(0.0f) && r.localPose.position == glm::vec3(0.0f) &&
               r.localPose.rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    };
    if (solid.size() == 1 && identity(*solid[0])) {
        shape = solid[0]->shape.get();
    } else if (!solid.empty()) {
        body.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solid.size()));
        for (ColliderRecord* record : solid)
            body.compound->addChildShape(ToBullet(record->localPose) * ShapeOffset(*record), record->shape.get());
        shape = body.compound.get();
    }
    body.rigid->setCollisionShape(shape);
    if (!solid.empty()) {
        body.info.layer = solid[0]->desc.layer;
        body.rigid->setFriction(solid[0]->desc.material.friction);
        body.rigid->setRestitution(solid[0]->desc.material.restitution);
    }
    ApplyBodyDesc(body);
    PlaceInWorld(body, !solid.empty());
}

void PhysicsWorld::Impl::ApplyBodyDesc(BodyRecord& body) {
    const BodyDesc& desc = body.desc;
    body.info.kind = desc.isKinematic ? ObjectKind::Kinematic : ObjectKind::Dynamic;
    int flags = body.rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (desc.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.rigid->setCollisionFlags(flags);
    float mass = desc.isKinematic ? 0.0f : std::max(desc.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) body.rigid->getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.rigid->setMassProps(mass, inertia);
    body.rigid->updateInertiaTensor();
    auto factor = [&](std::uint32_t x, std::uint32_t y, std::uint32_t z) {
        return btVector3(desc.constraints & x ? 0.0f : 1.0f, desc.constraints & y ? 0.0f : 1.0f,
                         desc.constraints & z ? 0.0f : 1.0f);
    };
    body.rigid->setLinearFactor(factor(FreezePositionX, FreezePositionY, FreezePositionZ));
    body.rigid->setAngularFactor(factor(FreezeRotationX, FreezeRotationY, FreezeRotationZ));
    body.rigid->setFlags(desc.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    if (desc.isKinematic || desc.neverSleep)
        body.rigid->forceActivationState(DISABLE_DEACTIVATION);
    else if (body.rigid->getActivationState() == DISABLE_DEACTIVATION)
        body.rigid->forceActivationState(ACTIVE_TAG);
    body.dampingStep = 0.0f;
    for (ColliderId id : body.colliders)
        if (ColliderRecord* record = FindCollider(id); record && record->object) record->info.kind = body.info.kind;
}

void PhysicsWorld::Impl::RefreshRiders(BodyRecord& body) {
    for (ColliderId id : body.colliders) {
        ColliderRecord* record = FindCollider(id);
        if (!record || !record->object) continue;
        record->object->setWorldTransform(body.rigid->getWorldTransform() * ToBullet(record->localPose) *
                                          ShapeOffset(*record));
        world->updateSingleAabb(record->object.get());
    }
}

void PhysicsWorld::Impl::RunBeforeHook() {
    if (!beforeHook || inHook) return;
    inHook = true;
    beforeHook();
    inHook = false;
}

const ColliderRecord* PhysicsWorld::Impl::ResolveCollider(const btCollisionObject* object, int childIndex) const {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        return colliders.AtIndex(compound->getChildShape(childIndex)->getUserIndex());
    }
    const ObjectInfo* info = InfoOf(object);
    if (shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE && !info) return nullptr;
    if (info && info->collider != kNoCollider) return FindCollider(info->collider);
    return colliders.AtIndex(shape->getUserIndex());
}

QueryRule PhysicsWorld::Impl::RuleFor(const QueryFilter& filter, int usualLayers) const {
    QueryRule rule;
    rule.layerMask = static_cast<std::uint32_t>(filter.layerMask.value_or(usualLayers));
    rule.includeTriggers = filter.triggers == QueryTriggerInteraction::Collide ||
                           (filter.triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    return rule;
}

void PhysicsWorld::Impl::EndContactsOf(ColliderId id) {
    // A listener may end more contacts; such a nested call finds no spare
    // memory and takes its own.
    std::vector<ContactEvent> exits;
    exits.swap(spareExits);
    contacts.Forget(id, exits);
    // Delivered at once: the collider going away is still alive now.
    for (const ContactEvent& event : exits)
        if (listener) listener(event);
    exits.clear();
    if (exits.capacity() > spareExits.capacity()) exits.swap(spareExits);
}

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

ColliderId PhysicsWorld::AddCollider(const ColliderDesc& desc, const Pose& pose, Collider* owner) {
    ColliderRecord& record = impl->colliders.Add();
    record.desc = desc;
    if (desc.layer < 0 || desc.layer >= kLayerCount) {
        Log::Warning("Collider layer {0} is outside 0..31; using layer 0", desc.layer);
        record.desc.layer = 0;
    }
    record.pose = pose;
    record.owner = owner;
    impl->BuildShape(record);
    impl->AddStandaloneObject(record);
    return record.id;
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    ColliderRecord* record = impl->FindCollider(id);
    if (!record) return;
    impl->EndContactsOf(id);
    record = impl->FindCollider(id);  // listeners may have changed the world
    if (!record) return;
    if (record->body != kNoBody) DetachCollider(id);
    impl->RemoveStandaloneObject(*record);
    impl->colliders.Remove(*record);
}

void PhysicsWorld::UpdateCollider(ColliderId id, const ColliderDesc& desc) {
    ColliderRecord* record = impl->FindCollider(id);
    if (!record) return;
    BodyId body = record->body;
    Pose localPose = record->localPose;
    bool triggerChanged = record->desc.isTrigger != desc.isTrigger;
    if (triggerChanged) impl->EndContactsOf(id);
    if (body != kNoBody) DetachCollider(id);
    impl->RemoveStandaloneObject(*record);
    record->desc = desc;
    record->desc.layer = std::clamp(desc.layer, 0, kLayerCount - 1);
    impl->BuildShape(*record);
    impl->AddStandaloneObject(*record);
    if (body != kNoBody) AttachCollider(id, body, localPose);
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    ColliderRecord* record = impl->FindCollider(id);
    if (!record) return;
    record->pose = pose;
    if (record->body != kNoBody || !record->object) return;
    record->object->setWorldTransform(ToBullet(pose) * impl->ShapeOffset(*record));
    impl->world->updateSingleAabb(record->object.get());
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    ColliderRecord* record = impl->FindCollider(id);
    if (!record || layer < 0 || layer >= kLayerCount || record->desc.layer == layer) return;
    record->desc.layer = layer;
    record->info.layer = layer;
    if (BodyRecord* body = impl->FindBody(record->body); body && !record->object) body->info.layer = layer;
    // Pairs made under the old layer may no longer be allowed.
    btCollisionObject* object = record->object ? record->object.get() : nullptr;
    if (!object)
        if (BodyRecord* body = impl->FindBody(record->body)) object = body->rigid.get();
    if (object && object->getBroadphaseHandle())
        impl->world->getPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(), impl->dispatcher.get());
}

bool PhysicsWorld::IsValid(ColliderId id) const { return impl->FindCollider(id) != nullptr; }

Collider* PhysicsWorld::Owner(ColliderId id) const {
    const ColliderRecord* record = impl->FindCollider(id);
    return record ? record->owner : nullptr;
}

const ColliderDesc* PhysicsWorld::Desc(ColliderId id) const {
    const ColliderRecord* record = impl->FindCollider(id);
    return record ? &record->desc : nullptr;
}

BodyId PhysicsWorld::AttachedBody(ColliderId id) const {
    const ColliderRecord* record = impl->FindCollider(id);
    return record ? record->body : kNoBody;
}

std::size_t PhysicsWorld::ColliderCount() const { return impl->colliders.Count(); }

std::size_t PhysicsWorld::BodyCount() const { return impl->bodies.Count(); }

std::span<const BodyId> PhysicsWorld::BodiesMovedByStep() const { return impl->movedByStep; }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        Log::Warning("IgnoreLayerCollision: layers {0} and {1} must lie in 0..31", layerA, layerB);
        return;
    }
    impl->layers.SetIgnore(layerA, layerB, ignore);
    if (!ignore) return;
    // Drop pairs that the matrix now forbids; their contacts end in the next step.
    struct Remover : btOverlapCallback {
        const btOverlapFilterCallback* filter;
        bool processOverlap(btBroadphasePair& pair) override {
            return !filter->needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
        }
    } remover;
    remover.filter = impl->filter.get();
    impl->world->getPairCache()->processAllOverlappingPairs(&remover, impl->dispatcher.get());
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !impl->layers.Collides(layerA, layerB);
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) { impl->world->setGravity(ToBullet(gravity)); }
glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(impl->world->getGravity()); }
void PhysicsWorld::SetQueriesHitTriggers(bool value) { impl->queriesHitTriggers = value; }
bool PhysicsWorld::QueriesHitTriggers() const { return impl->queriesHitTriggers; }
void PhysicsWorld::SetAnalyticCasts(bool enabled) { impl->analyticCasts = enabled; }
bool PhysicsWorld::AnalyticCasts() const { return impl->analyticCasts; }

void PhysicsWorld::ResetSettings() {
    impl->world->setGravity(ToBullet(kDefaultGravity));
    impl->layers.Reset();
    impl->queriesHitTriggers = true;
    impl->analyticCasts = true;
}

void PhysicsWorld::SetContactListener(std::function<void(const ContactEvent&)> listener) {
    impl->listener = std::move(listener);
}

void PhysicsWorld::SetSyncHooks(std::function<void()> beforeStepOrQuery, std::function<void()> afterStep) {
    impl->beforeHook = std::move(beforeStepOrQuery);
    impl->afterHook = std::move(afterStep);
}

glm::vec3 PhysicsWorld::Impl::ApproachVelocity(const btCollisionObject* object) const {
    const auto* rigid = btRigidBody::upcast(object);
    if (!rigid) return glm::vec3(0.0f);
    // A dynamic body's velocity after the step has the collision resolved
    // already; the one it came in with is what the contact is about.
    const ObjectInfo* info = InfoOf(object);
    if (info && info->kind == ObjectKind::Dynamic)
        if (const BodyRecord* body = FindBody(info->body)) return body->velocityBeforeStep;
    return ToGlm(rigid->getLinearVelocity());
}

void PhysicsWorld::Impl::GatherContacts() {
    int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        // One event per collider pair; compound bodies give one per child.
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kTouchSlop) continue;
            const ColliderRecord* recordA = ResolveCollider(objectA, point.m_index0);
            const ColliderRecord* recordB = ResolveCollider(objectB, point.m_index1);
            if (!recordA || !recordB || recordA == recordB) continue;
            ContactEvent event;
            event.kind = recordA->desc.isTrigger || recordB->desc.isTrigger ? ContactKind::Trigger
                                                                            : ContactKind::Collision;
            event.a = recordA->id;
            event.b = recordB->id;
            event.ownerA = recordA->owner;
            event.ownerB = recordB->owner;
            event.relativeVelocity = ApproachVelocity(objectA) - ApproachVelocity(objectB);
            event.contacts[0] = ContactPoint{ToGlm(point.getPositionWorldOnB()), ToGlm(point.m_normalWorldOnB),
                                             point.getDistance()};
            event.contactCount = 1;
            event.impulse = ToGlm(point.m_normalWorldOnB) * point.getAppliedImpulse();
            contacts.Touch(event);
        }
    }
}

void PhysicsWorld::Impl::DeliverPending() {
    // By index: listeners may remove colliders, whose exits go out at once.
    for (std::size_t i = 0; i < pendingEvents.size(); ++i) {
        ContactEvent event = pendingEvents[i];
        // A collider removed meanwhile has had its exits delivered already.
        if (!FindCollider(event.a) || !FindCollider(event.b)) continue;
        if (listener) listener(event);
    }
    pendingEvents.clear();
}

void PhysicsWorld::Step(float fixedDeltaTime) {
    if (!(fixedDeltaTime > 0.0f) || !std::isfinite(fixedDeltaTime)) {
        Log::Warning("Physics step of {0} s skipped; the step must be positive", fixedDeltaTime);
        return;
    }
    impl->RunBeforeHook();
    for (BodyRecord& body : impl->bodies) {
        if (!body.alive || body.dampingStep == fixedDeltaTime) continue;
        // Drag as a per-step factor 1 / (1 + drag·dt), turned into Bullet's per-second damping.
        auto convert = [&](float drag) {
            float perStep = 1.0f / (1.0f + std::max(drag, 0.0f) * fixedDeltaTime);
            return 1.0f - std::pow(perStep, 1.0f / fixedDeltaTime);
        };
        body.rigid->setDamping(convert(body.desc.drag), convert(body.desc.angularDrag));
        body.dampingStep = fixedDeltaTime;
    }
    impl->movedByStep.clear();
    impl->ApplyPendingMoves();
    // Only a dynamic body's approach velocity is read (ApproachVelocity).
    for (BodyRecord& body : impl->bodies)
        if (body.alive && body.info.kind == ObjectKind::Dynamic)
            body.velocityBeforeStep = ToGlm(body.rigid->getLinearVelocity());
    impl->world->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    impl->MoveBodiesOutsideWorld(fixedDeltaTime);
    for (BodyRecord& body : impl->bodies) {
        if (!body.alive || body.colliders.empty()) continue;
        impl->RefreshRiders(body);
    }
    // Kinematic bodies went where their targets said (listed by ApplyPendingMoves); dynamic ones moved unless asleep.
    const auto& simulated = impl->world->getNonStaticRigidBodies();
    for (int i = 0; i < simulated.size(); ++i) {
        const btRigidBody* rigid = simulated[i];
        const auto* info = static_cast<const ObjectInfo*>(rigid->getUserPointer());
        if (info && info->kind == ObjectKind::Dynamic && rigid->getActivationState() != ISLAND_SLEEPING)
            impl->movedByStep.push_back(info->body);
    }
    if (impl->afterHook) impl->afterHook();
    impl->GatherContacts();
    impl->contacts.FinishStep(impl->pendingEvents);
    impl->DeliverPending();
}

void PhysicsWorld::Clear() {
    for (ColliderRecord& record : impl->colliders) impl->RemoveStandaloneObject(record);
    for (BodyRecord& body : impl->bodies)
        if (body.rigid) impl->TakeOutOfWorld(body);
    // The slots keep their generations, so ids from before the clear read as gone.
    impl->colliders.Clear();
    impl->bodies.Clear();
    impl->contacts.Clear();
    impl->pendingEvents.clear();
}

}  // namespace Engine
