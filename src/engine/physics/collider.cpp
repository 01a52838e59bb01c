/*
 * Keeps a collider's entry in the physics world in step with its component, and computes its world
 * bounds. The id tells whether the collider is in the world, and ShapeChanged uses it to choose
 * between entering, leaving and refreshing through PhysicsBridge. BuildDesc gathers the shared
 * fields and lets the subclass add its shape through FillShape.
 */
#include "engine/physics/collider.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_bridge.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Expects a description already scaled by FillShape, so only rotation and position are applied
// here.
Bounds ShapeBounds(const ColliderDesc& desc, glm::vec3 position, glm::quat rotation) {
    Bounds bounds;
    bounds.center = position + rotation * desc.center;
    glm::mat3 basis = glm::mat3_cast(rotation);
    switch (desc.shape) {
    case ColliderShape::Box: {
        glm::vec3 half = glm::abs(desc.size) * 0.5f;
        // Sums what each rotated half axis reaches along the world axes: a box of side 2 turned 45
        // degrees about y reaches 0.707 + 0.707 = 1.414 along x.
        for (int i = 0; i < 3; ++i) bounds.extents += glm::abs(basis[i]) * half[i];
        break;
    }
    case ColliderShape::Sphere: bounds.extents = glm::vec3(std::abs(desc.radius)); break;
    case ColliderShape::Capsule: {
        float radius = std::abs(desc.radius);
        // Height includes the caps: height 2 and radius 0.5 leave a half segment of 0.5. A height
        // below the diameter clamps to 0, which leaves a sphere.
        float halfSegment = std::max(std::abs(desc.height) * 0.5f - radius, 0.0f);
        glm::vec3 axis = basis[std::clamp(desc.direction, 0, 2)];
        bounds.extents = glm::abs(axis) * halfSegment + glm::vec3(radius);
        break;
    }
    case ColliderShape::Mesh: {
        if (!desc.mesh || desc.mesh->vertices.empty()) break;
        // Starts from a real vertex, or the box would also take in the object's origin.
        bounds.center = position + rotation * desc.mesh->vertices.front();
        for (glm::vec3 vertex : desc.mesh->vertices) bounds.Encapsulate(position + rotation * vertex);
        break;
    }
    }
    return bounds;
}

}  // namespace

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& value) {
    material = value;
    ShapeChanged();
}

glm::vec3 Collider::ClosestPoint(glm::vec3 point) const {
    if (id == kNoCollider) return point;
    return PhysicsBridge::Get().World().ClosestPoint(id, point);
}

Engine::Bounds Collider::Bounds() const {
    const Transform& transform = GetTransform();
    ColliderDesc desc = BuildDesc(transform.LossyScale());
    return ShapeBounds(desc, transform.Position(), transform.Rotation());
}

void Collider::OnEnable() {
    if (HasShape()) PhysicsBridge::Get().Register(*this);
}

// Runs even for a collider that OnEnable left out because it had no shape.
void Collider::OnDisable() { PhysicsBridge::Get().Unregister(*this); }

void Collider::ShapeChanged() {
    PhysicsBridge& bridge = PhysicsBridge::Get();
    if (id == kNoCollider) {
        // A disabled collider needs nothing now, as OnEnable registers it later with the fields it
        // has then.
        if (IsActiveAndEnabled() && HasShape()) bridge.Register(*this);
    } else if (!HasShape()) {
        bridge.Unregister(*this);
    } else {
        bridge.Refresh(*this);
    }
}

ColliderDesc Collider::BuildDesc(glm::vec3 scale) const {
    ColliderDesc desc;
    desc.isTrigger = isTrigger;
    desc.material = material;
    desc.layer = GetGameObject().Layer();
    FillShape(desc, scale);
    return desc;
}

}  // namespace Engine
