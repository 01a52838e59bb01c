#pragma once
// An axis-aligned box in world space, as a centre and half extents.

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size on each axis

    // The corner with the smallest coordinates.
    glm::vec3 Min() const { return center - extents; }
    // The corner with the largest coordinates.
    glm::vec3 Max() const { return center + extents; }
    // Full edge lengths.
    glm::vec3 Size() const { return extents * 2.0f; }
    // Whether the point lies inside or on the box.
    bool Contains(glm::vec3 point) const {
        return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
    }
    // Grows the box so that it holds the point.
    void Encapsulate(glm::vec3 point) {
        glm::vec3 low = glm::min(Min(), point);
        glm::vec3 high = glm::max(Max(), point);
        center = (low + high) * 0.5f;
        extents = (high - low) * 0.5f;
    }
};

}  // namespace Engine
