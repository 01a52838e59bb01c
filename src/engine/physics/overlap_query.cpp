/*
 * Finds the colliders that a query shape touches and writes their ids to the caller's span. The
 * broadphase first picks objects whose boxes meet the shape's box, then OverlapRun tests their
 * parts exactly: in closed form where ToPrimitive can convert the part, through Bullet's contact
 * test otherwise. One run serves one query, and its count is both the next free place and the
 * result.
 */
#include "engine/physics/overlap_query.h"

#include <memory>

namespace Engine {
namespace {

using PhysicsGeometry::Primitive;

class OverlapRun : public btBroadphaseAabbCallback {
public:
    OverlapRun(const PhysicsWorld::Impl& impl, const CastShape& shape, const QueryRule& rule,
               std::span<ColliderId> results)
        : impl(impl), shape(shape), rule(rule), results(results) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        ForEachPart(impl, object, [&](const btCollisionShape& part, const btTransform& placement,
                                      const ColliderRecord* record) { TestPart(object, part, placement, record); });
        // Returning false signals that no more objects are wanted once the span is full.
        return !Full();
    }

    int Count() const { return count; }

private:
    bool Full() const { return count >= static_cast<int>(results.size()); }

    void TestPart(const btCollisionObject* object, const btCollisionShape& part, const btTransform& placement,
                  const ColliderRecord* record) {
        // Checks for room again because the callback returns nothing to ForEachPart, so further
        // parts of the same object can still arrive after the last place is taken. The rule comes
        // before the geometry to spare rejected colliders the costlier test.
        if (Full() || !record || !rule.Accepts(*record)) return;
        Primitive target;
        bool touching = ToPrimitive(part, placement, target) ? PhysicsGeometry::Overlaps(shape.primitive, target)
                                                             : BulletTouches(object);
        if (touching) results[static_cast<std::size_t>(count++)] = record->id;
    }

    // Bullet's contact test of the query shape against a whole object (a mesh).
    bool BulletTouches(const btCollisionObject* object) {
        if (!bulletShape) bulletShape = shape.MakeBulletShape();
        // The probe is a temporary object that is never added to the world; it only borrows the
        // shape, which bulletShape keeps for later meshes.
        btCollisionObject probe;
        probe.setCollisionShape(bulletShape.get());
        probe.setWorldTransform(shape.Placement());
        struct Touch : btCollisionWorld::ContactResultCallback {
            bool touching = false;
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                // Bullet can also report points that are close but still apart, with a positive
                // distance; only touching or penetrating ones count.
                if (point.getDistance() <= 0.0f) touching = true;
                return 0.0f;
            }
        } touch;
        impl.world->contactPairTest(&probe, const_cast<btCollisionObject*>(object), touch);
        return touch.touching;
    }

    const PhysicsWorld::Impl& impl;
    const CastShape& shape;
    const QueryRule& rule;
    std::span<ColliderId> results;
    int count = 0;
    std::unique_ptr<btConvexShape> bulletShape;  // made for the first mesh met
};

}  // namespace

int OverlapThroughBroadphase(const PhysicsWorld::Impl& impl, const CastShape& shape, const QueryRule& rule,
                             std::span<ColliderId> results) {
    // Without room for a single id there is nothing to search for.
    if (results.empty()) return 0;
    OverlapRun run(impl, shape, rule, results);
    glm::vec3 half = shape.BoundsHalf();
    // A sphere of radius 0.5 at (0, 1, 0) searches from (-0.5, 0.5, -0.5) to (0.5, 1.5, 0.5). Ids
    // are stored in the order the broadphase visits them, not by distance.
    impl.broadphase->aabbTest(ToBullet(shape.Center() - half), ToBullet(shape.Center() + half), run);
    return run.Count();
}

}  // namespace Engine
