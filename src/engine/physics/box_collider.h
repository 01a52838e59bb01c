#pragma once
// A box collider: `size` full edge lengths around `center`, in its object's space.

#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    glm::vec3 Center() const { return center; }
    void SetCenter(glm::vec3 value);
    glm::vec3 Size() const { return size; }
    void SetSize(glm::vec3 value);

    static void Describe(Content::TypeBuilder<BoxCollider>& type);

protected:
    void FillShape(ColliderDesc& desc, glm::vec3 scale) const override;

private:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace Engine
