#pragma once
// A sphere collider of `radius` around `center`; the largest scale axis scales it.

#include "engine/physics/collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    glm::vec3 Center() const { return center; }
    void SetCenter(glm::vec3 value);
    float Radius() const { return radius; }
    void SetRadius(float value);

    static void Describe(Content::TypeBuilder<SphereCollider>& type);

protected:
    void FillShape(ColliderDesc& desc, glm::vec3 scale) const override;

private:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
};

}  // namespace Engine
