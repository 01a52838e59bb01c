#pragma once
// A box collider: `size` full edge lengths around `center`, in its object's space.

#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    // The box's centre in its object's space.
    glm::vec3 Center() const { return center; }
    // Moves the box within its object; the world follows at once.
    void SetCenter(glm::vec3 value);
    // Full edge lengths, before the object's scale.
    glm::vec3 Size() const { return size; }
    // Resizes the box (negative lengths count as positive); the world follows at once.
    void SetSize(glm::vec3 value);

    // The authored fields: center, size and the collider's own.
    static void Describe(Content::TypeBuilder<BoxCollider>& type);

protected:
    void FillShape(ColliderDesc& desc, glm::vec3 scale) const override;

private:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace Engine
