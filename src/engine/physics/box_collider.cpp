/*
 * Stores a box's centre and size, calls ShapeChanged after each change, and fills a ColliderDesc
 * with both scaled, edge lengths made non-negative.
 */
#include "engine/physics/box_collider.h"

#include <glm/common.hpp>

namespace Engine {

void BoxCollider::SetCenter(glm::vec3 value) {
    center = value;
    ShapeChanged();
}

void BoxCollider::SetSize(glm::vec3 value) {
    size = value;
    ShapeChanged();
}

void BoxCollider::FillShape(ColliderDesc& desc, glm::vec3 scale) const {
    desc.shape = ColliderShape::Box;
    desc.center = center * scale;
    desc.size = glm::abs(size * scale);
}

}  // namespace Engine
