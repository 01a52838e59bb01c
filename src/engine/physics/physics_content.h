#pragma once
// Content registration of the physics components, so scenes and templates can
// author colliders and rigidbodies by their type names ("BoxCollider",
// "Rigidbody", ...) with their fields.

#include "engine/content/content_fwd.h"

namespace Engine {

// Registers Rigidbody, BoxCollider, SphereCollider, CapsuleCollider and
// MeshCollider (idempotent).
void RegisterPhysicsContent(Content::Registry& registry);

}  // namespace Engine
