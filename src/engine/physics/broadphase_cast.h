#pragma once
// The analytic cast: walks Bullet's broadphase tree along the cast's swept
// bounds, nearest node first, answers sphere, box and capsule parts in closed
// form and hands any other part (a mesh) to Bullet's sweep of that part.
// Only the physics sources include this.

#include "engine/physics/cast_hits.h"
#include "engine/physics/cast_shape.h"
#include "engine/physics/physics_world_impl.h"

namespace Engine {

// Casts `shape` along the unit `direction` up to `distance`, adding each hit
// on a collider `rule` accepts to `sink`; colliders the cast starts inside are
// not hit. Closest-hit casts skip nodes beyond the nearest hit so far.
void CastThroughBroadphase(const PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction,
                           float distance, const QueryRule& rule, HitSink& sink);

}  // namespace Engine
