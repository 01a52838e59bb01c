// Scene queries of the physics world: ray, sphere, box and capsule casts,
// sphere and box overlaps and closest points. Each query syncs the world,
// makes its filter concrete once and hands its shape to the broadphase walk
// (or to Bullet's sweep of the whole world when analytic casts are off).

#include "engine/physics/broadphase_cast.h"
#include "engine/physics/bullet_sweep.h"
#include "engine/physics/cast_hits.h"
#include "engine/physics/cast_shape.h"
#include "engine/physics/overlap_query.h"
#include "engine/physics/physics_world_impl.h"

#include "engine/log/log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Casts reach no further than this, also when asked for an endless one.
constexpr float kMaxCastDistance = 1e5f;

// Shared path of all casts. A rejected request returns with the sink untouched, so CastClosest
// reports no hit and leaves the caller's hit as it was. Callers may pass a direction of any
// length.
void Cast(PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction, float maxDistance,
          const QueryFilter& filter, HitSink& sink) {
    // Runs ahead of the argument checks, so even a cast that is then rejected has brought the
    // world up to date.
    impl.RunBeforeHook();
    float length = glm::length(direction);
    // The comparisons are negated so that NaN fails them too. A zero direction has no heading to
    // normalise, and components near 1e20 overflow to an infinite length when squared; both are
    // refused. A maxDistance of zero or infinity passes.
    if (!(length > 1e-12f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return;
    // With a unit direction, maxDistance counts world units: direction (0, 0, 5) with maxDistance
    // 10 reaches 10 units, not 50.
    direction /= length;
    // Must follow the check above, which lets infinity through; here it becomes 1e5, so both
    // branches below work with a finite distance.
    maxDistance = std::min(maxDistance, kMaxCastDistance);
    QueryRule rule = impl.RuleFor(filter, kDefaultRaycastLayers);
    // Both branches get the same unit direction, clamped distance and rule and report into the
    // same sink, so the callers need not know which one ran.
    if (impl.analyticCasts)
        CastThroughBroadphase(impl, shape, direction, maxDistance, rule, sink);
    else
        BulletSweep(shape, direction, maxDistance).World(impl, rule, sink);
}

bool CastClosest(PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction, float maxDistance,
                 const QueryFilter& filter, RaycastHit& hit) {
    HitSink sink;
    Cast(impl, shape, direction, maxDistance, filter, sink);
    // Without a hit the caller's struct is not written, so its old contents remain and only the
    // return value tells the outcome.
    if (sink.hasBest) hit = sink.best;
    return sink.hasBest;
}

int CastAll(PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction, float maxDistance,
            const QueryFilter& filter, std::span<RaycastHit> results) {
    HitSink sink;
    // Has to be set before Cast, since the sink collects while the cast runs; CastClosest leaves
    // it at its default and reads the single best hit instead.
    sink.all = true;
    Cast(impl, shape, direction, maxDistance, filter, sink);
    return sink.CopyTo(results);
}

// Has no direction or distance to check and goes through the broadphase whatever analyticCasts
// says. It hands RuleFor kAllLayers where casts hand it kDefaultRaycastLayers.
int Overlap(PhysicsWorld::Impl& impl, const CastShape& shape, const QueryFilter& filter,
            std::span<ColliderId> results) {
    impl.RunBeforeHook();
    return OverlapThroughBroadphase(impl, shape, impl.RuleFor(filter, kAllLayers), results);
}

}  // namespace

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                           QueryFilter filter) {
    return CastClosest(*impl, CastShape::Ray(origin), direction, maxDistance, filter, hit);
}

int PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results, float maxDistance,
                             QueryFilter filter) {
    return CastAll(*impl, CastShape::Ray(origin), direction, maxDistance, filter, results);
}

bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                              QueryFilter filter) {
    return CastClosest(*impl, CastShape::Sphere(origin, radius), direction, maxDistance, filter, hit);
}

int PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                                float maxDistance, QueryFilter filter) {
    return CastAll(*impl, CastShape::Sphere(origin, radius), direction, maxDistance, filter, results);
}

bool PhysicsWorld::BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, RaycastHit& hit,
                           glm::quat orientation, float maxDistance, QueryFilter filter) {
    return CastClosest(*impl, CastShape::Box(center, halfExtents, orientation), direction, maxDistance, filter, hit);
}

int PhysicsWorld::BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                             std::span<RaycastHit> results, glm::quat orientation, float maxDistance,
                             QueryFilter filter) {
    return CastAll(*impl, CastShape::Box(center, halfExtents, orientation), direction, maxDistance, filter, results);
}

bool PhysicsWorld::CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                               RaycastHit& hit, float maxDistance, QueryFilter filter) {
    return CastClosest(*impl, CastShape::Capsule(point1, point2, radius), direction, maxDistance, filter, hit);
}

int PhysicsWorld::CapsuleCastAll(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                                 std::span<RaycastHit> results, float maxDistance, QueryFilter filter) {
    return CastAll(*impl, CastShape::Capsule(point1, point2, radius), direction, maxDistance, filter, results);
}

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::span<ColliderId> results, QueryFilter filter) {
    return Overlap(*impl, CastShape::Sphere(center, radius), filter, results);
}

int PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, std::span<ColliderId> results,
                             glm::quat orientation, QueryFilter filter) {
    return Overlap(*impl, CastShape::Box(center, halfExtents, orientation), filter, results);
}

// Takes no filter: the id alone picks the collider. Getting the input point back is ambiguous, as
// an unknown id and an unsupported shape both answer with it; only the latter logs a warning.
glm::vec3 PhysicsWorld::ClosestPoint(ColliderId id, glm::vec3 point) {
    // Comes before the lookup, so the record and its world transform are read after the sync
    // rather than before it.
    impl->RunBeforeHook();
    const ColliderRecord* record = impl->FindCollider(id);
    if (!record) return point;
    PhysicsGeometry::Primitive primitive;
    // The primitive is built from the collider's current world transform, so point and answer are
    // both in world space. It is read only when the conversion succeeds.
    if (!ToPrimitive(*record->shape, impl->ColliderWorldTransform(*record), primitive)) {
        Log::Warning("ClosestPoint needs a box, sphere or capsule collider; a mesh answers with the point itself");
        return point;
    }
    return PhysicsGeometry::ClosestPoint(primitive, point);
}

}  // namespace Engine
