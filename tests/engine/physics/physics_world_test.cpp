// Behaviour of the physics world: queries with layer masks and triggers,
// contact enter/stay/exit order, kinematic moves and resting bodies.

#include "engine/physics/physics_world.h"

#include "engine/log/capture_sink.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace Engine {
namespace {

// glm's quaternion constructor takes w first, so this is the rotation that changes nothing.
constexpr glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
constexpr int kWall = 10;
constexpr int kEnemy = 8;
constexpr float kStep = 0.02f;

// The size is the full edge length, so a box of size 1 at x 5 spans 4.5 to 5.5. BoxCast and
// OverlapBox take half extents instead; mixing the two doubles or halves a shape.
ColliderDesc Box(glm::vec3 size, int layer = 0, bool trigger = false) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box;
    desc.size = size;
    desc.layer = layer;
    desc.isTrigger = trigger;
    return desc;
}

ColliderDesc Sphere(float radius, int layer = 0, bool trigger = false) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Sphere;
    desc.radius = radius;
    desc.layer = layer;
    desc.isTrigger = trigger;
    return desc;
}

// The height is measured over both round caps: radius 0.5 and height 2 put the top at 1 above the
// centre, as the closest point test checks.
ColliderDesc Capsule(float radius, float height, int layer = 0) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Capsule;
    desc.radius = radius;
    desc.height = height;
    desc.layer = layer;
    return desc;
}

// A unit box at x = 5 on the wall layer, a sphere trigger (r 0.5) at x = 10 on
// the enemy layer, a capsule (r 0.5, 2 high) at x = 15 on the enemy layer and
// a triangle mesh wall at x = 20.
struct QueryScene : ::testing::Test {
    void SetUp() override {
        box = world.AddCollider(Box(glm::vec3(1.0f), kWall), Pose{{5, 0, 0}, kIdentity});
        trigger = world.AddCollider(Sphere(0.5f, kEnemy, true), Pose{{10, 0, 0}, kIdentity});
        capsule = world.AddCollider(Capsule(0.5f, 2.0f, kEnemy), Pose{{15, 0, 0}, kIdentity});
        auto mesh = std::make_shared<MeshData>();
        // Both triangles share the diagonal from the first to the third vertex, and a ray along
        // the x axis meets the mesh exactly on that edge. The winding gives a normal along +x, yet
        // the cast table expects -1 for casts coming from the -x side, so the reported normal has
        // to face the cast.
        mesh->vertices = {{0, -5, -5}, {0, 5, -5}, {0, 5, 5}, {0, -5, 5}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        ColliderDesc meshDesc;
        meshDesc.shape = ColliderShape::Mesh;
        meshDesc.mesh = mesh;
        meshWall = world.AddCollider(meshDesc, Pose{{20, 0, 0}, kIdentity});
    }

    PhysicsWorld world;
    ColliderId box, trigger, capsule, meshWall;
};

struct CastRow {
    std::string name;
    int kind;  // 0 ray, 1 sphere r 0.25, 2 box half 0.25, 3 capsule r 0.25
    int layerMask;
    QueryTriggerInteraction triggers;
    // The value is also the index into the ids array of the cast test, so the two orders must stay
    // the same.
    int expected;  // 0 box, 1 trigger, 2 capsule, 3 mesh, -1 none
    float distance;
};

TEST_F(QueryScene, CastsAlongXHitTheNearestAcceptedCollider) {
    const int all = kAllLayers;
    const int enemy = 1 << kEnemy;
    // No collider of the scene is on layer 3, so this mask must reject all four.
    const int none = 1 << 3;
    const std::vector<CastRow> rows = {
        {"ray hits box", 0, all, QueryTriggerInteraction::Collide, 0, 4.5f},
        {"ray on enemy mask hits trigger", 0, enemy, QueryTriggerInteraction::Collide, 1, 9.5f},
        {"ray ignoring triggers hits capsule", 0, enemy, QueryTriggerInteraction::Ignore, 2, 14.5f},
        {"ray with empty layer set hits nothing", 0, none, QueryTriggerInteraction::Collide, -1, 0.0f},
        {"sphere hits box earlier by its radius", 1, all, QueryTriggerInteraction::Collide, 0, 4.25f},
        {"sphere skips trigger", 1, enemy, QueryTriggerInteraction::Ignore, 2, 14.25f},
        {"box hits box", 2, all, QueryTriggerInteraction::Collide, 0, 4.25f},
        {"capsule hits trigger", 3, enemy, QueryTriggerInteraction::Collide, 1, 9.25f},
        {"ray reaches mesh past the enemies", 0, 1, QueryTriggerInteraction::Collide, 3, 20.0f},
        {"sphere reaches mesh", 1, 1, QueryTriggerInteraction::Collide, 3, 19.75f},
    };
    const std::array<ColliderId, 4> ids{box, trigger, capsule, meshWall};
    // Both cast paths run over the same rows against the same numbers, so a difference between
    // them beyond the tolerance fails one of the two passes.
    for (bool analytic : {true, false}) {
        world.SetAnalyticCasts(analytic);
        for (const CastRow& row : rows) {
            SCOPED_TRACE(row.name + (analytic ? " (closed form)" : " (generic)"));
            RaycastHit hit;
            glm::vec3 origin(0.0f);
            glm::vec3 direction(1.0f, 0.0f, 0.0f);
            const QueryFilter filter{row.layerMask, row.triggers};
            bool found = false;
            switch (row.kind) {
            case 0: found = world.Raycast(origin, direction, hit, 50.0f, filter); break;
            case 1: found = world.SphereCast(origin, 0.25f, direction, hit, 50.0f, filter); break;
            case 2: found = world.BoxCast(origin, glm::vec3(0.25f), direction, hit, kIdentity, 50.0f, filter); break;
            // The two points are the centres of the end caps. The capsule stands across the
            // direction of travel, so its radius alone shortens the distance.
            default: found = world.CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.25f, direction, hit, 50.0f, filter);
            }
            ASSERT_EQ(found, row.expected >= 0);
            // The assertion above has tied a miss to an expected value of -1, so leaving here
            // keeps -1 from being used as an index below.
            if (!found) continue;
            EXPECT_EQ(hit.colliderId, ids[static_cast<std::size_t>(row.expected)]);
            EXPECT_NEAR(hit.distance, row.distance, 3e-3f);
            EXPECT_NEAR(hit.normal.x, -1.0f, 1e-2f);
        }
    }
}

// The corners of a box that lie lowest, as the segment they span (a single
// corner gives a segment of no length).
struct LowestFeature {
    glm::vec3 from, to;
};

// Builds all eight corners and keeps those within 1e-4 of the lowest height. One corner left makes
// both ends equal, and two make the ends of an edge. A box lying flat would leave four, and the
// first and last would then span a diagonal of the face, so the callers' boxes need a tilt.
LowestFeature LowestCorners(glm::vec3 center, glm::vec3 half, glm::quat rotation) {
    std::vector<glm::vec3> corners;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) corners.push_back(center + rotation * (half * glm::vec3(x, y, z)));
    float lowest = corners[0].y;
    for (const glm::vec3& corner : corners) lowest = std::min(lowest, corner.y);
    std::vector<glm::vec3> low;
    for (const glm::vec3& corner : corners)
        if (corner.y < lowest + 1e-4f) low.push_back(corner);
    return {low.front(), low.back()};
}

float DistanceToSegment(glm::vec3 point, LowestFeature segment) {
    glm::vec3 along = segment.to - segment.from;
    float lengthSquared = glm::dot(along, along);
    // Clamping t to 0..1 keeps the nearest point between the ends. A segment of no length would
    // divide by zero, so t becomes 0 and the result is the distance to the single corner.
    float t = lengthSquared > 0.0f ? std::clamp(glm::dot(point - segment.from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (segment.from + t * along));
}

// A tilted box dropped onto a floor touches it first with its lowest edge or
// corner, away from the box's centre; the hit point must be there.
TEST(PhysicsWorldQueries, BoxCastDownHitsTheFloorUnderItsLowestEdgeOrCorner) {
    PhysicsWorld world;
    // The floor is 1 thick and centred at y -0.5, which puts its top at y 0. The height of the
    // box's lowest corner is then exactly how far the cast may fall.
    ColliderId floor = world.AddCollider(Box(glm::vec3(40.0f, 1.0f, 40.0f)), Pose{{0, -0.5f, 0}, kIdentity});
    const glm::quat yaw = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    struct Case {
        const char* name;
        glm::quat tilt;
    };
    const Case cases[] = {
        {"edge first", glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1))},
        {"corner first", glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)) *
                             glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0))},
    };
    const glm::vec3 origin(3.0f, 4.0f, -2.0f);  // away from the floor's centre
    const glm::vec3 half(1.0f, 0.25f, 0.5f);
    for (bool analytic : {true, false}) {
        world.SetAnalyticCasts(analytic);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (analytic ? " (closed form)" : " (generic)"));
            // The tilt is applied first and the yaw second. Turning about the vertical leaves the
            // corner heights alone but swings the lowest edge off the world axes, so an answer
            // that is right only for aligned boxes does not pass.
            const glm::quat rotation = yaw * c.tilt;
            LowestFeature lowest = LowestCorners(origin, half, rotation);
            // This has to be read before the next line flattens the segment onto the floor. For
            // the edge case the lowest corners lie 1 * sin 30° + 0.25 * cos 30° = 0.717 below the
            // centre, so the drop is 4 - 0.717 = 3.283.
            const float drop = lowest.from.y;  // the height the cast falls before it touches
            lowest.from.y = lowest.to.y = 0.0f;
            // Makes sure the case can tell a right hit point from a wrong one: if the lowest
            // feature lay under the box's centre, a hit point simply placed below the centre would
            // pass too.
            ASSERT_GT(glm::length(glm::vec3(origin.x, 0.0f, origin.z) - lowest.from), 0.5f);
            RaycastHit hit;
            ASSERT_TRUE(world.BoxCast(origin, half, {0, -1, 0}, hit, rotation, 20.0f));
            EXPECT_EQ(hit.colliderId, floor);
            EXPECT_NEAR(hit.distance, drop, 3e-3f);
            EXPECT_NEAR(hit.point.y, 0.0f, 3e-3f);
            EXPECT_LT(DistanceToSegment(hit.point, lowest), 1e-2f);
        }
    }
}

TEST_F(QueryScene, AllFormsWriteNearestFirstAndStopAtTheBuffer) {
    std::array<RaycastHit, 8> hits{};
    int count = world.RaycastAll({0, 0, 0}, {1, 0, 0}, hits, 50.0f, {kAllLayers, QueryTriggerInteraction::Collide});
    ASSERT_EQ(count, 4);
    EXPECT_EQ(hits[0].colliderId, box);
    EXPECT_EQ(hits[1].colliderId, trigger);
    EXPECT_EQ(hits[2].colliderId, capsule);
    EXPECT_EQ(hits[3].colliderId, meshWall);
    std::array<RaycastHit, 2> two{};
    // The return value counts the entries written, not the colliders met. With the trigger
    // ignored, three colliders are in the way, and the buffer of two must get the nearest two,
    // which leaves out the mesh.
    EXPECT_EQ(
        world.SphereCastAll({0, 0, 0}, 0.25f, {1, 0, 0}, two, 50.0f, {kAllLayers, QueryTriggerInteraction::Ignore}), 2);
    EXPECT_EQ(two[0].colliderId, box);
    EXPECT_EQ(two[1].colliderId, capsule);
}

TEST_F(QueryScene, DefaultMaskSkipsIgnoreRaycastLayer) {
    // Layer 2 is the one the default filter leaves out. With the box moved there, the same ray
    // goes on to the sphere at x 10, which also shows that the default filter accepts triggers.
    world.SetColliderLayer(box, 2);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit, 50.0f));
    EXPECT_EQ(hit.colliderId, trigger);
}

TEST_F(QueryScene, OverlapsHonourMasksAndTriggers) {
    std::array<ColliderId, 4> found{};
    // The trigger spans x 9.5 to 10.5. A query sphere of radius 0.5 at 10.9 reaches down to 10.4
    // and overlaps it, while the one at 11.1 below reaches only 10.6 and does not.
    EXPECT_EQ(world.OverlapSphere({10.9f, 0, 0}, 0.5f, found, {kAllLayers, QueryTriggerInteraction::Collide}), 1);
    EXPECT_EQ(found[0], trigger);
    EXPECT_EQ(world.OverlapSphere({10.9f, 0, 0}, 0.5f, found, {kAllLayers, QueryTriggerInteraction::Ignore}), 0);
    EXPECT_EQ(world.OverlapSphere({11.1f, 0, 0}, 0.5f, found, {kAllLayers, QueryTriggerInteraction::Collide}), 0);
    EXPECT_EQ(world.OverlapBox({5.0f, 0.0f, 0.0f}, glm::vec3(0.1f), found, kIdentity, {1 << kEnemy}), 0);
    EXPECT_EQ(world.OverlapBox({5.0f, 0.0f, 0.0f}, glm::vec3(0.1f), found, kIdentity, {1 << kWall}), 1);
    EXPECT_EQ(world.OverlapBox({15.0f, 0.95f, 0.0f}, glm::vec3(0.1f), found), 1);  // the capsule's top cap
    EXPECT_EQ(world.OverlapBox({15.0f, 1.15f, 0.0f}, glm::vec3(0.1f), found), 0);  // just above it
    EXPECT_EQ(world.OverlapBox({20.0f, 0.0f, 0.0f}, glm::vec3(0.1f), found), 1);  // the mesh
    // A box turned 45° about y reaches 0.707 from its centre along x.
    glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // The wall box starts at x 4.5. The turned box reaches 4.2 + 0.707 = 4.907 and overlaps it,
    // while from 3.7 it reaches 4.407 and stays short.
    EXPECT_EQ(world.OverlapBox({4.2f, 0, 0}, glm::vec3(0.5f), found, turned, {1 << kWall}), 1);
    EXPECT_EQ(world.OverlapBox({3.7f, 0, 0}, glm::vec3(0.5f), found, turned, {1 << kWall}), 0);
}

// Both shapes reach the box, the trigger and the capsule; with room for one
// the query writes one and leaves the entries after its room alone.
TEST_F(QueryScene, OverlapsFillOnlyTheRoomGiven) {
    struct Case {
        const char* shape;
        bool box;
    };
    // Along x both shapes cover 4.8 to 15.2. That takes in the box, which ends at 5.5, and the
    // capsule, which starts at 14.5, but not the mesh at 20, hence the count of three.
    const Case cases[] = {{"sphere", false}, {"box", true}};
    const QueryFilter filter{kAllLayers, QueryTriggerInteraction::Collide};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        std::array<ColliderId, 8> all{};
        auto overlap = [&](std::span<ColliderId> results) {
            return c.box ? world.OverlapBox({10, 0, 0}, {5.2f, 1, 1}, results, kIdentity, filter)
                         : world.OverlapSphere({10, 0, 0}, 5.2f, results, filter);
        };
        // The call with ample room comes first to prove that three colliders match; without it, a
        // count of 1 below would not show that the buffer was the limit.
        ASSERT_EQ(overlap(all), 3);

        std::array<ColliderId, 4> buffer{};  // room for one, then three guards
        ASSERT_EQ(overlap(std::span(buffer).first(1)), 1);
        // Unlike the casts, overlaps are not expected in any particular order, so any one of the
        // three matches is accepted.
        EXPECT_TRUE(buffer[0] == box || buffer[0] == trigger || buffer[0] == capsule);
        for (std::size_t i = 1; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], kNoCollider) << "guard " << i;
    }
}

TEST_F(QueryScene, ClosestPointLiesOnTheSurfaceOrIsThePointInside) {
    glm::vec3 onBox = world.ClosestPoint(box, {0, 3, 0});
    // Outside the box, each coordinate is clamped to the box's range: x 0 goes to 4.5, y 3 to 0.5,
    // and z 0 stays. A point inside is already in range on all axes and comes back unchanged.
    EXPECT_NEAR(glm::length(onBox - glm::vec3(4.5f, 0.5f, 0.0f)), 0.0f, 1e-5f);
    glm::vec3 inside = world.ClosestPoint(box, {5.1f, 0, 0});
    EXPECT_NEAR(inside.x, 5.1f, 1e-6f);
    glm::vec3 onCapsule = world.ClosestPoint(capsule, {15, 5, 0});
    EXPECT_NEAR(onCapsule.y, 1.0f, 1e-5f);
}

TEST(PhysicsWorldQueries, CastsStartingInsideAColliderIgnoreIt) {
    PhysicsWorld world;
    // The cast sphere of radius 0.25 starts at the centre of this box, which spans -1 to 1, so the
    // box must be passed over and the one starting at x 4.5 reported.
    world.AddCollider(Box(glm::vec3(2.0f)), Pose{});
    ColliderId far = world.AddCollider(Box(glm::vec3(1.0f)), Pose{{5, 0, 0}, kIdentity});
    RaycastHit hit;
    ASSERT_TRUE(world.SphereCast({0, 0, 0}, 0.25f, {1, 0, 0}, hit, 10.0f));
    EXPECT_EQ(hit.colliderId, far);
}

TEST(PhysicsWorldQueries, BadInputGivesNoHitInsteadOfACrash) {
    PhysicsWorld world;
    world.AddCollider(Box(glm::vec3(1.0f)), Pose{});
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast({0, 5, 0}, {0, 0, 0}, hit));
    // The ray points straight at the box below it, so the negative maximum distance is the sole
    // reason for the miss. In the line above it is the direction without length.
    EXPECT_FALSE(world.Raycast({0, 5, 0}, {0, -1, 0}, hit, -1.0f));
    Log::CaptureSink sink;
    ColliderDesc broken;
    broken.shape = ColliderShape::Mesh;
    auto mesh = std::make_shared<MeshData>();
    mesh->vertices = {{0, 0, 0}};
    // Indices 1 and 2 point past the single vertex, so the one triangle has to be dropped. The
    // collider must still get a valid id, with the failure reported in the log alone.
    mesh->indices = {0, 1, 2};
    broken.mesh = mesh;
    ColliderId id = world.AddCollider(broken, Pose{{0, 5, 0}, kIdentity});
    EXPECT_TRUE(world.IsValid(id));
    EXPECT_TRUE(sink.Contains(Log::Level::Error, "Mesh collider has no valid triangles"));
    world.Step(0.0f);
    EXPECT_TRUE(sink.Contains(Log::Level::Warning, "Physics step"));
}

// A removed collider's id must never name the collider that takes its slot:
// every query, change and removal through it reads it as gone.
TEST(PhysicsWorldIds, AStaleColliderIdNamesNothingOnceItsSlotIsReused) {
    PhysicsWorld world;
    ColliderId old = world.AddCollider(Box(glm::vec3(1.0f)), Pose{{5, 0, 0}, kIdentity});
    world.RemoveCollider(old);
    ColliderId fresh = world.AddCollider(Sphere(0.5f), Pose{{5, 0, 0}, kIdentity});
    // Everything below depends on the two ids sharing a slot. If the world handed out a new slot,
    // the old id would be rejected for a trivial reason and the checks would prove nothing.
    ASSERT_EQ(fresh.index, old.index);  // the slot is reused
    EXPECT_NE(fresh, old);

    EXPECT_FALSE(world.IsValid(old));
    EXPECT_EQ(world.Desc(old), nullptr);
    EXPECT_EQ(world.AttachedBody(old), kNoBody);
    // If the old id resolved to the new sphere, the nearest point to the origin would be (4.5, 0,
    // 0) and not the origin itself.
    EXPECT_EQ(world.ClosestPoint(old, glm::vec3(0.0f)), glm::vec3(0.0f));
    BodyDesc kinematic;
    kinematic.isKinematic = true;
    BodyId body = world.AddBody(kinematic, Pose{{-10, 0, 0}, kIdentity});
    // Each change from here on uses a value the new collider does not have, so one that got
    // through would show below: a body instead of none, a distance of 49.5 instead of 4.5, the
    // wall layer instead of 0, a box instead of a sphere, or a count of 0.
    world.AttachCollider(old, body, Pose{});
    world.SetColliderPose(old, Pose{{50, 0, 0}, kIdentity});
    world.SetColliderLayer(old, kWall);
    world.UpdateCollider(old, Box(glm::vec3(4.0f)));
    world.RemoveCollider(old);  // a second removal

    ASSERT_TRUE(world.IsValid(fresh));
    EXPECT_EQ(world.Desc(fresh)->shape, ColliderShape::Sphere);
    EXPECT_EQ(world.Desc(fresh)->layer, 0);
    EXPECT_EQ(world.AttachedBody(fresh), kNoBody);
    EXPECT_EQ(world.ColliderCount(), 1u);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit, 50.0f));
    EXPECT_EQ(hit.colliderId, fresh);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

TEST(PhysicsWorldIds, AStaleBodyIdNamesNothingOnceItsSlotIsReused) {
    PhysicsWorld world;
    // Without gravity the new body has no reason to move, so its position and velocity can be
    // compared exactly after the step.
    world.SetGravity(glm::vec3(0.0f));
    BodyId old = world.AddBody(BodyDesc{}, Pose{});
    world.RemoveBody(old);
    // The start lies away from the origin so that the zero position expected for the old id cannot
    // be mistaken for the new body's pose.
    const Pose start{{1, 2, 3}, kIdentity};
    BodyId fresh = world.AddBody(BodyDesc{}, start);
    ColliderId ball = world.AddCollider(Sphere(0.5f), start);
    world.AttachCollider(ball, fresh, Pose{});
    ASSERT_EQ(fresh.index, old.index);

    EXPECT_FALSE(world.IsBodyValid(old));
    EXPECT_EQ(world.GetBodyDesc(old), nullptr);
    EXPECT_EQ(world.BodyOwner(old), nullptr);
    EXPECT_EQ(world.BodyPose(old).position, glm::vec3(0.0f));
    world.SetVelocity(old, {5, 0, 0});
    world.AddForce(old, {0, 5, 0}, ForceMode::Impulse);
    world.SetBodyPose(old, Pose{{9, 9, 9}, kIdentity});
    world.MovePosition(old, {-9, -9, -9});
    world.SetBodyDesc(old, BodyDesc{.isKinematic = true});
    world.RemoveBody(old);  // a second removal
    // A velocity or a move target changes the pose only when the world steps, so one that reached
    // the new body by mistake would stay hidden without this call.
    world.Step(kStep);

    ASSERT_TRUE(world.IsBodyValid(fresh));
    EXPECT_EQ(world.BodyPose(fresh).position, start.position);
    EXPECT_EQ(world.Velocity(fresh), glm::vec3(0.0f));
    EXPECT_FALSE(world.GetBodyDesc(fresh)->isKinematic);
    EXPECT_EQ(world.AttachedBody(ball), fresh);
    EXPECT_EQ(world.BodyCount(), 1u);
}

TEST(PhysicsWorldIds, IdsHandedOutBeforeAClearNameNothingAfterIt) {
    PhysicsWorld world;
    ColliderId collider = world.AddCollider(Box(glm::vec3(1.0f)), Pose{});
    BodyId body = world.AddBody(BodyDesc{}, Pose{});
    world.Clear();
    ColliderId nextCollider = world.AddCollider(Box(glm::vec3(1.0f)), Pose{});
    BodyId nextBody = world.AddBody(BodyDesc{}, Pose{});
    // Clear frees the slots for use from the same index, so the old ids differ from the new ones
    // by more than the index. Removing through the old ids must then leave the new collider and
    // body in place.
    EXPECT_EQ(nextCollider.index, collider.index);
    EXPECT_EQ(nextBody.index, body.index);
    EXPECT_FALSE(world.IsValid(collider));
    EXPECT_FALSE(world.IsBodyValid(body));
    world.RemoveCollider(collider);
    world.RemoveBody(body);
    EXPECT_TRUE(world.IsValid(nextCollider));
    EXPECT_TRUE(world.IsBodyValid(nextBody));
    EXPECT_FALSE(world.IsValid(ColliderId{}));  // the default id names nothing
}

// Records every event as "Enter a b" and the like.
struct Recorder {
    std::vector<std::string> lines;
    void Attach(PhysicsWorld& world) {
        // The listener keeps a pointer to this recorder, so after a move or copy the events would
        // still go to the one that was attached.
        world.SetContactListener([this](const ContactEvent& event) {
            static const char* phases[] = {"Enter", "Stay", "Exit"};
            std::string kind = event.kind == ContactKind::Trigger ? "Trigger" : "Collision";
            // The phase value is used as an index into the names above, so their order must match
            // that of the enum.
            lines.push_back(kind + phases[static_cast<int>(event.phase)]);
        });
    }
};

TEST(PhysicsWorldContacts, TriggerEntersStaysAndExitsAsAKinematicBodyPassesThrough) {
    PhysicsWorld world;
    Recorder recorder;
    recorder.Attach(world);
    world.AddCollider(Box(glm::vec3(1.0f), 0, true), Pose{});
    BodyDesc kinematic;
    kinematic.isKinematic = true;
    BodyId body = world.AddBody(kinematic, Pose{{-2, 0, 0}, kIdentity});
    ColliderId sphere = world.AddCollider(Sphere(0.25f), Pose{{-2, 0, 0}, kIdentity});
    // The last pose is the collider's offset from the body, not a place in the world; an empty one
    // centres the collider on the body.
    world.AttachCollider(sphere, body, Pose{});
    std::vector<std::string> expected;
    // The sphere touches the box while its centre is less than 0.5 + 0.25 = 0.75 from the middle.
    // Of the six steps, -2 gives nothing, -0.5 enters, 0 and 0.5 stay, the first 2 exits, and the
    // second 2 must not report the exit again.
    for (float x : {-2.0f, -0.5f, 0.0f, 0.5f, 2.0f, 2.0f}) {
        world.MovePosition(body, {x, 0, 0});
        world.Step(kStep);
    }
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"TriggerEnter", "TriggerStay", "TriggerStay", "TriggerExit"}));
    EXPECT_NEAR(world.BodyPose(body).position.x, 2.0f, 1e-5f);
}

TEST(PhysicsWorldContacts, RemovingATouchingColliderReportsItsExitAtOnce) {
    PhysicsWorld world;
    Recorder recorder;
    recorder.Attach(world);
    ColliderId zone = world.AddCollider(Sphere(1.0f, 0, true), Pose{});
    BodyDesc kinematic;
    kinematic.isKinematic = true;
    BodyId body = world.AddBody(kinematic, Pose{});
    world.AttachCollider(world.AddCollider(Sphere(0.25f), Pose{}), body, Pose{});
    world.Step(kStep);
    // The exit has to come from the removal itself, as no step runs before the lines are compared.
    // The later step then checks that the pair was forgotten and is not reported twice.
    world.RemoveCollider(zone);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    world.Step(kStep);
    EXPECT_EQ(recorder.lines.size(), 2u);
}

TEST(PhysicsWorldContacts, IgnoredLayersNeitherCollideNorTrigger) {
    PhysicsWorld world;
    Recorder recorder;
    recorder.Attach(world);
    world.IgnoreLayerCollision(kEnemy, kWall, true);
    // The layers are passed in the other order than when set, because the rule has to hold both
    // ways round.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(kWall, kEnemy));
    world.AddCollider(Box(glm::vec3(20, 1, 20), kWall), Pose{{0, -0.5f, 0}, kIdentity});
    // The ball starts 0.1 deep in the floor, since 0.4 - 0.5 = -0.1, so a pair that was not
    // ignored would make contact in the very first step.
    BodyId ball = world.AddBody(BodyDesc{}, Pose{{0, 0.4f, 0}, kIdentity});
    world.AttachCollider(world.AddCollider(Sphere(0.5f, kEnemy), Pose{{0, 0.4f, 0}, kIdentity}), ball, Pose{});
    for (int i = 0; i < 30; ++i) world.Step(kStep);
    EXPECT_TRUE(recorder.lines.empty());
    EXPECT_LT(world.BodyPose(ball).position.y, -0.5f);  // fell through the floor
}

TEST(PhysicsWorldBodies, ABodyRestingOnTheFloorStaysPutAndReportsItsCollision) {
    PhysicsWorld world;
    Recorder recorder;
    recorder.Attach(world);
    world.AddCollider(Box(glm::vec3(20, 1, 20)), Pose{{0, -0.5f, 0}, kIdentity});
    BodyId crate = world.AddBody(BodyDesc{}, Pose{{1, 0.5f, 2}, kIdentity});
    world.AttachCollider(world.AddCollider(Box(glm::vec3(1.0f)), Pose{{1, 0.5f, 2}, kIdentity}), crate, Pose{});
    // At 0.02 a step this is five seconds, long enough for slow creep or sinking to exceed the
    // tolerances. The crate's lower face starts exactly at the floor's top, so it has no drop to
    // settle from.
    for (int i = 0; i < 250; ++i) world.Step(kStep);
    glm::vec3 position = world.BodyPose(crate).position;
    EXPECT_NEAR(position.x, 1.0f, 1e-3f);
    EXPECT_NEAR(position.y, 0.5f, 1e-2f);
    EXPECT_NEAR(position.z, 2.0f, 1e-3f);
    ASSERT_FALSE(recorder.lines.empty());
    EXPECT_EQ(recorder.lines.front(), "CollisionEnter");
    // A crate that had lifted off or fallen through would have CollisionExit as its last event.
    EXPECT_EQ(recorder.lines.back(), "CollisionStay");
}

TEST(PhysicsWorldBodies, KinematicMovePushesADynamicBodyAndFrozenAxesHold) {
    PhysicsWorld world;
    world.SetGravity(glm::vec3(0.0f));
    BodyDesc kinematic;
    kinematic.isKinematic = true;
    BodyId pusher = world.AddBody(kinematic, Pose{{-1, 0, 0}, kIdentity});
    world.AttachCollider(world.AddCollider(Box(glm::vec3(1.0f)), Pose{{-1, 0, 0}, kIdentity}), pusher, Pose{});
    BodyDesc ballDesc;
    // The pusher travels at y 0.3, so it meets the ball off its own centre line; the frozen axes
    // must still hold the ball on the x axis.
    ballDesc.constraints = FreezePositionY | FreezePositionZ | FreezeRotation;
    BodyId ball = world.AddBody(ballDesc, Pose{{0.6f, 0, 0}, kIdentity});
    world.AttachCollider(world.AddCollider(Sphere(0.5f), Pose{{0.6f, 0, 0}, kIdentity}), ball, Pose{});
    for (int i = 1; i <= 20; ++i) {
        // Twenty moves of 0.05 take the pusher from x -1 to 0. Its front face closes the gap of
        // 0.6 to the ball after twelve of them and ends at 0.5, which puts the ball's centre near
        // 1.0; the check for more than 0.9 leaves the solver some slack.
        world.MovePosition(pusher, {-1.0f + 0.05f * static_cast<float>(i), 0.3f, 0.0f});
        world.Step(kStep);
    }
    EXPECT_NEAR(world.BodyPose(pusher).position.x, 0.0f, 1e-5f);
    glm::vec3 ballPosition = world.BodyPose(ball).position;
    EXPECT_GT(ballPosition.x, 0.9f);
    EXPECT_NEAR(ballPosition.y, 0.0f, 1e-5f);
    EXPECT_NEAR(ballPosition.z, 0.0f, 1e-5f);
}

TEST(PhysicsWorldBodies, ForcesSleepAndClear) {
    PhysicsWorld world;
    world.SetGravity(glm::vec3(0.0f));
    BodyId body = world.AddBody(BodyDesc{}, Pose{});
    world.AttachCollider(world.AddCollider(Sphere(0.5f), Pose{}), body, Pose{});
    world.AddForce(body, {2, 0, 0}, ForceMode::Impulse);
    // An impulse is divided by the mass, which is 1 here, and shows in the velocity before any
    // step. The velocity change then adds 1 whatever the mass, so one step moves the body 3 * 0.02
    // = 0.06.
    EXPECT_NEAR(world.Velocity(body).x, 2.0f, 1e-5f);
    world.AddForce(body, {1, 0, 0}, ForceMode::VelocityChange);
    world.Step(kStep);
    EXPECT_NEAR(world.BodyPose(body).position.x, 3.0f * kStep, 1e-4f);
    world.Sleep(body);
    EXPECT_TRUE(world.IsSleeping(body));
    world.WakeUp(body);
    EXPECT_FALSE(world.IsSleeping(body));
    world.Clear();
    EXPECT_EQ(world.ColliderCount(), 0u);
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_FALSE(world.IsBodyValid(body));
}


// A removed body's Bullet objects are re-initialised for the next body added:
// whatever the removed one went through, the new one must move exactly as a
// body added to a world that never had another.
struct ReusedBodyRow {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, so a history works with the
    // world and the body it is given.
    void (*history)(PhysicsWorld& world, BodyId old);
    BodyDesc fresh;
};

TEST(PhysicsWorldBodies, ABodyAddedAfterARemovalBehavesAsAFreshOne) {
    // Each history leaves a different state that could leak into the next body: sleep, velocity
    // with drag and frozen axes, a kinematic flag with a target, or a pending impulse. The new
    // description is chosen to expose it; with mass 2, for instance, the impulse of 1 must give a
    // speed of 0.5, while a leftover mass of 1 would give 1.
    const ReusedBodyRow rows[] = {
        {"asleep", [](PhysicsWorld& w, BodyId b) { w.Sleep(b); }, BodyDesc{}},
        {"moving and frozen",
         [](PhysicsWorld& w, BodyId b) {
             w.SetBodyDesc(b, BodyDesc{.useGravity = false, .drag = 5.0f, .constraints = FreezePositionY | FreezeRotation});
             w.SetVelocity(b, {5, 0, 0});
             w.SetAngularVelocity(b, {0, 3, 0});
             w.Step(kStep);
         },
         BodyDesc{}},
        {"kinematic with a target",
         [](PhysicsWorld& w, BodyId b) {
             w.SetBodyDesc(b, BodyDesc{.isKinematic = true});
             // No step follows, so the target is still waiting when the body is removed and must
             // not pull the next body towards it.
             w.MovePosition(b, {3, 3, 3});
         },
         BodyDesc{.mass = 2.0f}},
        {"dynamic, then kinematic", [](PhysicsWorld& w, BodyId b) { w.AddForce(b, {0, 9, 0}, ForceMode::Impulse); },
         BodyDesc{.isKinematic = true}},
    };
    for (const ReusedBodyRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Pose start{{0, 4, 0}, glm::angleAxis(0.5f, glm::vec3(0, 1, 0))};
        // Both worlds go through this same sequence, so any difference at the end comes from the
        // removed body. The collider is added here, after the body, in both.
        auto run = [&](PhysicsWorld& world, BodyId body) {
            world.AttachCollider(world.AddCollider(Sphere(0.5f), start), body, Pose{});
            world.AddForce(body, {1, 0, 0}, ForceMode::Impulse);
            for (int i = 0; i < 10; ++i) {
                if (row.fresh.isKinematic) world.MovePosition(body, start.position + glm::vec3(0.1f * i, 0, 0));
                world.Step(kStep);
            }
        };
        PhysicsWorld used;
        used.AddCollider(Box(glm::vec3(20, 1, 20)), Pose{{0, -0.5f, 0}, kIdentity});
        // The floor ends at 10 in x and z, so at 50 the old body and the collider it leaves behind
        // cannot touch the new body and disturb the comparison.
        const Pose far{{50, 1, 50}, kIdentity};
        BodyId old = used.AddBody(BodyDesc{}, far);
        ColliderId rider = used.AddCollider(Sphere(0.5f), far);
        used.AttachCollider(rider, old, Pose{});
        row.history(used, old);
        used.RemoveBody(old);
        BodyId reused = used.AddBody(row.fresh, start);
        run(used, reused);

        PhysicsWorld clean;
        clean.AddCollider(Box(glm::vec3(20, 1, 20)), Pose{{0, -0.5f, 0}, kIdentity});
        BodyId fresh = clean.AddBody(row.fresh, start);
        run(clean, fresh);

        const Pose got = used.BodyPose(reused), want = clean.BodyPose(fresh);
        EXPECT_NEAR(glm::length(got.position - want.position), 0.0f, 1e-5f);
        // A quaternion and its negation stand for the same rotation, so the absolute value is
        // taken; equal rotations give 1.
        EXPECT_NEAR(std::abs(glm::dot(got.rotation, want.rotation)), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(used.Velocity(reused) - clean.Velocity(fresh)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(used.AngularVelocity(reused) - clean.AngularVelocity(fresh)), 0.0f, 1e-5f);
        EXPECT_EQ(used.IsSleeping(reused), clean.IsSleeping(fresh));
        EXPECT_EQ(used.GetBodyDesc(reused)->isKinematic, row.fresh.isKinematic);
        // The old body's collider stayed behind, static, where the body left it.
        EXPECT_EQ(used.AttachedBody(rider), kNoBody);
        RaycastHit hit;
        // The ray starts 5 above the place where the body was put. The history that moves it at
        // speed 5 for one step shifts the collider by at most 0.1, well within its radius of 0.5,
        // so the same ray serves all rows.
        EXPECT_TRUE(used.Raycast(far.position + glm::vec3(0, 5, 0), {0, -1, 0}, hit, 10.0f));
        EXPECT_EQ(hit.colliderId, rider);
    }
}

}  // namespace
}  // namespace Engine
