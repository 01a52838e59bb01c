#pragma once
// A capsule collider: `height` end to end (caps included) along `direction`
// (0 x, 1 y, 2 z), `radius` around that axis, centred at `center`.

#include "engine/physics/collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    glm::vec3 Center() const { return center; }
    void SetCenter(glm::vec3 value);
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    int Direction() const { return direction; }
    void SetDirection(int value);  // 0, 1 or 2

    static void Describe(Content::TypeBuilder<CapsuleCollider>& type);

protected:
    // An authored direction outside 0-2 is logged and replaced by y.
    void Awake() override;
    void FillShape(ColliderDesc& desc, glm::vec3 scale) const override;

private:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

}  // namespace Engine
