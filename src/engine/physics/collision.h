#pragma once
// What a component learns about a collision it takes part in: the other
// collider, its rigidbody and the contact points, seen from this side.

#include "engine/physics/physics_types.h"

#include <array>

namespace Engine {

class GameObject;

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the rigidbody the other collider moves with, if any
    GameObject* gameObject = nullptr;  // the other collider's object
    // Velocity of this side relative to the other at the time of contact.
    glm::vec3 relativeVelocity{0.0f};
    glm::vec3 impulse{0.0f};  // total impulse the solver applied on this side
    // Where the colliders touch; normals point from the other collider towards this one.
    std::array<ContactPoint, 4> contacts{};
    int contactCount = 0;

    // Contact point `index`, which must lie below contactCount.
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
};

}  // namespace Engine
