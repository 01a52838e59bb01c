// Scene queries of the physics world: ray, sphere, box and capsule casts and
// sphere and box overlaps. Casts walk Bullet's broadphase tree over the swept
// bounds and answer primitive pairs in closed form; meshes, and everything
// when analytic casts are off, use Bullet's own sweeps.

#include "engine/physics/physics_world_impl.h"

#include "engine/log/log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using PhysicsGeometry::Primitive;

// Casts reach no further than this, also when asked for an endless one.
constexpr float kMaxCastDistance = 1e5f;

enum class CastKind { Ray, Sphere, Box, Capsule };

struct CastShape {
    CastKind kind = CastKind::Ray;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.0f};
    glm::vec3 halfSegment{0.0f};
    float radius = 0.0f;

    Primitive ToPrimitive() const {
        switch (kind) {
        case CastKind::Sphere: return PhysicsGeometry::MakeSphere(center, radius);
        case CastKind::Box: return PhysicsGeometry::MakeBox(center, rotation, halfExtents);
        case CastKind::Capsule: return PhysicsGeometry::MakeCapsule(center, halfSegment, radius);
        case CastKind::Ray: break;
        }
        return PhysicsGeometry::MakePoint(center);
    }

    glm::vec3 BoundsHalf() const {
        switch (kind) {
        case CastKind::Sphere: return glm::vec3(radius);
        case CastKind::Box: {
            glm::mat3 basis = glm::mat3_cast(rotation);
            glm::vec3 half(0.0f);
            for (int i = 0; i < 3; ++i) half += glm::abs(basis[i] * halfExtents[i]);
            return half;
        }
        case CastKind::Capsule: return glm::abs(halfSegment) + glm::vec3(radius);
        case CastKind::Ray: break;
        }
        return glm::vec3(0.0f);
    }

    // Bullet's form of the shape, placed by `Placement`.
    std::unique_ptr<btConvexShape> ToBulletShape() const {
        switch (kind) {
        case CastKind::Sphere: return std::make_unique<btSphereShape>(radius);
        case CastKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(halfExtents));
            box->setMargin(0.0f);
            return box;
        }
        case CastKind::Capsule:
            return std::make_unique<btCapsuleShape>(radius, 2.0f * glm::length(halfSegment));
        case CastKind::Ray: break;
        }
        return nullptr;
    }

    glm::quat Placement() const {
        if (kind != CastKind::Capsule) return rotation;
        float length = glm::length(halfSegment);
        if (length <= 0.0f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        // Bullet's capsule lies along y; turn y onto the segment.
        glm::vec3 axis = halfSegment / length;
        glm::vec3 up(0.0f, 1.0f, 0.0f);
        float cosine = glm::dot(up, axis);
        if (cosine < -0.9999f) return glm::quat(0.0f, 1.0f, 0.0f, 0.0f);
        glm::vec3 c = glm::cross(up, axis);
        return glm::normalize(glm::quat(1.0f + cosine, c.x, c.y, c.z));
    }
};

// Keeps the nearest hit, or the nearest hit of every collider.
struct HitSink {
    bool all = false;
    bool hasBest = false;
    RaycastHit best;
    std::vector<RaycastHit> hits;

    void Add(const RaycastHit& hit) {
        if (!all) {
            if (!hasBest || hit.distance < best.distance) best = hit;
            hasBest = true;
            return;
        }
        for (RaycastHit& existing : hits)
            if (existing.colliderId == hit.colliderId) {
                if (hit.distance < existing.distance) existing = hit;
                return;
            }
        hits.push_back(hit);
    }

    int CopyTo(std::span<RaycastHit> results) {
        std::sort(hits.begin(), hits.end(),
                  [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        std::size_t count = std::min(hits.size(), results.size());
        std::copy_n(hits.begin(), count, results.begin());
        return static_cast<int>(count);
    }
};

glm::vec3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    btVector3 world = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    return glm::normalize(ToGlm(world));
}

// Bullet's generic answer for one collider part.
struct PartRayCallback : btCollisionWorld::RayResultCallback {
    float fraction = 1.0f;
    glm::vec3 normal{0.0f};
    bool hit = false;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction <= 0.0f || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        fraction = result.m_hitFraction;
        normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        hit = true;
        return m_closestHitFraction;
    }
};

struct PartConvexCallback : btCollisionWorld::ConvexResultCallback {
    float fraction = 1.0f;
    glm::vec3 normal{0.0f};
    glm::vec3 point{0.0f};
    bool hit = false;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction <= 0.0f || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        fraction = result.m_hitFraction;
        normal = WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        point = ToGlm(result.m_hitPointLocal);
        hit = true;
        return m_closestHitFraction;
    }
};

// One cast through the broadphase tree.
class CastRun : public btBroadphaseRayCallback {
public:
    CastRun(const PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction, float distance, int layerMask,
            bool includeTriggers, HitSink& sink)
        : impl(impl), shape(shape), direction(direction), distance(distance), layerMask(layerMask),
          includeTriggers(includeTriggers), sink(sink), primitive(shape.ToPrimitive()) {
        from = btTransform(ToBullet(shape.Placement()), ToBullet(shape.center));
        to = btTransform(from.getBasis(), ToBullet(shape.center + direction * distance));
        btVector3 dir = ToBullet(direction);
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = distance;
    }

    void Run() {
        glm::vec3 half = shape.BoundsHalf();
        boundsMin = ToBullet(-half);
        boundsMax = ToBullet(half);
        for (int i = 0; i < 3; ++i) {
            reachMin[i] = shape.center[i] - half[i];
            reachMax[i] = shape.center[i] + half[i];
            inverse[i] = m_rayDirectionInverse[i];
        }
        // Bullet's own tree walk keeps its full range; walking the same tree
        // nearest node first and pruning beyond the best hit so far visits
        // far fewer nodes for the closest-hit casts the game makes.
        Walk(impl.broadphase->m_sets[1].m_root);
        Walk(impl.broadphase->m_sets[0].m_root);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape* objectShape = object->getCollisionShape();
        if (objectShape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(objectShape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                TestPart(object, *compound->getChildShape(i),
                         object->getWorldTransform() * compound->getChildTransform(i),
                         compound->getChildShape(i)->getUserIndex());
        } else {
            TestPart(object, *objectShape, object->getWorldTransform(), impl.ResolveCollider(object, -1));
        }
        return true;
    }

private:
    float Reach() const { return !sink.all && sink.hasBest ? sink.best.distance : distance; }

    // Entry distance of the swept cast into a node's bounds, or a miss. The
    // inverse direction is finite (huge along flat axes), so no NaN arises.
    bool Enters(const btDbvtVolume& volume, float reach, float& entry) const {
        const btVector3& mins = volume.Mins();
        const btVector3& maxs = volume.Maxs();
        float enter = 0.0f;
        float exit = reach;
        for (int i = 0; i < 3; ++i) {
            float t0 = (mins[i] - reachMax[i]) * inverse[i];
            float t1 = (maxs[i] - reachMin[i]) * inverse[i];
            enter = std::max(enter, std::min(t0, t1));
            exit = std::min(exit, std::max(t0, t1));
        }
        entry = enter;
        return enter <= exit;
    }

    void Walk(const btDbvtNode* root) {
        if (!root) return;
        stack.clear();
        float entry = 0.0f;
        if (Enters(root->volume, Reach(), entry)) stack.push_back({root, entry});
        while (!stack.empty()) {
            Pending pending = stack.back();
            stack.pop_back();
            float reach = Reach();
            if (pending.entry > reach) continue;
            const btDbvtNode* node = pending.node;
            if (node->isleaf()) {
                process(static_cast<const btBroadphaseProxy*>(node->data));
                continue;
            }
            float entry0 = 0.0f;
            float entry1 = 0.0f;
            bool in0 = Enters(node->childs[0]->volume, reach, entry0);
            bool in1 = Enters(node->childs[1]->volume, reach, entry1);
            // Push the farther child first so that the nearer one is walked next.
            if (in0 && in1 && entry0 < entry1) {
                stack.push_back({node->childs[1], entry1});
                stack.push_back({node->childs[0], entry0});
            } else {
                if (in0) stack.push_back({node->childs[0], entry0});
                if (in1) stack.push_back({node->childs[1], entry1});
            }
        }
    }

    void TestPart(const btCollisionObject* object, const btCollisionShape& partShape, const btTransform& placement,
                  ColliderId id) {
        const ColliderRecord* record = impl.FindCollider(id);
        if (!record || !impl.Accepts(*record, layerMask, includeTriggers)) return;
        RaycastHit hit;
        hit.collider = record->owner;
        hit.colliderId = id;
        Primitive target;
        if (ToPrimitive(partShape, placement, target)) {
            PhysicsGeometry::SweepHit sweep;
            if (!PhysicsGeometry::Sweep(primitive, direction, distance, target, sweep)) return;
            hit.distance = sweep.distance;
            hit.point = sweep.point;
            hit.normal = sweep.normal;
        } else if (!Generic(object, partShape, placement, hit)) {
            return;
        }
        sink.Add(hit);
    }

    bool Generic(const btCollisionObject* object, const btCollisionShape& partShape, const btTransform& placement,
                 RaycastHit& hit) {
        auto* mutableObject = const_cast<btCollisionObject*>(object);
        if (shape.kind == CastKind::Ray) {
            PartRayCallback callback;
            btCollisionWorld::rayTestSingle(from, to, mutableObject, &partShape, placement, callback);
            if (!callback.hit) return false;
            hit.distance = callback.fraction * distance;
            hit.point = shape.center + direction * hit.distance;
            hit.normal = callback.normal;
            return true;
        }
        if (!bulletShape) bulletShape = shape.ToBulletShape();
        PartConvexCallback callback;
        btCollisionWorld::objectQuerySingle(bulletShape.get(), from, to, mutableObject, &partShape, placement, callback,
                                            0.0f);
        if (!callback.hit) return false;
        hit.distance = callback.fraction * distance;
        hit.point = callback.point;
        hit.normal = callback.normal;
        return true;
    }

    const PhysicsWorld::Impl& impl;
    const CastShape& shape;
    glm::vec3 direction;
    float distance;
    int layerMask;
    bool includeTriggers;
    HitSink& sink;
    Primitive primitive;
    btTransform from;
    btTransform to;
    float reachMin[3];  // the cast's bounds at its start
    float reachMax[3];
    float inverse[3];
    btVector3 boundsMin;
    btVector3 boundsMax;
    struct Pending {
        const btDbvtNode* node;
        float entry;
    };
    std::vector<Pending>& stack = WalkStack();
    std::unique_ptr<btConvexShape> bulletShape;

    // Reused by every cast: a walk calls no outside code, so casts never nest.
    static std::vector<Pending>& WalkStack() {
        thread_local std::vector<Pending> shared;
        return shared;
    }
};


// Bullet's generic sweep over the whole world, filtered per collider.
struct WorldFilter {
    const PhysicsWorld::Impl* impl;
    int layerMask;
    bool includeTriggers;
    float distance;
    HitSink* sink;

    const ColliderRecord* Accept(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) const {
        int child = info ? info->m_triangleIndex : -1;
        const ColliderRecord* record = impl->FindCollider(impl->ResolveCollider(object, child));
        return record && impl->Accepts(*record, layerMask, includeTriggers) ? record : nullptr;
    }
};

struct WorldRayCallback : btCollisionWorld::RayResultCallback {
    WorldFilter filter;
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f};
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* record = filter.Accept(result.m_collisionObject, result.m_localShapeInfo);
        if (!record || result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = record->owner;
        hit.colliderId = record->id;
        hit.distance = result.m_hitFraction * filter.distance;
        hit.point = origin + direction * hit.distance;
        hit.normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        filter.sink->Add(hit);
        if (!filter.sink->all) m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }
};

struct WorldConvexCallback : btCollisionWorld::ConvexResultCallback {
    WorldFilter filter;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* record = filter.Accept(result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!record || result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = record->owner;
        hit.colliderId = record->id;
        hit.distance = result.m_hitFraction * filter.distance;
        hit.point = ToGlm(result.m_hitPointLocal);
        hit.normal = WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        filter.sink->Add(hit);
        if (!filter.sink->all) m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }
};

// Gathers the colliders of one overlap query.
class OverlapRun : public btBroadphaseAabbCallback {
public:
    OverlapRun(const PhysicsWorld::Impl& impl, const Primitive& query, const btConvexShape& queryShape,
               const btTransform& placement, int layerMask, bool includeTriggers, std::span<ColliderId> results)
        : impl(impl), query(query), queryShape(queryShape), placement(placement), layerMask(layerMask),
          includeTriggers(includeTriggers), results(results) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                TestPart(object, *compound->getChildShape(i),
                         object->getWorldTransform() * compound->getChildTransform(i),
                         compound->getChildShape(i)->getUserIndex());
        } else {
            TestPart(object, *shape, object->getWorldTransform(), impl.ResolveCollider(object, -1));
        }
        return count < static_cast<int>(results.size());
    }

    int Count() const { return count; }

private:
    void TestPart(const btCollisionObject* object, const btCollisionShape& shape, const btTransform& partPlacement,
                  ColliderId id) {
        if (count >= static_cast<int>(results.size())) return;
        const ColliderRecord* record = impl.FindCollider(id);
        if (!record || !impl.Accepts(*record, layerMask, includeTriggers)) return;
        Primitive target;
        bool touching = ToPrimitive(shape, partPlacement, target) ? PhysicsGeometry::Overlaps(query, target)
                                                                  : GenericOverlap(object);
        if (touching) results[static_cast<std::size_t>(count++)] = id;
    }

    bool GenericOverlap(const btCollisionObject* object) {
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btConvexShape*>(&queryShape));
        probe.setWorldTransform(placement);
        struct Touch : btCollisionWorld::ContactResultCallback {
            bool touching = false;
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                if (point.getDistance() <= 0.0f) touching = true;
                return 0.0f;
            }
        } touch;
        impl.world->contactPairTest(&probe, const_cast<btCollisionObject*>(object), touch);
        return touch.touching;
    }

    const PhysicsWorld::Impl& impl;
    const Primitive& query;
    const btConvexShape& queryShape;
    btTransform placement;
    int layerMask;
    bool includeTriggers;
    std::span<ColliderId> results;
    int count = 0;
};

bool PrepareCast(glm::vec3& direction, float& maxDistance) {
    float length = glm::length(direction);
    if (!(length > 1e-12f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return false;
    direction /= length;
    maxDistance = std::min(maxDistance, kMaxCastDistance);
    return true;
}

}  // namespace

bool ToPrimitive(const btCollisionShape& shape, const btTransform& transform, Primitive& out) {
    glm::vec3 center = ToGlm(transform.getOrigin());
    const btMatrix3x3& basis = transform.getBasis();
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        out = PhysicsGeometry::MakeSphere(center, static_cast<const btSphereShape&>(shape).getRadius());
        return true;
    case BOX_SHAPE_PROXYTYPE: {
        btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        out = PhysicsGeometry::MakeBox(center, ToGlm(transform.getRotation()), ToGlm(half));
        return true;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        glm::vec3 axis = ToGlm(basis.getColumn(capsule.getUpAxis()));
        out = PhysicsGeometry::MakeCapsule(center, axis * capsule.getHalfHeight(), capsule.getRadius());
        return true;
    }
    default: return false;
    }
}

namespace {

int Cast(PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction, float maxDistance, int layerMask,
         QueryTriggerInteraction triggers, HitSink& sink) {
    impl.RunBeforeHook();
    if (!PrepareCast(direction, maxDistance)) return 0;
    bool includeTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && impl.queriesHitTriggers);
    if (impl.analyticCasts) {
        CastRun run(impl, shape, direction, maxDistance, layerMask, includeTriggers, sink);
        run.Run();
        return 0;
    }
    WorldFilter filter{&impl, layerMask, includeTriggers, maxDistance, &sink};
    btVector3 from = ToBullet(shape.center);
    btVector3 to = ToBullet(shape.center + direction * maxDistance);
    if (shape.kind == CastKind::Ray) {
        WorldRayCallback callback;
        callback.filter = filter;
        callback.origin = shape.center;
        callback.direction = direction;
        impl.world->rayTest(from, to, callback);
        return 0;
    }
    std::unique_ptr<btConvexShape> bulletShape = shape.ToBulletShape();
    btQuaternion rotation = ToBullet(shape.Placement());
    WorldConvexCallback callback;
    callback.filter = filter;
    impl.world->convexSweepTest(bulletShape.get(), btTransform(rotation, from), btTransform(rotation, to), callback);
    return 0;
}

bool CastClosest(PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction, float maxDistance,
                 int layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) {
    HitSink sink;
    Cast(impl, shape, direction, maxDistance, layerMask, triggers, sink);
    if (sink.hasBest) hit = sink.best;
    return sink.hasBest;
}

int CastAll(PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction, float maxDistance, int layerMask,
            QueryTriggerInteraction triggers, std::span<RaycastHit> results) {
    HitSink sink;
    sink.all = true;
    Cast(impl, shape, direction, maxDistance, layerMask, triggers, sink);
    return sink.CopyTo(results);
}

CastShape RayShape(glm::vec3 origin) {
    CastShape shape;
    shape.center = origin;
    return shape;
}

CastShape SphereShape(glm::vec3 origin, float radius) {
    CastShape shape;
    shape.kind = CastKind::Sphere;
    shape.center = origin;
    shape.radius = std::max(radius, 1e-4f);
    return shape;
}

CastShape BoxShape(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation) {
    CastShape shape;
    shape.kind = CastKind::Box;
    shape.center = center;
    shape.rotation = glm::normalize(orientation);
    shape.halfExtents = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
    return shape;
}

CastShape CapsuleShape(glm::vec3 point1, glm::vec3 point2, float radius) {
    CastShape shape;
    shape.kind = CastKind::Capsule;
    shape.center = 0.5f * (point1 + point2);
    shape.halfSegment = 0.5f * (point2 - point1);
    shape.radius = std::max(radius, 1e-4f);
    return shape;
}

}  // namespace

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    return CastClosest(*impl, RayShape(origin), direction, maxDistance, layerMask, triggers, hit);
}

int PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
    return CastAll(*impl, RayShape(origin), direction, maxDistance, layerMask, triggers, results);
}

bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers) {
    return CastClosest(*impl, SphereShape(origin, radius), direction, maxDistance, layerMask, triggers, hit);
}

int PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return CastAll(*impl, SphereShape(origin, radius), direction, maxDistance, layerMask, triggers, results);
}

bool PhysicsWorld::BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, RaycastHit& hit,
                           glm::quat orientation, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return CastClosest(*impl, BoxShape(center, halfExtents, orientation), direction, maxDistance, layerMask, triggers,
                       hit);
}

int PhysicsWorld::BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                             std::span<RaycastHit> results, glm::quat orientation, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    return CastAll(*impl, BoxShape(center, halfExtents, orientation), direction, maxDistance, layerMask, triggers,
                   results);
}

bool PhysicsWorld::CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                               RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return CastClosest(*impl, CapsuleShape(point1, point2, radius), direction, maxDistance, layerMask, triggers, hit);
}

int PhysicsWorld::CapsuleCastAll(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                                 std::span<RaycastHit> results, float maxDistance, int layerMask,
                                 QueryTriggerInteraction triggers) {
    return CastAll(*impl, CapsuleShape(point1, point2, radius), direction, maxDistance, layerMask, triggers, results);
}

namespace {

int Overlap(PhysicsWorld::Impl& impl, const Primitive& query, const btConvexShape& queryShape,
            const btTransform& placement, glm::vec3 boundsHalf, std::span<ColliderId> results, int layerMask,
            QueryTriggerInteraction triggers) {
    impl.RunBeforeHook();
    if (results.empty()) return 0;
    bool includeTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && impl.queriesHitTriggers);
    OverlapRun run(impl, query, queryShape, placement, layerMask, includeTriggers, results);
    glm::vec3 center = ToGlm(placement.getOrigin());
    impl.broadphase->aabbTest(ToBullet(center - boundsHalf), ToBullet(center + boundsHalf), run);
    return run.Count();
}

}  // namespace

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::span<ColliderId> results, int layerMask,
                                QueryTriggerInteraction triggers) {
    CastShape shape = SphereShape(center, radius);
    btSphereShape bulletShape(shape.radius);
    return Overlap(*impl, shape.ToPrimitive(), bulletShape, btTransform(btQuaternion::getIdentity(), ToBullet(center)),
                   shape.BoundsHalf(), results, layerMask, triggers);
}

int PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, std::span<ColliderId> results,
                             glm::quat orientation, int layerMask, QueryTriggerInteraction triggers) {
    CastShape shape = BoxShape(center, halfExtents, orientation);
    btBoxShape bulletShape(ToBullet(shape.halfExtents));
    bulletShape.setMargin(0.0f);
    return Overlap(*impl, shape.ToPrimitive(), bulletShape,
                   btTransform(ToBullet(shape.rotation), ToBullet(center)), shape.BoundsHalf(), results, layerMask,
                   triggers);
}

glm::vec3 PhysicsWorld::ClosestPoint(ColliderId id, glm::vec3 point) {
    impl->RunBeforeHook();
    const ColliderRecord* record = impl->FindCollider(id);
    if (!record) return point;
    Primitive primitive;
    if (!ToPrimitive(*record->shape, impl->ColliderWorldTransform(*record), primitive)) {
        Log::Warning("ClosestPoint needs a box, sphere or capsule collider; a mesh answers with the point itself");
        return point;
    }
    return PhysicsGeometry::ClosestPoint(primitive, point);
}

}  // namespace Engine
