#pragma once
// ProjectileHitData: one hit a shot's cast found, handed to every hit handler
// for the length of the call.

#include <glm/vec3.hpp>

namespace Engine {
class Collider;
}

namespace Quor::Combat {

struct ProjectileHitData {
    Engine::Collider* collider = nullptr;  // absent for a ground landing
    glm::vec3 hitPoint{0.0f};
    glm::vec3 hitNormal{0.0f};
    float moveDistance = 0.0f;  // length of the step in which the hit was found
    bool hasHitGround = false;
};

}  // namespace Quor::Combat
