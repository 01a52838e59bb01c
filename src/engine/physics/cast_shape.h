#pragma once
// The shape a query sweeps or tests for overlap, held as the analytic
// sweep's primitive: a point (a ray), a sphere, a capsule or a box. Bullet's
// form of it is derived from that primitive for the paths through Bullet.
// Only the physics sources include this.

#include "engine/physics/analytic_sweep.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace Engine {

struct CastShape {
    PhysicsGeometry::Primitive primitive;

    // A ray from `origin`: a point with no radius.
    static CastShape Ray(glm::vec3 origin);
    // A sphere; a radius below 0.1 mm is raised to it (a zero one would have no inside).
    static CastShape Sphere(glm::vec3 center, float radius);
    // A box; half extents are taken as positive and raised to at least 0.1 mm, the orientation normalised.
    static CastShape Box(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation);
    // A capsule between the centres of its end spheres (equal ones give a
    // sphere); the radius is raised to at least 0.1 mm.
    static CastShape Capsule(glm::vec3 point1, glm::vec3 point2, float radius);

    // True for a ray, which Bullet tests as a ray instead of a convex sweep.
    bool IsRay() const { return primitive.axisCount == 0 && primitive.radius == 0.0f; }
    // Where the shape starts: its centre (a ray's origin).
    glm::vec3 Center() const { return primitive.center; }
    // Half extents of the world-space box around the shape at its start.
    glm::vec3 BoundsHalf() const;
    // Bullet's frame of the shape: its centre and, for a capsule, y turned onto its axis.
    btTransform Placement() const;
    // Bullet's convex form of the shape, to be placed by Placement(); nullptr for a ray.
    std::unique_ptr<btConvexShape> MakeBulletShape() const;
};

// Converts a collider part (a Bullet sphere, box or capsule placed at
// `transform`) to a primitive; false for other shapes (meshes).
bool ToPrimitive(const btCollisionShape& shape, const btTransform& transform, PhysicsGeometry::Primitive& out);

}  // namespace Engine
