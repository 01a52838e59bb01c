/*
 * Passes settings, motion and forces from the component to the physics world, with the body id as
 * the gate. Setters store their value first and then push all settings together, so a change made
 * without a body stays in the fields. While the id is kNoBody, velocities read as zero, poses come
 * from the transform, and forces and moves do nothing. Enabling and disabling registers and
 * unregisters the component with the physics bridge, through which the world is reached too.
 */
#include "engine/physics/rigidbody.h"

#include "engine/object/transform.h"
#include "engine/physics/physics_bridge.h"

namespace Engine {
namespace {

PhysicsWorld& World() { return PhysicsBridge::Get().World(); }

}  // namespace

void Rigidbody::SetMass(float value) {
    // Stored as given, without clamping: after SetMass(0), Mass() returns 0, although the
    // simulation uses at least 0.0001.
    mass = value;
    PushDesc();
}

void Rigidbody::SetIsKinematic(bool value) {
    isKinematic = value;
    PushDesc();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    PushDesc();
}

void Rigidbody::SetDrag(float value) {
    drag = value;
    PushDesc();
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag = value;
    PushDesc();
}

void Rigidbody::SetConstraints(std::uint32_t value) {
    constraints = static_cast<RigidbodyConstraints>(value);
    PushDesc();
}

void Rigidbody::SetNeverSleep(bool value) {
    neverSleep = value;
    PushDesc();
}

// The one place where fields become a BodyDesc. A new setting must be copied here as well, or the
// world keeps seeing the default.
BodyDesc Rigidbody::Desc() const {
    BodyDesc desc;
    desc.mass = mass;
    desc.isKinematic = isKinematic;
    desc.useGravity = useGravity;
    desc.drag = drag;
    desc.angularDrag = angularDrag;
    desc.constraints = constraints;
    desc.neverSleep = neverSleep;
    return desc;
}

// Sends the complete description even when one field changed, so the fields must already hold
// their new values when this runs.
void Rigidbody::PushDesc() {
    if (id != kNoBody) World().SetBodyDesc(id, Desc());
}

glm::vec3 Rigidbody::Velocity() const { return id == kNoBody ? glm::vec3(0.0f) : World().Velocity(id); }

void Rigidbody::SetVelocity(glm::vec3 value) {
    if (id != kNoBody) World().SetVelocity(id, value);
}

glm::vec3 Rigidbody::AngularVelocity() const { return id == kNoBody ? glm::vec3(0.0f) : World().AngularVelocity(id); }

void Rigidbody::SetAngularVelocity(glm::vec3 value) {
    if (id != kNoBody) World().SetAngularVelocity(id, value);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (id != kNoBody) World().AddForce(id, force, mode);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (id != kNoBody) World().AddTorque(id, torque, mode);
}

void Rigidbody::MovePosition(glm::vec3 position) {
    if (id == kNoBody) return;
    // A transform moved before this call is synced first, so it does not
    // cancel the move as a teleport.
    PhysicsBridge::Get().SyncBeforeStepOrQuery(false);
    World().MovePosition(id, position);
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    if (id == kNoBody) return;
    // Same order as in MovePosition: a pending transform change is synced before the target is
    // set, or it would cancel the turn.
    PhysicsBridge::Get().SyncBeforeStepOrQuery(false);
    World().MoveRotation(id, rotation);
}

glm::vec3 Rigidbody::Position() const {
    return id == kNoBody ? GetTransform().Position() : World().BodyPose(id).position;
}

glm::quat Rigidbody::Rotation() const {
    return id == kNoBody ? GetTransform().Rotation() : World().BodyPose(id).rotation;
}

void Rigidbody::Sleep() {
    if (id != kNoBody) World().Sleep(id);
}

void Rigidbody::WakeUp() {
    if (id != kNoBody) World().WakeUp(id);
}

bool Rigidbody::IsSleeping() const { return id != kNoBody && World().IsSleeping(id); }

void Rigidbody::OnEnable() { PhysicsBridge::Get().Register(*this); }

void Rigidbody::OnDisable() { PhysicsBridge::Get().Unregister(*this); }

}  // namespace Engine
