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
    float Mass() const { return mass; }
    void SetMass(float value);
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    std::uint32_t Constraints() const { return constraints; }
    void SetConstraints(std::uint32_t value);
    // A body that never sleeps keeps being simulated when it comes to rest.
    bool NeverSleep() const { return neverSleep; }
    void SetNeverSleep(bool value);

    // Velocities and forces act only while the body is enabled; a kinematic
    // body ignores forces and set velocities.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 value);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 value);
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);
    // The body's pose in the simulation (the transform's once written back).
    glm::vec3 Position() const;
    glm::quat Rotation() const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The body's id in the physics world, kNoBody while not registered.
    BodyId Id() const { return id; }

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
