#pragma once
// Exact sweeps, overlaps and closest points for the primitive shapes the game
// casts and collides with most: spheres, capsules, boxes and rays.
//
// Every primitive is a core (a point, a segment or a box, given by up to three
// half-extent vectors) rounded by a radius. A sweep of A against B is then a
// ray from the origin against the Minkowski difference of the two cores (a
// zonotope) rounded by the sum of the radii, which has a closed-form answer.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine::PhysicsGeometry {

struct Primitive {
    glm::vec3 center{0.0f};
    glm::vec3 axes[3]{};  // half-extent vectors of the core, world space
    int axisCount = 0;    // 0 point (sphere, ray), 1 segment (capsule), 3 box
    float radius = 0.0f;
};

struct SweepHit {
    float distance = 0.0f;
    glm::vec3 point{0.0f};   // on the target's surface
    glm::vec3 normal{0.0f};  // target surface normal, pointing at the caster
};

// A point (a ray's origin): no core axes, no radius.
Primitive MakePoint(glm::vec3 position);
// A sphere: a point rounded by `radius`.
Primitive MakeSphere(glm::vec3 center, float radius);
// A capsule: a segment rounded by `radius`; halfSegment runs from the centre
// to the centre of one end sphere (a zero one gives a sphere).
Primitive MakeCapsule(glm::vec3 center, glm::vec3 halfSegment, float radius);
// A box turned by `rotation` (unit length), with no rounding.
Primitive MakeBox(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents);

// Sweeps `cast` along the unit `direction` up to maxDistance against
// `target`. A miss, or a cast that starts overlapping the target, gives false.
bool Sweep(const Primitive& cast, glm::vec3 direction, float maxDistance, const Primitive& target,
           SweepHit& hit);

// True when the two primitives touch or overlap.
bool Overlaps(const Primitive& a, const Primitive& b);

// The point of the primitive (surface or inside) nearest to `point`.
glm::vec3 ClosestPoint(const Primitive& primitive, glm::vec3 point);

}  // namespace Engine::PhysicsGeometry
