#pragma once
// Collider: the base of the shape components. While enabled on an active
// object it is in the physics world on its object's layer, following its
// transform; it moves with the nearest enabled Rigidbody on its object or a
// parent, and stands still as static geometry when there is none.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/physics/bounds.h"
#include "engine/physics/physics_types.h"

#include <cstdint>

namespace Engine {

class PhysicsBridge;

class Collider : public Component {
public:
    // Whether the collider only reports overlaps (trigger callbacks) instead of colliding.
    bool IsTrigger() const { return isTrigger; }
    // Makes it a trigger or a solid collider; its current contacts end first.
    void SetIsTrigger(bool value);
    // Friction and bounciness of its surface.
    const PhysicsMaterial& Material() const { return material; }
    // Changes friction and bounciness; the world follows at once.
    void SetMaterial(const PhysicsMaterial& value);

    // The rigidbody this collider moves with, or nullptr for a static one.
    Rigidbody* AttachedRigidbody() const { return attachedBody; }
    // The point of this collider nearest to `point` (the point itself when it
    // lies inside; meshes and disabled colliders also answer with the point).
    glm::vec3 ClosestPoint(glm::vec3 point) const;
    // The world-space box around the collider (from its fields, also while disabled).
    Engine::Bounds Bounds() const;

    // The collider's id in the physics world, kNoCollider while not in it; a
    // new one each time it enters, the old one reading as gone.
    ColliderId Id() const { return id; }

    // The authored fields every collider shares (isTrigger, material).
    static void Describe(Content::TypeBuilder<Collider>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The shape in its object's space, scaled by `scale` (the lossy scale).
    virtual void FillShape(ColliderDesc& desc, glm::vec3 scale) const = 0;
    // False while the shape has nothing to collide with (a mesh collider
    // without a mesh); such a collider stays out of the world.
    virtual bool HasShape() const { return true; }
    // Subclasses call this when a shape field changes.
    void ShapeChanged();

private:
    friend class PhysicsBridge;

    ColliderDesc BuildDesc(glm::vec3 scale) const;

    bool isTrigger = false;
    PhysicsMaterial material;

    // Book-keeping of the physics bridge.
    ColliderId id = kNoCollider;
    Rigidbody* attachedBody = nullptr;
    std::size_t registryIndex = 0;
    std::uint64_t syncedStamp = 0;
    int syncedLayer = 0;
    glm::vec3 syncedScale{1.0f};
    Pose localPose;  // this object's pose in the attached body's object
};

}  // namespace Engine
