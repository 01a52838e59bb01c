#pragma once
// A sphere collider of `radius` around `center`; the largest scale axis scales it.

#include "engine/physics/collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    // The sphere's centre in its object's space.
    glm::vec3 Center() const { return center; }
    // Moves the sphere within its object; the world follows at once.
    void SetCenter(glm::vec3 value);
    // The radius before the object's scale.
    float Radius() const { return radius; }
    // Resizes the sphere (a negative radius counts as positive); the world follows at once.
    void SetRadius(float value);

    // The authored fields: center, radius and the collider's own.
    static void Describe(Content::TypeBuilder<SphereCollider>& type);

protected:
    void FillShape(ColliderDesc& desc, glm::vec3 scale) const override;

private:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
};

}  // namespace Engine
