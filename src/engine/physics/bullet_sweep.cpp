/*
 * Runs a cast through Bullet, either against one placed part or against the whole world, and turns
 * Bullet's hit fractions into distances, points and unit world normals. Part keeps the nearest hit
 * on a single part for its caller, while World passes the hits its rule accepts to a sink. Both
 * begin with Prepare, which builds the end transforms and the Bullet shape once per BulletSweep; a
 * null shape selects the ray test over the convex sweep.
 */
#include "engine/physics/bullet_sweep.h"

#include <glm/geometric.hpp>

namespace Engine {
namespace {

// The basis turns a local normal into world space; Bullet's flag tells whether that has been done
// already.
glm::vec3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    btVector3 world = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    return glm::normalize(ToGlm(world));
}

// The nearest hit on the one part tested.
struct PartRayCallback : btCollisionWorld::RayResultCallback {
    float fraction = 1.0f;
    glm::vec3 normal{0.0f};
    bool hit = false;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // A fraction of 0 means the cast began in contact, which is treated as no hit. Returning
        // the unchanged closest fraction keeps Bullet looking for a nearer one.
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

// The whole world's hits, each checked against the query's rule.
struct WorldHits {
    const PhysicsWorld::Impl* impl;
    QueryRule rule;
    float distance;
    HitSink* sink;

    const ColliderRecord* Accept(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) const {
        // -1 is passed when Bullet supplies no shape info.
        const ColliderRecord* record = impl->ResolveCollider(object, info ? info->m_triangleIndex : -1);
        return record && rule.Accepts(*record) ? record : nullptr;
    }

    // Hands one accepted hit at fraction of the cast to the sink; the closest
    // fraction the cast keeps looking below (all of them when the sink takes every hit).
    btScalar Report(const ColliderRecord& record, btScalar fraction, glm::vec3 point, glm::vec3 normal,
                    btScalar closest) const {
        RaycastHit hit;
        hit.collider = record.owner;
        hit.colliderId = record.id;
        hit.distance = fraction * distance;
        hit.point = point;
        hit.normal = normal;
        sink->Add(hit);
        // Returning closest leaves the limit alone, so farther hits still arrive; returning
        // fraction shrinks it. After a hit at 0.5 of a 10 unit cast, distance 5, Bullet can skip
        // what lies beyond.
        return sink->all ? closest : fraction;
    }
};

struct WorldRayCallback : btCollisionWorld::RayResultCallback {
    WorldHits hits;
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f};
    // Turns off Bullet's group and mask filter, leaving the choice to the rule in Accept.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* record = hits.Accept(result.m_collisionObject, result.m_localShapeInfo);
        // A rejected collider must not shorten the cast, or it would hide accepted ones behind it.
        if (!record || result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        m_closestHitFraction = hits.Report(*record, result.m_hitFraction,
                                           origin + direction * (result.m_hitFraction * hits.distance),
                                           WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace),
                                           m_closestHitFraction);
        // Bullet's hasHit() tests this pointer.
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }
};

struct WorldConvexCallback : btCollisionWorld::ConvexResultCallback {
    WorldHits hits;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* record = hits.Accept(result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!record || result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        m_closestHitFraction = hits.Report(*record, result.m_hitFraction, ToGlm(result.m_hitPointLocal),
                                           WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace),
                                           m_closestHitFraction);
        return m_closestHitFraction;
    }
};

}  // namespace

BulletSweep::BulletSweep(const CastShape& shape, glm::vec3 direction, float distance)
    : shape(shape), direction(direction), distance(distance) {}

void BulletSweep::Prepare() {
    // Built on first use, so a cast that never reaches Part or World does not pay for a Bullet
    // shape.
    if (prepared) return;
    prepared = true;
    from = shape.Placement();
    // Sharing from's basis makes the sweep a pure translation, so from must be set first.
    to = btTransform(from.getBasis(), ToBullet(shape.Center() + direction * distance));
    bulletShape = shape.MakeBulletShape();
}

// Fills only distance, point and normal, and only on a hit; BroadphaseWalk::TestPart sets the
// collider fields beforehand.
bool BulletSweep::Part(const btCollisionObject* object, const btCollisionShape& part, const btTransform& placement,
                       RaycastHit& hit) {
    Prepare();
    // Bullet's single-object tests take a non-const object pointer.
    auto* mutableObject = const_cast<btCollisionObject*>(object);
    if (!bulletShape) {
        PartRayCallback callback;
        btCollisionWorld::rayTestSingle(from, to, mutableObject, &part, placement, callback);
        if (!callback.hit) return false;
        // Fraction 0.25 of a 20 unit cast gives distance 5; the point follows from it because
        // direction is unit length.
        hit.distance = callback.fraction * distance;
        hit.point = shape.Center() + direction * hit.distance;
        hit.normal = callback.normal;
        return true;
    }
    PartConvexCallback callback;
    btCollisionWorld::objectQuerySingle(bulletShape.get(), from, to, mutableObject, &part, placement, callback, 0.0f);
    if (!callback.hit) return false;
    hit.distance = callback.fraction * distance;
    hit.point = callback.point;
    hit.normal = callback.normal;
    return true;
}

void BulletSweep::World(const PhysicsWorld::Impl& impl, const QueryRule& rule, HitSink& sink) {
    Prepare();
    // Holds plain pointers to impl and sink, which is enough since the callback lives only for
    // this call.
    WorldHits hits{&impl, rule, distance, &sink};
    if (!bulletShape) {
        WorldRayCallback callback;
        callback.hits = hits;
        callback.origin = shape.Center();
        callback.direction = direction;
        impl.world->rayTest(from.getOrigin(), to.getOrigin(), callback);
        return;
    }
    WorldConvexCallback callback;
    callback.hits = hits;
    impl.world->convexSweepTest(bulletShape.get(), from, to, callback);
}

}  // namespace Engine
