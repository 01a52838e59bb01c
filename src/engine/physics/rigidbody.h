#pragma once
// Rigidbody: puts its object under the physics simulation. Dynamic bodies are
// moved by the simulation and write their pose back to the transform after
// each step; kinematic ones follow their transform (a teleport) or reach a
// MovePosition / MoveRotation target during the next step, pushing dynamic
// bodies on the way. Colliders on the object and on children without a
// nearer Rigidbody form its shape.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/physics/physics_types.h"

#include <cstdint>
#include <vector>

namespace Engine {

class PhysicsBridge;

class Rigidbody : public Component {
public:
    // Each setting takes effect in the world at once while the body is enabled.

    // Mass in kilograms (at least 0.0001 in the simulation).
    float Mass() const { return mass; }
    void SetMass(float value);
    // A kinematic body follows its transform and moves only as told; switching stops the body.
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    // Whether the world's gravity pulls the body.
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    // Linear drag: each step the velocity is divided by 1 + drag·dt.
    float Drag() const { return drag; }
    void SetDrag(float value);
    // Angular drag, as Drag for the turning speed.
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    // RigidbodyConstraints bits: the axes it may not move or turn along.
    std::uint32_t Constraints() const { return constraints; }
    void SetConstraints(std::uint32_t value);
    // A body that never sleeps keeps being simulated when it comes to rest.
    bool NeverSleep() const { return neverSleep; }
    void SetNeverSleep(bool value);

    // Velocities and forces act only while the body is enabled; a kinematic
    // body ignores forces and set velocities.

    // Linear velocity in the simulation; zero while disabled.
    glm::vec3 Velocity() const;
    // Sets a dynamic body's velocity and wakes it; ignored while kinematic or disabled.
    void SetVelocity(glm::vec3 value);
    // Angular velocity (radians per second); zero while disabled.
    glm::vec3 AngularVelocity() const;
    // Sets a dynamic body's angular velocity and wakes it; ignored while kinematic or disabled.
    void SetAngularVelocity(glm::vec3 value);
    // Pushes a dynamic body through its centre; ignored while kinematic or disabled.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // Turns a dynamic body; ignored while kinematic or disabled.
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    // A kinematic body reaches `position` during the next step, pushing
    // dynamic bodies on the way; a dynamic one is placed there before it.
    // Ignored while disabled.
    void MovePosition(glm::vec3 position);
    // As MovePosition, for the rotation.
    void MoveRotation(glm::quat rotation);
    // The body's position in the simulation (the transform's once written
    // back); the transform's own while disabled.
    glm::vec3 Position() const;
    // As Position, for the rotation.
    glm::quat Rotation() const;

    // Stops a dynamic body and puts it to sleep; ignored while kinematic, never-sleeping or disabled.
    void Sleep();
    // Wakes the body up; ignored while disabled.
    void WakeUp();
    // Whether the body sleeps; false while disabled.
    bool IsSleeping() const;

    // The body's id in the physics world, kNoBody while not in it; a new one
    // each time it enters, the old one reading as gone.
    BodyId Id() const { return id; }

    // The authored fields: mass, isKinematic, useGravity, drag, angularDrag and constraints.
    static void Describe(Content::TypeBuilder<Rigidbody>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsBridge;

    BodyDesc Desc() const;
    void PushDesc();

    // Authored settings, handed to the world as one BodyDesc.
    float mass = BodyDesc{}.mass;
    bool isKinematic = BodyDesc{}.isKinematic;
    bool useGravity = BodyDesc{}.useGravity;
    float drag = BodyDesc{}.drag;
    float angularDrag = BodyDesc{}.angularDrag;
    RigidbodyConstraints constraints = ConstraintsNone;
    bool neverSleep = BodyDesc{}.neverSleep;

    // Book-keeping of the physics bridge.
    BodyId id = kNoBody;
    std::size_t registryIndex = 0;
    std::uint64_t syncedStamp = 0;
    std::vector<Collider*> colliders;  // attached, in attach order
};

}  // namespace Engine
