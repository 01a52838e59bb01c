#pragma once
// Overlap queries: the colliders a sphere or box touches, found through
// Bullet's broadphase and tested in closed form (meshes through Bullet's
// contact test). Only the physics sources include this.

#include "engine/physics/cast_shape.h"
#include "engine/physics/physics_world_impl.h"

#include <span>

namespace Engine {

// Writes the ids of the colliders `rule` accepts that touch `shape` into
// `results`, stopping when it is full; returns how many it wrote.
int OverlapThroughBroadphase(const PhysicsWorld::Impl& impl, const CastShape& shape, const QueryRule& rule,
                             std::span<ColliderId> results);

}  // namespace Engine
