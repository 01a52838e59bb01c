#include "engine/physics/capsule_collider.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

void CapsuleCollider::SetCenter(glm::vec3 value) {
    center = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    if (value < 0 || value > 2) {
        Log::Error("Capsule direction {0} must be 0 (x), 1 (y) or 2 (z); keeping {1}", value, direction);
        return;
    }
    direction = value;
    ShapeChanged();
}

void CapsuleCollider::Awake() {
    if (direction >= 0 && direction <= 2) return;
    Log::Error("Capsule collider on {0}: direction {1} must be 0 (x), 1 (y) or 2 (z); using 1", GetGameObject().Name(),
               direction);
    direction = 1;
}

void CapsuleCollider::FillShape(ColliderDesc& desc, glm::vec3 scale) const {
    glm::vec3 magnitude = glm::abs(scale);
    // Content sets the field directly; an object never woken may still hold a bad one.
    const int axis = direction >= 0 && direction <= 2 ? direction : 1;
    // The axis scales the height, the larger of the other two the radius.
    float along = magnitude[axis];
    float across = std::max(magnitude[(axis + 1) % 3], magnitude[(axis + 2) % 3]);
    desc.shape = ColliderShape::Capsule;
    desc.center = center * scale;
    desc.radius = std::abs(radius) * across;
    desc.height = std::abs(height) * along;
    desc.direction = axis;
}

}  // namespace Engine
