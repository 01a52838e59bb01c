/*
 * Stores the sphere's settings, reports each change through ShapeChanged, and fills in the scaled
 * shape.
 */
#include "engine/physics/sphere_collider.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::SetCenter(glm::vec3 value) {
    center = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void SphereCollider::FillShape(ColliderDesc& desc, glm::vec3 scale) const {
    glm::vec3 magnitude = glm::abs(scale);
    desc.shape = ColliderShape::Sphere;
    // Keeps the scale's sign, so mirroring moves the centre across; the radius uses magnitudes:
    // 0.5 under scale (1, -3, 2) gives 1.5.
    desc.center = center * scale;
    desc.radius = std::abs(radius) * std::max({magnitude.x, magnitude.y, magnitude.z});
}

}  // namespace Engine
