#pragma once
// Casts through Bullet's generic sweeps: against one collider part that the
// closed form cannot answer (a mesh), or through the whole world when
// analytic casts are off. Only the physics sources include this.

#include "engine/physics/cast_hits.h"
#include "engine/physics/cast_shape.h"
#include "engine/physics/physics_world_impl.h"

#include <memory>

namespace Engine {

class BulletSweep {
public:
    // A cast of `shape` along the unit `direction`, reaching `distance`; the
    // shape must outlive the sweep. Bullet's pieces are made on first use.
    BulletSweep(const CastShape& shape, glm::vec3 direction, float distance);

    // Sweeps against one collider part placed at `placement`, filling the
    // hit's distance, point and normal; false on a miss or a start inside it.
    bool Part(const btCollisionObject* object, const btCollisionShape& part, const btTransform& placement,
              RaycastHit& hit);
    // Sweeps through the whole world, adding each hit `rule` accepts to `sink`.
    void World(const PhysicsWorld::Impl& impl, const QueryRule& rule, HitSink& sink);

private:
    void Prepare();

    const CastShape& shape;
    glm::vec3 direction;
    float distance;
    bool prepared = false;
    btTransform from;
    btTransform to;
    std::unique_ptr<btConvexShape> bulletShape;  // none for a ray
};

}  // namespace Engine
