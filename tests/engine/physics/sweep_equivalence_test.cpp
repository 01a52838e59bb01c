// The closed-form casts must give Bullet's generic answers: thousands of seeded
// random casts of every kind against a random scene of spheres, boxes and
// capsules, once with the fast path and once through Bullet's sweeps.

#include "engine/physics/analytic_sweep.h"
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <random>
#include <vector>

namespace Engine {
namespace {

using PhysicsGeometry::Primitive;

struct Scene {
    PhysicsWorld world;
    std::vector<Primitive> primitives;
};

glm::quat RandomRotation(std::mt19937& rng) {
    std::normal_distribution<float> n(0.0f, 1.0f);
    return glm::normalize(glm::quat(n(rng), n(rng), n(rng), n(rng)));
}

glm::vec3 RandomDirection(std::mt19937& rng) {
    std::normal_distribution<float> n(0.0f, 1.0f);
    glm::vec3 v(n(rng), n(rng), n(rng));
    return glm::normalize(v);
}

void BuildScene(Scene& scene, std::mt19937& rng, int count) {
    std::uniform_real_distribution<float> position(-8.0f, 8.0f);
    std::uniform_real_distribution<float> extent(0.2f, 1.5f);
    for (int i = 0; i < count; ++i) {
        ColliderDesc desc;
        Pose pose{glm::vec3(position(rng), position(rng), position(rng)), RandomRotation(rng)};
        switch (i % 3) {
        case 0:
            desc.shape = ColliderShape::Sphere;
            desc.radius = extent(rng);
            scene.primitives.push_back(PhysicsGeometry::MakeSphere(pose.position, desc.radius));
            break;
        case 1: {
            desc.shape = ColliderShape::Box;
            desc.size = 2.0f * glm::vec3(extent(rng), extent(rng), extent(rng));
            scene.primitives.push_back(PhysicsGeometry::MakeBox(pose.position, pose.rotation, desc.size * 0.5f));
            break;
        }
        default: {
            desc.shape = ColliderShape::Capsule;
            desc.radius = extent(rng) * 0.5f;
            desc.height = 2.0f * desc.radius + 2.0f * extent(rng);
            desc.direction = i % 2;
            glm::vec3 axis(0.0f);
            axis[desc.direction] = desc.height * 0.5f - desc.radius;
            scene.primitives.push_back(PhysicsGeometry::MakeCapsule(pose.position, pose.rotation * axis, desc.radius));
            break;
        }
        }
        scene.world.AddCollider(desc, pose);
    }
}

enum class Kind { Ray, Sphere, Box, Capsule };

constexpr float kReferenceRayRadius = 1e-3f;
const QueryFilter kEveryLayer{kAllLayers};

struct CastCase {
    Kind kind;
    glm::vec3 origin;
    glm::vec3 direction;
    float length;
    float radius;
    glm::vec3 halfExtents;
    glm::quat rotation;
    glm::vec3 halfSegment;

    Primitive Shape() const {
        switch (kind) {
        case Kind::Sphere: return PhysicsGeometry::MakeSphere(origin, radius);
        case Kind::Box: return PhysicsGeometry::MakeBox(origin, rotation, halfExtents);
        case Kind::Capsule: return PhysicsGeometry::MakeCapsule(origin, halfSegment, radius);
        case Kind::Ray: break;
        }
        return PhysicsGeometry::MakePoint(origin);
    }

    // Bullet's own ray test against convex shapes (a sub-simplex cast) is off
    // by centimetres, even reporting boxes the ray passes 3 cm from; its
    // generic sweep of a 1 mm sphere is the accurate reference for rays.
    bool RunReference(PhysicsWorld& world, RaycastHit& hit) const {
        if (kind == Kind::Ray)
            return world.SphereCast(origin, kReferenceRayRadius, direction, hit, length, kEveryLayer);
        return Run(world, hit);
    }

    bool Run(PhysicsWorld& world, RaycastHit& hit) const {
        switch (kind) {
        case Kind::Ray: return world.Raycast(origin, direction, hit, length, kEveryLayer);
        case Kind::Sphere: return world.SphereCast(origin, radius, direction, hit, length, kEveryLayer);
        case Kind::Box: return world.BoxCast(origin, halfExtents, direction, hit, rotation, length, kEveryLayer);
        case Kind::Capsule:
            return world.CapsuleCast(origin - halfSegment, origin + halfSegment, radius, direction, hit, length,
                                     kEveryLayer);
        }
        return false;
    }
};

CastCase RandomCast(std::mt19937& rng, int index) {
    std::uniform_real_distribution<float> position(-10.0f, 10.0f);
    std::uniform_real_distribution<float> size(0.1f, 0.8f);
    std::uniform_real_distribution<float> length(1.0f, 20.0f);
    CastCase cast;
    cast.kind = static_cast<Kind>(index % 4);
    cast.origin = glm::vec3(position(rng), position(rng), position(rng));
    cast.direction = RandomDirection(rng);
    cast.length = length(rng);
    cast.radius = size(rng);
    cast.halfExtents = glm::vec3(size(rng), size(rng), size(rng));
    cast.rotation = RandomRotation(rng);
    cast.halfSegment = RandomDirection(rng) * size(rng);
    return cast;
}

float Support(const Primitive& p, glm::vec3 v) {
    float s = glm::dot(v, p.center) + p.radius * glm::length(v);
    for (int k = 0; k < p.axisCount; ++k) s += std::abs(glm::dot(v, p.axes[k]));
    return s;
}

// Gap between the moved cast and the target along a normal pointing from the
// target to the cast: zero for the true contact normal, negative for others.
float Separation(Primitive cast, glm::vec3 offset, const Primitive& target, glm::vec3 normal) {
    cast.center += offset;
    return -Support(cast, -normal) - Support(target, normal);
}

// Bullet stops its sweep within 0.001 of contact, measured along the normal,
// so the allowed gap grows as the cast grazes the surface.
float DistanceTolerance(const RaycastHit& hit, glm::vec3 direction) {
    float headOn = std::abs(glm::dot(hit.normal, direction));
    return 2e-3f / std::max(headOn, 0.05f) + 1e-4f;
}

// Whether the cast, moved `distance` along its path and grown by `slack`,
// touches the target: a hit one side reports within Bullet's tolerance.
bool TouchesWithin(Primitive cast, glm::vec3 offset, const Primitive& target, float slack) {
    cast.center += offset;
    cast.radius += slack;
    return PhysicsGeometry::Overlaps(cast, target);
}

TEST(SweepEquivalence, ClosedFormCastsMatchBulletsGenericSweep) {
    std::mt19937 rng(20240611);
    Scene scene;
    BuildScene(scene, rng, 60);
    int compared = 0;
    int grazing = 0;
    int failures = 0;
    const int casts = 6000;
    for (int i = 0; i < casts; ++i) {
        CastCase cast = RandomCast(rng, i);
        Primitive shape = cast.Shape();
        bool startsInside = false;
        for (const Primitive& p : scene.primitives) startsInside = startsInside || PhysicsGeometry::Overlaps(shape, p);
        if (startsInside) continue;
        RaycastHit fast, generic;
        scene.world.SetAnalyticCasts(true);
        bool fastHit = cast.Run(scene.world, fast);
        scene.world.SetAnalyticCasts(false);
        bool genericHit = cast.RunReference(scene.world, generic);
        if (!fastHit && !genericHit) continue;
        if (fastHit != genericHit) {
            // Only a cast that barely touches may differ: Bullet counts a
            // pass within 0.001 as a touch.
            const RaycastHit& seen = fastHit ? fast : generic;
            const Primitive& target = scene.primitives[seen.colliderId.index];
            float slack = 2e-3f + kReferenceRayRadius;
            bool barelyTouches = std::abs(glm::dot(seen.normal, cast.direction)) < 0.08f ||
                                 (genericHit && TouchesWithin(shape, cast.direction * seen.distance, target, slack));
            if (barelyTouches) {
                ++grazing;
                continue;
            }
            if (++failures <= 10)
                ADD_FAILURE() << "cast " << i << " kind " << static_cast<int>(cast.kind) << " fast " << fastHit
                              << " generic " << genericHit << " at " << seen.distance << " target kind "
                              << target.axisCount << " r " << target.radius << " n.d "
                              << glm::dot(seen.normal, cast.direction) << " origin " << cast.origin.x << ","
                              << cast.origin.y << "," << cast.origin.z << " dir " << cast.direction.x << ","
                              << cast.direction.y << "," << cast.direction.z << " len " << cast.length << " c "
                              << target.center.x << "," << target.center.y << "," << target.center.z;
            continue;
        }
        ++compared;
        float tolerance = DistanceTolerance(generic, cast.direction);
        bool sameDistance = std::abs(fast.distance - generic.distance) <= tolerance;
        bool sameCollider = fast.colliderId == generic.colliderId;
        bool grazes = std::abs(glm::dot(generic.normal, cast.direction)) < 0.08f;
        bool samePoint = glm::length(fast.point - generic.point) <= 0.01f + tolerance;  // grazes move points most
        // Bullet's normal is loose where two flat boxes meet at zero margin;
        // ours must then separate at least as well as its.
        bool sameNormal = glm::dot(fast.normal, generic.normal) >= 0.995f ||
                          (sameCollider &&
                           Separation(shape, cast.direction * fast.distance,
                                      scene.primitives[fast.colliderId.index], fast.normal) >=
                               Separation(shape, cast.direction * fast.distance,
                                          scene.primitives[fast.colliderId.index],
                                          generic.normal) - 1e-4f);
        if (sameDistance && (!sameCollider || (samePoint && sameNormal))) continue;
        if (grazes) {
            ++grazing;
            continue;
        }
        if (++failures <= 10)
            ADD_FAILURE() << "cast " << i << " kind " << static_cast<int>(cast.kind) << " distance " << fast.distance
                          << " vs " << generic.distance << " collider " << fast.colliderId.index << " vs "
                          << generic.colliderId.index << " point dist " << glm::length(fast.point - generic.point)
                          << " normal dot " << glm::dot(fast.normal, generic.normal) << " target "
                          << scene.primitives[fast.colliderId.index].axisCount << " n "
                          << fast.normal.x << "," << fast.normal.y << "," << fast.normal.z << " vs " << generic.normal.x
                          << "," << generic.normal.y << "," << generic.normal.z << " d.n "
                          << glm::dot(fast.normal, cast.direction);
    }
    RecordProperty("compared", compared);
    RecordProperty("grazing", grazing);
    EXPECT_EQ(failures, 0);
    // The comparison must cover a real share of hits, not only grazes.
    EXPECT_GT(compared, casts / 5);
    EXPECT_LT(grazing, casts / 100);
}

}  // namespace
}  // namespace Engine
