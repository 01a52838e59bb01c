// Scene queries through Engine::Physics: hits and overlaps report the
// collider components, honour layer masks and trigger inclusion, and see
// transforms and layers changed since the last step.

#include "component_test_scene.h"

#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace PhysicsTesting {
namespace {

using namespace Engine;

// These are layer numbers, as SetLayer takes them. The masks below hold one bit per layer, so
// layer 10 becomes 1024 and layer 8 becomes 256. A layer number passed where a mask is expected
// would select other layers.
constexpr int kWall = 10;
constexpr int kEnemy = 8;
constexpr int kWallMask = 1 << kWall;
constexpr int kEnemyMask = 1 << kEnemy;
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

// Along +x from the origin: a wall box (x 4.5..5.5), an enemy sphere trigger
// (r 0.5 at x 10) and an enemy capsule (r 0.5 at x 15).
class ComponentQueries : public ComponentScene {
protected:
    void SetUp() override {
        ComponentScene::SetUp();
        AddBox(Make("Wall", {5, 0, 0}, kWall), glm::vec3(1.0f));
        AddSphere(Make("Aura", {10, 0, 0}, kEnemy), 0.5f, true);
        GameObject& enemy = Make("Enemy", {15, 0, 0}, kEnemy);
        // The capsule keeps its default fields. The distance of 14.5 expected for it below holds
        // only while the default radius is 0.5 and the capsule stands upright.
        enemy.AddComponent<CapsuleCollider>();
    }

    // Name of the object a cast of each kind along +x hits first, or "".
    std::string FirstHit(int kind, int mask, QueryTriggerInteraction triggers, float* distance = nullptr) {
        RaycastHit hit;
        glm::vec3 origin(0.0f);
        const QueryFilter filter{mask, triggers};
        bool found = false;
        // The numbers follow the order of the kinds array in EachCastKindHonoursMasksAndTriggers.
        // Each swept shape reaches 0.25 along x, so one correction to the ray's distance fits them
        // all.
        switch (kind) {
        case 0: found = Physics::Raycast(origin, kRight, hit, 100.0f, filter); break;
        case 1: found = Physics::SphereCast(origin, 0.25f, kRight, hit, 100.0f, filter); break;
        case 2:
            found = Physics::BoxCast(origin, glm::vec3(0.25f), kRight, hit, glm::quat(1, 0, 0, 0), 100.0f, filter);
            break;
        default:
            // The two points are the centres of the capsule's round ends. They are offset along y
            // only, so the side that faces the travel sticks out by just the radius of 0.25.
            found = Physics::CapsuleCast(origin - glm::vec3(0, 0.5f, 0), origin + glm::vec3(0, 0.5f, 0), 0.25f, kRight,
                                         hit, 100.0f, filter);
            break;
        }
        // A miss returns before distance is written, so the caller's variable keeps the value it
        // had.
        if (!found) return "";
        EXPECT_NE(hit.collider, nullptr);
        if (distance) *distance = hit.distance;
        // The EXPECT above does not stop the function, so a null collider still gets here. The "?"
        // avoids dereferencing it and matches no expected name, so the caller's comparison fails
        // as well.
        return hit.collider ? hit.collider->GetGameObject().Name() : "?";
    }
};

TEST_F(ComponentQueries, EachCastKindHonoursMasksAndTriggers) {
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;
        float rayDistance;  // of the ray; shapes of half size 0.25 stop 0.25 earlier
    };
    const Case cases[] = {
        {kAllLayers, QueryTriggerInteraction::Collide, "Wall", 4.5f},
        {kEnemyMask, QueryTriggerInteraction::Collide, "Aura", 9.5f},
        {kEnemyMask, QueryTriggerInteraction::Ignore, "Enemy", 14.5f},
        {kEnemyMask, QueryTriggerInteraction::UseGlobal, "Aura", 9.5f},  // queries hit triggers by default
        {kWallMask | kEnemyMask, QueryTriggerInteraction::Ignore, "Wall", 4.5f},
        {1 << 3, QueryTriggerInteraction::Collide, "", 0.0f},
    };
    const char* kinds[] = {"ray", "sphere", "box", "capsule"};
    for (const Case& c : cases)
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(std::string(kinds[kind]) + " expecting '" + c.expected + "'");
            float distance = -1.0f;
            EXPECT_EQ(FirstHit(kind, c.mask, c.triggers, &distance), c.expected);
            // An empty expected name means a miss, which leaves distance at -1, so there is
            // nothing to compare.
            if (*c.expected) {
                // For the sphere trigger at x 10, a swept sphere of radius 0.25 touches when the
                // centres are 0.5 + 0.25 apart. That is at 9.25, the ray's 9.5 less 0.25.
                EXPECT_NEAR(distance, c.rayDistance - (kind == 0 ? 0.0f : 0.25f), 1e-3f);
            }
        }
}

TEST_F(ComponentQueries, GlobalTriggerSettingAppliesToUseGlobalOnly) {
    // With the setting off, UseGlobal passes through the Aura at 9.5 and reaches the Enemy at
    // 14.5. A query that asks for Collide itself must still stop at the Aura.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(FirstHit(0, kEnemyMask, QueryTriggerInteraction::UseGlobal), "Enemy");
    EXPECT_EQ(FirstHit(0, kEnemyMask, QueryTriggerInteraction::Collide), "Aura");
}

TEST_F(ComponentQueries, RaycastAllReportsEveryComponentNearestFirst) {
    std::array<RaycastHit, 8> hits;
    int count =
        Physics::RaycastAll(glm::vec3(0.0f), kRight, hits, 100.0f, {kAllLayers, QueryTriggerInteraction::Collide});
    // This has to be an ASSERT: with fewer than three hits, the lines below would read entries the
    // query never filled in.
    ASSERT_EQ(count, 3);
    EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "Wall");
    EXPECT_EQ(hits[1].collider->GetGameObject().Name(), "Aura");
    EXPECT_EQ(hits[2].collider->GetGameObject().Name(), "Enemy");
    // The hit carries a base Collider pointer. The cast shows that it points at the component on
    // the object itself, with its concrete type intact.
    EXPECT_NE(dynamic_cast<CapsuleCollider*>(hits[2].collider), nullptr);
}

TEST_F(ComponentQueries, OverlapsHonourMasksAndTriggers) {
    // Sphere cases use a fixed radius of 1 and ignore boxHalf. The last two members have defaults,
    // so a case names them only when it needs another box size or a smaller buffer.
    struct Case {
        bool box;
        glm::vec3 center;
        int mask;
        QueryTriggerInteraction triggers;
        int expected;  // number of colliders found
        glm::vec3 boxHalf{2.1f};
        std::size_t room = 6;  // the rest of the buffer are guards left empty
    };
    // The box at 12.5 covers x 10.4 to 14.6 and so overlaps the Aura (up to 10.5) and the Enemy
    // (from 14.5) by 0.1 each. The box at 7.5 covers 5.4 to 9.6 and reaches the wall and the Aura
    // by the same margin, which leaves the mask and trigger mode to decide. The last box, 4.8 to
    // 15.2, covers all three.
    const Case cases[] = {
        {false, {10, 0, 0}, kAllLayers, QueryTriggerInteraction::Collide, 1},
        {false, {10, 0, 0}, kAllLayers, QueryTriggerInteraction::Ignore, 0},
        {false, {12.5f, 0, 0}, kEnemyMask, QueryTriggerInteraction::Collide, 0},   // between them
        {true, {12.5f, 0, 0}, kEnemyMask, QueryTriggerInteraction::Collide, 2},    // half size 2.1 reaches both
        {true, {12.5f, 0, 0}, kEnemyMask, QueryTriggerInteraction::Ignore, 1},
        {true, {7.5f, 0, 0}, kWallMask, QueryTriggerInteraction::Collide, 1},
        {true, {7.5f, 0, 0}, kEnemyMask, QueryTriggerInteraction::Ignore, 0},
        {true, {10, 0, 0}, kAllLayers, QueryTriggerInteraction::Collide, 1, {5.2f, 1, 1}, 1},  // 3 found, room for 1
    };
    for (const Case& c : cases) {
        std::array<Collider*, 8> found{};
        // The query sees only the first c.room entries, but they share storage with found. A write
        // past the end of the span would therefore land in the null entries that the guard loop
        // checks.
        const std::span<Collider*> room = std::span(found).first(c.room);
        const QueryFilter filter{c.mask, c.triggers};
        int count = c.box ? Physics::OverlapBox(c.center, c.boxHalf, room, glm::quat(1, 0, 0, 0), filter)
                          : Physics::OverlapSphere(c.center, 1.0f, room, filter);
        // The count is the number of colliders stored, not the number that overlap: the last case
        // overlaps three but expects 1.
        EXPECT_EQ(count, c.expected) << (c.box ? "box at x " : "sphere at x ") << c.center.x;
        for (int i = 0; i < count; ++i) EXPECT_NE(found[static_cast<std::size_t>(i)], nullptr);
        for (std::size_t i = c.room; i < found.size(); ++i) EXPECT_EQ(found[i], nullptr) << "guard " << i;
    }
}

TEST_F(ComponentQueries, QueriesSeeMovesAndLayerChangesBeforeTheNextStep) {
    Steps(1);
    GameObject& wall = *GameObject::Find("Wall");
    // The near face moves from 4.5 to 2.5. A query still using the pose from the last step would
    // report 4.5.
    wall.GetTransform().SetPosition(glm::vec3(3, 0, 0));  // no step in between
    float distance = 0.0f;
    EXPECT_EQ(FirstHit(0, kWallMask, QueryTriggerInteraction::Ignore, &distance), "Wall");
    EXPECT_NEAR(distance, 2.5f, 1e-4f);

    wall.SetLayer(kEnemy);
    Steps(1);
    EXPECT_EQ(FirstHit(0, kWallMask, QueryTriggerInteraction::Ignore), "");
    // The wall is still at x 3, in front of the Enemy, and the Aura is left out as a trigger, so
    // the wall is the first hit on its new layer.
    EXPECT_EQ(FirstHit(0, kEnemyMask, QueryTriggerInteraction::Ignore), "Wall");
}

// Within one frame only the transforms that moved are synced: each query
// must still see every move made since the one before, whatever moved it.
TEST_F(ComponentQueries, EachQueryInAFrameSeesTheMovesSinceThePreviousOne) {
    Steps(1);
    GameObject& wall = *GameObject::Find("Wall");
    GameObject& holder = Make("Holder", {0, 0, 0});
    // Both the holder and its rotation are at the identity, so taking the wall as a child leaves
    // it at x 5 in the world.
    wall.GetTransform().SetParent(&holder.GetTransform());
    float distance = 0.0f;

    struct Move {
        const char* what;
        std::function<void()> apply;
        float expectedDistance;
    };
    // The moves build on each other, so their order matters. The wall goes to 3, then its parent's
    // shift by 1 carries it to 4, giving 4 - 0.5 = 3.5. The later moves set world positions, which
    // the parent's offset does not change.
    const std::vector<Move> moves = {
        {"the wall itself", [&] { wall.GetTransform().SetPosition({3, 0, 0}); }, 2.5f},
        {"the wall's parent", [&] { holder.GetTransform().SetPosition({1, 0, 0}); }, 3.5f},
        {"the wall moved while its collider was off",
         [&] {
             auto* box = wall.GetComponent<BoxCollider>();
             // The move happens while the collider is out of the world, so enabling it again has
             // to bring in the current position. The old one would give 3.5 instead of 5.5.
             box->SetEnabled(false);
             wall.GetTransform().SetPosition({6, 0, 0});
             box->SetEnabled(true);
         },
         5.5f},
        {"the wall moved twice", [&] {
             // Two moves fall between the same two queries and the last must win: 2 - 0.5 = 1.5,
             // where the first would give 7.5.
             wall.GetTransform().SetPosition({8, 0, 0});
             wall.GetTransform().SetPosition({2, 0, 0});
         },
         1.5f},
    };
    // No step runs inside the loop, so the queries alone must pick up each move.
    for (const Move& move : moves) {
        move.apply();
        EXPECT_EQ(FirstHit(0, kWallMask, QueryTriggerInteraction::Ignore, &distance), "Wall") << move.what;
        EXPECT_NEAR(distance, move.expectedDistance, 1e-4f) << move.what;
    }
}

TEST_F(ComponentQueries, AnObjectMovedAndDestroyedInOneFrameLeavesNoTraceInTheNextQuery) {
    Steps(1);
    GameObject& doomed = Make("Doomed", {2, 0, 0}, kWall);
    AddBox(doomed, glm::vec3(1.0f));
    // The body is kinematic and without gravity, so stepping does not carry the object out of the
    // ray's path.
    AddBody(doomed, true, false);
    EXPECT_EQ(FirstHit(0, kWallMask, QueryTriggerInteraction::Ignore), "Doomed");
    // The move comes after the query and just before Destroy, so the object still has an unsynced
    // move when it goes away at the end of the frame.
    doomed.GetTransform().SetPosition({3, 0, 0});
    Destroy(doomed);
    Steps(1);
    // Moving the wall gives the next query a fresh move to sync. A leftover of the destroyed
    // object at x 3 would answer first, at 2.5, instead of the wall at 3.5.
    GameObject::Find("Wall")->GetTransform().SetPosition({4, 0, 0});
    float distance = 0.0f;
    EXPECT_EQ(FirstHit(0, kWallMask, QueryTriggerInteraction::Ignore, &distance), "Wall");
    EXPECT_NEAR(distance, 3.5f, 1e-4f);
}

TEST_F(ComponentQueries, DisabledAndDestroyedCollidersLeaveTheWorld) {
    GameObject& wall = *GameObject::Find("Wall");
    wall.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(FirstHit(0, kWallMask, QueryTriggerInteraction::Ignore), "");
    wall.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(FirstHit(0, kWallMask, QueryTriggerInteraction::Ignore), "Wall");
    // Destroy waits for the end of the frame, so a step is needed before the wall is gone.
    // SetEnabled above takes effect without one.
    Destroy(wall);
    Steps(1);
    EXPECT_EQ(FirstHit(0, kWallMask, QueryTriggerInteraction::Ignore), "");
    // The Aura and the Enemy remain.
    EXPECT_EQ(Physics::GetWorld().ColliderCount(), 2u);
}

// This uses the plain ComponentScene, so none of the objects along +x get in the way of the rays.
TEST_F(ComponentScene, ShapeFieldsFollowScaleAndSetters) {
    GameObject& crate = Make("Crate", {0, 0, 0});
    crate.GetTransform().SetLocalScale(glm::vec3(2.0f, 1.0f, 1.0f));
    BoxCollider& box = AddBox(crate, glm::vec3(1.0f));
    box.SetCenter(glm::vec3(1.0f, 0.0f, 0.0f));  // scaled: centre at x 2, x from 1 to 3
    Bounds bounds = box.Bounds();
    EXPECT_NEAR(bounds.Min().x, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.Max().x, 3.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.y, 0.5f, 1e-5f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(-5, 0, 0), kRight, hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
    EXPECT_NEAR(glm::length(box.ClosestPoint(glm::vec3(5, 0, 0)) - glm::vec3(3, 0, 0)), 0.0f, 1e-4f);
    // A point inside the box comes back unchanged, not pushed out to the nearest face.
    EXPECT_EQ(box.ClosestPoint(glm::vec3(2, 0, 0)), glm::vec3(2, 0, 0));  // inside

    crate.GetTransform().SetLocalScale(glm::vec3(1.0f));  // centre x 1, x from 0.5 to 1.5
    ASSERT_TRUE(Physics::Raycast(glm::vec3(-5, 0, 0), kRight, hit));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    // Size 3 around the centre at x 1 spans -0.5 to 2.5, so the ray from -5 travels 4.5.
    box.SetSize(glm::vec3(3.0f));
    ASSERT_TRUE(Physics::Raycast(glm::vec3(-5, 0, 0), kRight, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

TEST_F(ComponentScene, CapsuleAndMeshCollidersAnswerQueries) {
    GameObject& pillar = Make("Pillar", {0, 0, 5});
    auto& capsule = pillar.AddComponent<CapsuleCollider>();
    // The height is left at its default, and the extent of 1 along x expected below relies on that
    // default being 2.
    capsule.SetDirection(0);  // lying along x, from x -1 to 1
    capsule.SetRadius(0.25f);
    EXPECT_NEAR(capsule.Bounds().extents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(capsule.Bounds().extents.z, 0.25f, 1e-5f);
    RaycastHit hit;
    // The straight part ends at x 0.75, so a ray at 0.9 meets the rounded end. The one at 1.3
    // passes beyond the tip at 1.
    EXPECT_TRUE(Physics::Raycast(glm::vec3(0.9f, 0, 0), glm::vec3(0, 0, 1), hit));
    EXPECT_FALSE(Physics::Raycast(glm::vec3(1.3f, 0, 0), glm::vec3(0, 0, 1), hit));

    GameObject& ramp = Make("Ramp", {0, 0, -5});
    auto mesh = std::make_shared<MeshData>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    ramp.AddComponent<MeshCollider>().SetMesh(mesh);
    // The ray goes through the middle of the square, right on the diagonal its two triangles
    // share, so a hit on an edge has to count.
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 0, 0), glm::vec3(0, 0, -1), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &ramp);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(ramp.GetComponent<MeshCollider>()->Bounds().extents.x, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace PhysicsTesting
