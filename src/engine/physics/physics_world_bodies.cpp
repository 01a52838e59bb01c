// Rigid bodies of the physics world: creation, attached colliders, poses,
// kinematic moves, velocities, forces and sleeping.

#include "engine/physics/physics_world_impl.h"

#include "engine/log/log.h"

#include <algorithm>
#include <new>

namespace Engine {

// Both paths end the same way: a btRigidBody built on the motion state and the empty shape, then
// handed to RebuildBodyShape, which applies the rest of `desc`.
BodyId PhysicsWorld::AddBody(const BodyDesc& desc, const Pose& pose, Rigidbody* owner) {
    BodyRecord& body = impl->bodies.Add();
    body.desc = desc;
    body.owner = owner;
    body.info.body = body.id;
    btTransform start = ToBullet(pose);
    // Bullet takes mass 0 as immovable, which suits a kinematic body. A dynamic one is kept above
    // that, so a desc.mass of 0 becomes 0.0001 and the body still moves.
    const float mass = desc.isKinematic ? 0.0f : std::max(desc.mass, 1e-4f);
    if (!impl->spareBodies.empty()) {
        Impl::SpareBody spare = std::move(impl->spareBodies.back());
        impl->spareBodies.pop_back();
        body.empty = std::move(spare.empty);
        body.motion = std::move(spare.motion);
        // Must come before the rigid body is constructed, because Bullet's constructor reads the
        // starting transform from the motion state.
        body.motion->transform = start;
        body.colliders = std::move(spare.colliders);
        body.rigid = std::move(spare.rigid);
        // A new body in the old one's memory: nothing of the removed body
        // (velocities, flags, sleep state, damping) carries over.
        btRigidBody::btRigidBodyConstructionInfo info(mass, body.motion.get(), body.empty.get());
        body.rigid->~btRigidBody();
        new (body.rigid.get()) btRigidBody(info);
    } else {
        body.empty = std::make_unique<btEmptyShape>();
        body.motion = std::make_unique<BodyMotionState>(start);
        btRigidBody::btRigidBodyConstructionInfo info(mass, body.motion.get(), body.empty.get());
        body.rigid = std::make_unique<btRigidBody>(info);
    }
    // Set after both branches, since constructing a btRigidBody clears its user pointer. It points
    // into the record itself, so the record has to stay at its address while Bullet can reach the
    // body.
    body.rigid->setUserPointer(&body.info);
    body.rigid->setWorldTransform(start);
    body.rigid->setInterpolationWorldTransform(start);
    impl->RebuildBodyShape(body);
    return body.id;
}

// Detaching runs first, while the body still has a pose to leave its colliders at. Only then does
// the body leave Bullet's world and its parts go to the spares.
void PhysicsWorld::RemoveBody(BodyId id) {
    BodyRecord* body = impl->FindBody(id);
    if (!body) return;
    // Its colliders stay, as static colliders where the body left them.
    std::vector<ColliderId> attached = body->colliders;
    // The loop walks a copy because DetachCollider erases from body->colliders. It also delivers
    // contact exits to the listener, which may remove this very body, hence the second lookup
    // afterwards.
    for (ColliderId collider : attached) DetachCollider(collider);
    body = impl->FindBody(id);
    if (!body) return;
    impl->TakeOutOfWorld(*body);
    body->colliders.clear();
    impl->spareBodies.push_back(Impl::SpareBody{std::move(body->motion), std::move(body->rigid),
                                                std::move(body->empty), std::move(body->colliders)});
    impl->bodies.Remove(*body);
}

void PhysicsWorld::AttachCollider(ColliderId colliderId, BodyId bodyId, const Pose& localPose) {
    ColliderRecord* record = impl->FindCollider(colliderId);
    BodyRecord* body = impl->FindBody(bodyId);
    if (!record || !body) return;
    // Tested before anything is changed, so a refused call leaves the collider as it was. A
    // trigger mesh passes, because it never becomes part of the body's shape.
    if (record->desc.shape == ColliderShape::Mesh && !record->desc.isTrigger) {
        Log::Error("A mesh collider cannot move with a rigidbody; it stays static");
        return;
    }
    // Detaching first also covers attaching again to the same body, which would otherwise list the
    // collider twice.
    if (record->body != kNoBody) DetachCollider(colliderId);
    impl->EndContactsOf(colliderId);
    // EndContactsOf calls the listener, which may remove the collider or the body, so both
    // pointers are looked up again before use.
    record = impl->FindCollider(colliderId);
    body = impl->FindBody(bodyId);
    if (!record || !body) return;
    impl->RemoveStandaloneObject(*record);
    record->body = bodyId;
    record->localPose = localPose;
    body->colliders.push_back(colliderId);
    // record->body and localPose are set by now, which a trigger's new object needs in order to be
    // placed on the body. A solid collider gets no object of its own and lives on as a part of the
    // body's shape.
    if (record->desc.isTrigger)
        impl->AddStandaloneObject(*record);  // triggers ride along as their own object
    else
        impl->RebuildBodyShape(*body);
}

void PhysicsWorld::DetachCollider(ColliderId colliderId) {
    ColliderRecord* record = impl->FindCollider(colliderId);
    if (!record || record->body == kNoBody) return;
    impl->EndContactsOf(colliderId);
    record = impl->FindCollider(colliderId);
    if (!record) return;
    BodyRecord* body = impl->FindBody(record->body);
    // The shape's world transform includes desc.center, so the offset is undone to get the
    // object's pose: an unrotated shape at (5, 1, 0) with centre (0, 1, 0) gives (5, 0, 0). This
    // has to happen before record->body is cleared, as localPose only has meaning relative to that
    // body.
    record->pose = ToPose(impl->ColliderWorldTransform(*record) * impl->ShapeOffset(*record).inverse());
    impl->RemoveStandaloneObject(*record);
    record->body = kNoBody;
    if (body) {
        auto& list = body->colliders;
        list.erase(std::remove(list.begin(), list.end(), colliderId), list.end());
        if (!record->desc.isTrigger) impl->RebuildBodyShape(*body);
    }
    impl->AddStandaloneObject(*record);
}

void PhysicsWorld::SetAttachedPose(ColliderId colliderId, const Pose& localPose) {
    ColliderRecord* record = impl->FindCollider(colliderId);
    if (!record) return;
    BodyRecord* body = impl->FindBody(record->body);
    if (!body) return;
    record->localPose = localPose;
    // On an attached collider, an own Bullet object marks a trigger, which only needs moving. A
    // solid one is baked into the body's shape, so that is rebuilt.
    if (record->object)
        impl->RefreshRiders(*body);  // a trigger riding as its own object
    else
        impl->RebuildBodyShape(*body);
}

bool PhysicsWorld::IsBodyValid(BodyId id) const { return impl->FindBody(id) != nullptr; }

Rigidbody* PhysicsWorld::BodyOwner(BodyId id) const {
    const BodyRecord* body = impl->FindBody(id);
    return body ? body->owner : nullptr;
}

const BodyDesc* PhysicsWorld::GetBodyDesc(BodyId id) const {
    const BodyRecord* body = impl->FindBody(id);
    return body ? &body->desc : nullptr;
}

void PhysicsWorld::SetBodyDesc(BodyId id, const BodyDesc& desc) {
    BodyRecord* body = impl->FindBody(id);
    if (!body) return;
    // Compared before `desc` is overwritten, or the change of kind would go unnoticed.
    bool kindChanged = body->desc.isKinematic != desc.isKinematic;
    body->desc = desc;
    if (kindChanged) {
        body->rigid->setLinearVelocity(btVector3(0, 0, 0));
        body->rigid->setAngularVelocity(btVector3(0, 0, 0));
        // Bullet places a kinematic body from its motion state, so an outdated transform there
        // would make the body jump when it turns kinematic.
        body->motion->transform = body->rigid->getWorldTransform();
    }
    impl->RebuildBodyShape(*body);
}

Pose PhysicsWorld::BodyPose(BodyId id) const {
    const BodyRecord* body = impl->FindBody(id);
    return body ? ToPose(body->rigid->getWorldTransform()) : Pose{};
}

// The pose is written to the rigid body, its interpolation transform and the motion state; without
// the last, a kinematic body would be carried back to its old target in the next step.
void PhysicsWorld::SetBodyPose(BodyId id, const Pose& pose) {
    BodyRecord* body = impl->FindBody(id);
    if (!body) return;
    btTransform transform = ToBullet(pose);
    body->rigid->setWorldTransform(transform);
    body->rigid->setInterpolationWorldTransform(transform);
    body->motion->transform = transform;
    body->hasMovePosition = false;
    body->hasMoveRotation = false;
    // Refreshes the broadphase bounds at once, so a query made before the next step finds the body
    // in its new place. A body outside the world has no bounds to refresh.
    if (body->inWorld) impl->world->updateSingleAabb(body->rigid.get());
    impl->RefreshRiders(*body);
}

// Only stores the target, so the last call before a step wins. Position and rotation have separate
// flags and can be requested together.
void PhysicsWorld::MovePosition(BodyId id, glm::vec3 position) {
    BodyRecord* body = impl->FindBody(id);
    if (!body) return;
    body->movePosition = position;
    body->hasMovePosition = true;
}

void PhysicsWorld::MoveRotation(BodyId id, glm::quat rotation) {
    BodyRecord* body = impl->FindBody(id);
    if (!body) return;
    body->moveRotation = glm::normalize(rotation);
    body->hasMoveRotation = true;
}

void PhysicsWorld::Impl::ApplyPendingMoves() {
    for (BodyRecord& body : bodies) {
        if (!body.alive || (!body.hasMovePosition && !body.hasMoveRotation)) continue;
        // Starting from the current pose keeps whichever half was not requested. A kinematic body
        // at x = 1 sent to x = 3 in a 0.02 s step moves at 100 units per second.
        btTransform target = body.rigid->getWorldTransform();
        if (body.hasMovePosition) target.setOrigin(ToBullet(body.movePosition));
        if (body.hasMoveRotation) target.setRotation(ToBullet(body.moveRotation));
        body.hasMovePosition = false;
        body.hasMoveRotation = false;
        if (body.info.kind == ObjectKind::Kinematic) {
            // Bullet reads the target from the motion state and derives the
            // velocity that carries the body there during the step.
            body.motion->transform = target;
            movedByStep.push_back(body.id);
        } else {
            body.rigid->setWorldTransform(target);
            body.rigid->setInterpolationWorldTransform(target);
            // A sleeping body would otherwise not be simulated from its new place.
            body.rigid->activate(true);
        }
    }
}

glm::vec3 PhysicsWorld::Velocity(BodyId id) const {
    const BodyRecord* body = impl->FindBody(id);
    return body ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

// Setting a velocity does not wake a body in Bullet, and a sleeping one is not moved, so it is
// activated too. The same holds for the angular velocity.
void PhysicsWorld::SetVelocity(BodyId id, glm::vec3 velocity) {
    BodyRecord* body = impl->FindBody(id);
    if (!body || body->desc.isKinematic) return;
    body->rigid->setLinearVelocity(ToBullet(velocity));
    body->rigid->activate(true);
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const BodyRecord* body = impl->FindBody(id);
    return body ? ToGlm(body->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, glm::vec3 velocity) {
    BodyRecord* body = impl->FindBody(id);
    if (!body || body->desc.isKinematic) return;
    body->rigid->setAngularVelocity(ToBullet(velocity));
    body->rigid->activate(true);
}

void PhysicsWorld::AddForce(BodyId id, glm::vec3 force, ForceMode mode) {
    BodyRecord* body = impl->FindBody(id);
    if (!body || body->desc.isKinematic) return;
    btRigidBody& rigid = *body->rigid;
    // A frozen axis has factor 0, so (3, 4, 5) with Y frozen becomes (3, 0, 5). VelocityChange
    // depends on this, because setLinearVelocity does not apply the factor.
    btVector3 f = ToBullet(force) * rigid.getLinearFactor();
    switch (mode) {
    case ForceMode::Force: rigid.applyCentralForce(f); break;
    // Bullet divides the force by the mass, so multiplying first cancels it: with mass 4, an
    // acceleration of 2 becomes a force of 8 and then 2 again.
    case ForceMode::Acceleration: rigid.applyCentralForce(f * body->desc.mass); break;
    case ForceMode::Impulse: rigid.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: rigid.setLinearVelocity(rigid.getLinearVelocity() + f); break;
    }
    rigid.activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, glm::vec3 torque, ForceMode mode) {
    BodyRecord* body = impl->FindBody(id);
    if (!body || body->desc.isKinematic) return;
    btRigidBody& rigid = *body->rigid;
    btVector3 t = ToBullet(torque) * rigid.getAngularFactor();
    switch (mode) {
    case ForceMode::Force: rigid.applyTorque(t); break;
    case ForceMode::Impulse: rigid.applyTorqueImpulse(t); break;
    case ForceMode::Acceleration:
        // Inertia differs per axis, so no single factor cancels it as mass does in AddForce; the
        // velocity is changed directly instead. The step length is the one Bullet's solver last
        // used: 10 rad/s² over 0.02 s adds 0.2 rad/s.
        rigid.setAngularVelocity(rigid.getAngularVelocity() + t * impl->world->getSolverInfo().m_timeStep);
        break;
    case ForceMode::VelocityChange: rigid.setAngularVelocity(rigid.getAngularVelocity() + t); break;
    }
    rigid.activate(true);
}

void PhysicsWorld::Sleep(BodyId id) {
    BodyRecord* body = impl->FindBody(id);
    if (!body || body->desc.isKinematic || body->desc.neverSleep) return;
    // Velocities are cleared so that the body does not resume its old motion when something wakes
    // it.
    body->rigid->setLinearVelocity(btVector3(0, 0, 0));
    body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    body->rigid->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
    BodyRecord* body = impl->FindBody(id);
    if (body) body->rigid->activate(true);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
    const BodyRecord* body = impl->FindBody(id);
    // A body that Bullet merely considers ready for sleep (WANTS_DEACTIVATION) still counts as
    // awake.
    return body && body->rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
