#pragma once
// A capsule collider: `height` end to end (caps included) along `direction`
// (0 x, 1 y, 2 z), `radius` around that axis, centred at `center`.

#include "engine/physics/collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    // The capsule's centre in its object's space.
    glm::vec3 Center() const { return center; }
    // Moves the capsule within its object; the world follows at once.
    void SetCenter(glm::vec3 value);
    // The radius before the object's scale.
    float Radius() const { return radius; }
    // Resizes the capsule's girth; the world follows at once.
    void SetRadius(float value);
    // End to end, caps included, before the object's scale.
    float Height() const { return height; }
    // Resizes the capsule's length (never shorter than its caps); the world follows at once.
    void SetHeight(float value);
    // The axis it lies along: 0 x, 1 y, 2 z.
    int Direction() const { return direction; }
    // Turns the capsule onto axis 0, 1 or 2; another value is logged and the axis kept.
    void SetDirection(int value);

    // The authored fields: center, radius, height, direction and the collider's own.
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
