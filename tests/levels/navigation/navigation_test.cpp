// Navigation on an authored room: the shuffled tile centres, the surfaces
// baked when construction ends, paths, path following, wandering and the
// batched rebuild after destructions.

#include "enemies/nav_room_fixture.h"

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_agent_types.h"
#include "engine/object/programming_error.h"
#include "engine/random/random.h"
#include "engine/runtime/time.h"
#include "levels/level_piece.h"
#include "levels/navigation/nav_mesh_helper.h"
#include "levels/navigation/navigation_grid_mover.h"
#include "levels/navigation/wandering_movers.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace NavTesting {
namespace {

using Quor::AI::Pathfinding::NavigationGrid;
using Quor::AI::Pathfinding::NavigationGridMover;
using Quor::AI::Pathfinding::ShuffledTileOrder;
using Engine::Nav::PathStatus;
using State = Quor::GameplayState;

// Adds the state changes that lead to a bake, and a look at the level's own pieces, so that a test
// can compare the baked surface with what stands on the cells.
class Navigation : public NavRoomFixture {
protected:
    // Enters and leaves LevelConstruction as a mode does.
    void ConstructRoom() {
        // The bake runs on the change out of LevelConstruction, so the room and whatever else is
        // to be part of the surface must exist before this sequence starts.
        controller->ChangeState(State::Setup);
        controller->ChangeState(State::LevelConstruction);
        controller->ChangeState(State::PreCombat);
    }
    // One blocking piece is enough to block a cell that holds several. A cell without pieces, or
    // with null entries alone, counts as free.
    static bool Blocking(const Quor::Levels::Level& level, int x, int y) {
        for (const auto& piece : level.GetPiecesAtPosition(x, y))
            if (piece && piece->BlocksNavigation()) return true;
        return false;
    }
};

TEST_F(Navigation, ShuffledIntegersAreOneCycle) {
    // The smallest sizes have a single possible answer and can be compared exactly: for two
    // elements the one order that forms a full cycle is the swap. Larger sizes are random, so
    // their properties are checked instead.
    EXPECT_EQ(NavigationGrid::GetShuffledIntegers(0), std::vector<int>{});
    EXPECT_EQ(NavigationGrid::GetShuffledIntegers(1), std::vector<int>{0});
    for (int round = 0; round < 5; ++round) EXPECT_EQ(NavigationGrid::GetShuffledIntegers(2), (std::vector<int>{1, 0}));
    for (int n : {3, 7, 22}) {
        for (int round = 0; round < 20; ++round) {
            const std::vector<int> a = NavigationGrid::GetShuffledIntegers(n);
            std::vector<int> sorted = a;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[i], i);
            // Following the permutation from 0 visits every index once.
            int at = 0, steps = 0;
            // A permutation made of several cycles comes back to 0 too early: {1, 0, 2} returns
            // after 2 steps instead of 3. The bound on steps ends the loop even if 0 is not met
            // again.
            do {
                at = a[at];
                ++steps;
            } while (at != 0 && steps <= n);
            EXPECT_EQ(steps, n) << "n " << n;
        }
    }
}

TEST_F(Navigation, TileCentresOfAnElevenByTwentyTwoRoomComeOnceEachAtHalfHeight) {
    Quor::Levels::Level& level = BuildRoom();
    std::set<std::pair<int, int>> seen;
    std::vector<glm::vec3> first, second;
    for (glm::vec3 p : NavigationGrid::GetShuffledGridLocationsInWorldSpace(level)) {
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        // Rounding turns the float centre back into its cell, and insert reports false for a cell
        // that is already in the set, so a repeated tile fails here at once.
        EXPECT_TRUE(seen.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))}).second);
        first.push_back(p);
    }
    // 11 columns by 22 rows make 242 tiles. The list and the set must agree, or a tile was
    // repeated.
    EXPECT_EQ(first.size(), 242u);
    EXPECT_EQ(seen.size(), 242u);
    EXPECT_EQ(*seen.begin(), std::make_pair(0, 0));
    EXPECT_EQ(*seen.rbegin(), std::make_pair(10, 21));
    // Every enumeration draws new orders; one column order serves every row.
    for (glm::vec3 p : NavigationGrid::GetShuffledGridLocationsInWorldSpace(level)) second.push_back(p);
    EXPECT_NE(first, second);
    // The tiles come row by row, 11 at a time, so entries row * 11 + c and c belong to the same
    // place in their rows. Entry 25, for example, is row 2, place 3, and must share its x with
    // entry 3.
    for (std::size_t row = 1; row < 22; ++row)
        for (std::size_t c = 0; c < 11; ++c) EXPECT_FLOAT_EQ(first[row * 11 + c].x, first[c].x);
}

// A caller's reused order, even one left holding a larger room's orders,
// yields the very tiles a fresh enumeration would from the same draws.
TEST_F(Navigation, AReusedTileOrderEnumeratesAsAFreshOneDoes) {
    Quor::Levels::Level& level = BuildRoom();
    auto enumerate = [&level](std::uint32_t seed, ShuffledTileOrder* reused) {
        // Seeding again before each run gives both overloads the same draws, so a difference in
        // the tiles can come only from what the reused order held before.
        Engine::Random::InitState(seed);
        std::vector<glm::vec3> tiles;
        if (reused)
            for (glm::vec3 p : NavigationGrid::GetShuffledGridLocationsInWorldSpace(level, *reused)) tiles.push_back(p);
        else
            for (glm::vec3 p : NavigationGrid::GetShuffledGridLocationsInWorldSpace(level)) tiles.push_back(p);
        return tiles;
    };
    ShuffledTileOrder order;
    // The stale order is both longer than the room needs and filled with indices beyond it (39
    // against a last row of 21, 29 against a last column of 10), so a leftover entry would yield a
    // tile outside the room.
    order.rows.assign(40, 39);
    order.columns.assign(30, 29);
    // The first pass starts from the oversized order, the second repeats the seed with an order
    // that already has the right size, and the third changes the draws.
    for (std::uint32_t seed : {3u, 3u, 8u}) {
        const std::vector<glm::vec3> fresh = enumerate(seed, nullptr);
        EXPECT_EQ(enumerate(seed, &order), fresh) << "seed " << seed;
        EXPECT_EQ(order.rows.size(), 22u);
        EXPECT_EQ(order.columns.size(), 11u);
    }
}

TEST_F(Navigation, LeavingConstructionBakesBothSurfacesAndOnlyMarkedGeometryIsWalkable) {
    Quor::Levels::Level& level = BuildRoom();
    EXPECT_EQ(controller->NavGrid(), grid);
    controller->ChangeState(State::Setup);
    controller->ChangeState(State::LevelConstruction);
    // Entering the construction state must not bake yet, because the room may still change until
    // that state is left.
    EXPECT_EQ(grid->Surface("StandardEnemy"), nullptr);
    controller->ChangeState(State::PreCombat);
    ASSERT_NE(grid->Surface("StandardEnemy"), nullptr);
    ASSERT_NE(grid->Surface("BigEnemy"), nullptr);
    EXPECT_EQ(grid->Surface("StandardEnemy")->AgentTypeId(), grid->AgentTypeId("StandardEnemy"));
    EXPECT_EQ(grid->Surface("BigEnemy")->AgentTypeId(), grid->AgentTypeId("BigEnemy"));
    // The surfaces are components on the room's root object, not on the grid's, so they belong to
    // the room they were baked for.
    EXPECT_EQ(&grid->Surface("BigEnemy")->GetGameObject(), level.RootObject());

    const Engine::Nav::NavMesh& surface = Surface();
    // Both kinds of cell are counted because the loops skip some cells. Without the minimum counts
    // at the end, a room in which no cell qualified would pass without a check.
    int blockedCells = 0, openCells = 0;
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 22; ++y) {
            const glm::vec3 centre(x, 0.5f, y);
            if (Blocking(level, x, y)) {
                ++blockedCells;
                EXPECT_FALSE(surface.IsOnSurface(centre, 1.0f)) << "blocking piece at " << x << "," << y;
                continue;
            }
            // A cell counts as open when its whole 3 x 3 surrounding is free of blocking pieces.
            // The surface is eroded by the agent's radius, so a free cell beside a blocker is left
            // unchecked.
            bool clear = true;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) clear = clear && !Blocking(level, x + dx, y + dy);
            if (!clear) continue;
            ++openCells;
            EXPECT_TRUE(surface.IsOnSurface(centre, 1.0f)) << "open cell " << x << "," << y;
        }
    // The room's walls, the 2 x 2 pillar and the two pits; and its open middle.
    EXPECT_GT(blockedCells, 60);
    EXPECT_GT(openCells, 90);
    // A blocking piece without a modifier of its own got a not-walkable one.
    const auto pillars = level.GetPiecesAtPosition(5, 16);
    ASSERT_FALSE(pillars.empty());
    ASSERT_NE(pillars.front()->GetComponent<Engine::Nav::NavAreaModifier>(), nullptr);
    EXPECT_EQ(pillars.front()->GetComponent<Engine::Nav::NavAreaModifier>()->Area(), NavigationGrid::NotWalkableAreaId);
}

TEST_F(Navigation, WithoutTheWalkableFloorNothingIsWalkable) {
    Quor::Levels::Level& level = BuildRoom("levels/earth/room_c", false);
    // Baking directly needs no state changes. The surface still exists afterwards, but with no
    // polygons, since geometry that is not marked walkable adds none.
    grid->Bake(level);
    EXPECT_EQ(Surface().PolygonCount(), 0);
    EXPECT_FALSE(Surface().IsOnSurface({3, 0.5f, 10}, 1.0f));
}

TEST_F(Navigation, PathsAreCompletePartialOrInvalid) {
    Quor::Levels::Level& level = BuildRoom();
    // An island: a walkable platform under the room's root that no path reaches.
    Engine::GameObject& island = Engine::GameObject::Create("Island", &level.RootObject()->GetTransform());
    // The platform is 4 wide around x = 20 and so starts at 18, well past the room's floor, which
    // ends at 10.5. Its top lies at -0.45 + 0.5 = 0.05.
    island.GetTransform().SetPosition({20, -0.45f, 10});
    island.AddComponent<Engine::BoxCollider>().SetSize({4, 1, 4});
    // Area 0 marks the platform as walkable. Without a modifier the bake would leave it out, and
    // the second case below would have no surface at its goal.
    island.AddComponent<Engine::Nav::NavAreaModifier>().SetArea(0);
    ConstructRoom();

    struct Case {
        const char* name;
        glm::vec3 start, goal;
        PathStatus status;
    };
    const Case cases[] = {
        {"across the room around the pillar", {5, 0.5f, 12}, {5.5f, 0.5f, 19.5f}, PathStatus::Complete},
        {"goal on the island", {3, 0.5f, 10}, {20, 0.5f, 10}, PathStatus::Partial},
        {"start off the surface", {40, 0.5f, 40}, {3, 0.5f, 10}, PathStatus::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Nav::NavPath path;
        EXPECT_EQ(Surface().CalculatePath(c.start, c.goal, path), c.status);
        if (c.status == PathStatus::Invalid) {
            // An invalid path has no corners, so this case must leave the loop before the checks
            // below read the first and last one.
            EXPECT_TRUE(path.corners.empty());
            continue;
        }
        ASSERT_GE(path.corners.size(), 2u);
        // Distances are taken in x and z alone, because the corners need not lie at the height of
        // 0.5 that the start and goal are given with.
        EXPECT_LT(glm::distance(glm::vec2(path.corners.front().x, path.corners.front().z), glm::vec2(c.start.x, c.start.z)), 0.01f);
        const glm::vec3 end = path.corners.back();
        if (c.status == PathStatus::Complete) {
            EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), glm::vec2(c.goal.x, c.goal.z)), 0.05f);
            // The pillar stands in the straight line: the path turns at least once.
            EXPECT_GE(path.corners.size(), 3u);
        } else {
            EXPECT_LT(end.x, 10.6f);  // the reachable point nearest the island, inside the room
        }
    }
    // The agent of an enemy computes the same paths from its object.
    Engine::GameObject& enemy = Engine::GameObject::Create("Enemy");
    enemy.GetTransform().SetPosition({5, 0.5f, 12});
    Quor::AI::Pathfinding::AgentType big{grid->AgentTypeId("BigEnemy")};
    Engine::Nav::NavAgent& agent = Quor::AI::Pathfinding::NavMeshHelper::InitAgent(enemy, &big);
    // A second call finds the agent already on the object instead of adding another. With a null
    // type it leaves the agent type from the first call in place, as the next check shows.
    EXPECT_EQ(&Quor::AI::Pathfinding::NavMeshHelper::InitAgent(enemy, nullptr), &agent);
    EXPECT_EQ(agent.AgentTypeId(), big.agentTypeId);
    EXPECT_FALSE(agent.UpdateRotation());
    EXPECT_FALSE(agent.UpdateUpAxis());
    EXPECT_TRUE(agent.IsOnNavMesh());
    Engine::Nav::NavPath path;
    EXPECT_TRUE(agent.CalculatePath({5.5f, 0.5f, 19.5f}, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    // The object has not moved, so it is the disabling alone that takes the agent off the mesh and
    // makes it refuse a path it computed a moment ago.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.CalculatePath({5.5f, 0.5f, 19.5f}, path));
}

TEST_F(Navigation, TheMoverStepsCornerByCornerAndReportsDoneWithinATenth) {
    RecordingBody& body = MakeBody({1, 0.5f, 1});
    NavigationGridMover mover(&body, 3.0f);
    // No path yet, then a path without corners: nothing is added, and Done.
    mover.Move();
    EXPECT_EQ(mover.CurrentMoveState(), NavigationGridMover::MoveState::Done);
    mover.SetPath({}, true);
    mover.Move();
    EXPECT_EQ(mover.CurrentMoveState(), NavigationGridMover::MoveState::Done);
    EXPECT_EQ(body.moves, 0);

    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    // One corner: heads for it at MoveSpeed per second, Done once within 0.1.
    mover.SetPath({{1, 0.0f, 3}}, true);
    int steps = 0;
    for (; steps < 200; ++steps) {
        mover.Move();
        if (mover.CurrentMoveState() == NavigationGridMover::MoveState::Done) break;
        EXPECT_NEAR(glm::length(body.pending), 3.0f * step, 1e-5f);
        EXPECT_NEAR(mover.MovementVector().z, 1.0f, 1e-5f);
        body.Step();
    }
    EXPECT_LE(glm::distance(body.BodyPosition(), glm::vec3(1, 0.5f, 3)), NavigationGridMover::NextPositionDistanceThreshold);
    EXPECT_GT(glm::distance(body.BodyPosition(), glm::vec3(1, 0.5f, 3)), 0.0f);
    // The body starts 2 units away and may stop 0.1 short. With a fixed step of 0.02 s, for
    // example, that is 1.9 / 0.06 = 31.7, so 32 steps, give or take one for rounding.
    EXPECT_NEAR(steps, std::ceil((2.0f - 0.1f) / (3.0f * step)), 1.0f);

    // Two corners: on the step the first is reached nothing is added; the
    // next step heads for the second.
    const glm::vec3 here = body.BodyPosition();
    // The first corner is 0.05 away, inside the threshold of 0.1, so the first Move uses it up
    // without moving the body. The state must stay Moving, because a second corner is left.
    mover.SetPath({{here.x + 0.05f, 0.0f, here.z}, {4, 0.0f, here.z}}, true);
    const int before = body.moves;
    mover.Move();
    EXPECT_EQ(body.moves, before);
    EXPECT_EQ(mover.CurrentMoveState(), NavigationGridMover::MoveState::Moving);
    mover.Move();
    EXPECT_EQ(body.moves, before + 1);
    EXPECT_NEAR(mover.MovementVector().x, 1.0f, 1e-3f);
}

TEST_F(Navigation, FreeWanderingGoalsStayInsideTheRadiusAndTheRoom) {
    BuildRoom();
    struct Case {
        glm::vec3 start;
        // The limits are the start plus and minus the radius of 3, cut to the floor, which reaches
        // half a tile past the outer centres. From (0.5, 20.5), x would run from -2.5 to 3.5 and
        // is cut at -0.5; z would run from 17.5 to 23.5 and is cut at 21.5.
        float minX, maxX, minZ, maxZ;
    };
    // From the middle the square itself; near a corner clamped to the room's floor rectangle.
    const Case cases[] = {{{5, 0.5f, 8}, 2, 8, 5, 11}, {{0.5f, 0.5f, 20.5f}, -0.5f, 3.5f, 17.5f, 21.5f}};
    for (const Case& c : cases) {
        RecordingBody& body = MakeBody(c.start);
        Quor::AI::FreeWanderingMover mover;
        mover.Init({&body.GetGameObject(), &body, 2.0f, 3.0f, 1.0f});
        bool reachedEdges[2] = {false, false};
        // Over 400 goals both x limits must be approached to within 0.3, so a range that is too
        // narrow fails just as one that is too wide does.
        for (int i = 0; i < 400; ++i) {
            mover.GenerateNewGoalPosition();
            const glm::vec3 goal = mover.TargetPosition();
            ASSERT_GE(goal.x, c.minX);
            ASSERT_LE(goal.x, c.maxX);
            ASSERT_GE(goal.z, c.minZ);
            ASSERT_LE(goal.z, c.maxZ);
            EXPECT_FLOAT_EQ(goal.y, 0.5f);
            reachedEdges[0] = reachedEdges[0] || goal.x < c.minX + 0.3f;
            reachedEdges[1] = reachedEdges[1] || goal.x > c.maxX - 0.3f;
        }
        EXPECT_TRUE(reachedEdges[0] && reachedEdges[1]);
    }
    // It moves straight at the goal until within half a unit.
    RecordingBody& body = MakeBody({5, 0.5f, 8});
    Quor::AI::FreeWanderingMover mover;
    mover.Init({&body.GetGameObject(), &body, 2.0f, 3.0f, 1.0f});
    mover.GenerateNewGoalPosition();
    int steps = 0;
    // Arrival is tested first, so reaching the goal does not raise steps again. Running out of
    // tries leaves steps at 1001, which fails the check after the loop.
    while (!mover.HasReachedGoalPosition() && steps++ < 1000) {
        mover.MoveTowardsGoalPosition();
        body.Step();
    }
    EXPECT_LT(steps, 1000);
}

TEST_F(Navigation, GroundWanderingFollowsAPathAndFallsBackWhenItCannotLeave) {
    BuildRoom();
    // Unlike free wandering, this mover plans its way on the baked surface, so the room has to go
    // through construction first.
    ConstructRoom();
    RecordingBody& body = MakeBody({5, 0.5f, 8});
    Quor::AI::GroundBasedWanderingMover mover;
    mover.Init({&body.GetGameObject(), &body, 3.0f, 3.0f, 6.0f});
    mover.GenerateNewGoalPosition();
    EXPECT_TRUE(mover.Mover().HasPathToTarget);
    EXPECT_LE(glm::distance(mover.TargetPosition(), glm::vec3(5, 0.5f, 8)), 3.0f + 1e-4f);
    int steps = 0;
    while (!mover.HasReachedGoalPosition() && steps++ < 2000) {
        mover.MoveTowardsGoalPosition();
        body.Step();
    }
    EXPECT_LT(steps, 2000);
    // The body is compared with the last waypoint and not with the target position, since the path
    // is what it follows. The 0.1 is the distance at which the mover reports Done.
    const glm::vec3 end = mover.Mover().PathWaypoints().back();
    EXPECT_LE(glm::distance(glm::vec2(body.BodyPosition().x, body.BodyPosition().z), glm::vec2(end.x, end.z)), 0.1f);

    // A goal in a pit's cell falls back to where the enemy stood, although
    // the surface beside the pit is within the path's reach.
    RecordingBody& near = MakeBody({2, 0.5f, 7});
    Quor::AI::GroundBasedWanderingMover blocked;
    blocked.Init({&near.GetGameObject(), &near, 3.0f, 3.0f, 6.0f});
    // The scripted x of 1.55 rounds to 2, so the goal falls in cell (2, 5). This makes sure that
    // the authored room really has a blocking piece there; otherwise the fallback would not be put
    // to the test.
    ASSERT_TRUE(Blocking(*mode->level, 2, 5));
    Engine::Random::Script({-0.15, -2.0 / 3});  // (-0.45, -2) from the start: (1.55, 5), the pit's cell
    blocked.GenerateNewGoalPosition();
    EXPECT_EQ(blocked.TargetPosition(), glm::vec3(2, 0.5f, 7));
    // The fallback is a goal with a path like any other, so the mover does not end up stranded.
    EXPECT_TRUE(blocked.Mover().HasPathToTarget);

    // Just over the surface's edge beside the west wall (the surface is eroded
    // by the agent's radius): still held on it, so it paths and walks.
    float edge = 5.0f;
    while (Surface().IsOnSurface({edge - 0.01f, 0.5f, 8}, 1.0f)) edge -= 0.01f;
    // The loop above walks west in steps of 0.01 until the next one would leave the surface, so
    // edge is the last x still on it. The body is put 0.2 further out, and the next line confirms
    // that this is off the surface.
    RecordingBody& edged = MakeBody({edge - 0.2f, 0.5f, 8});
    ASSERT_FALSE(Surface().IsOnSurface(edged.BodyPosition(), 1.0f));
    Quor::AI::GroundBasedWanderingMover beside;
    beside.Init({&edged.GetGameObject(), &edged, 3.0f, 3.0f, 6.0f});
    beside.GenerateNewGoalPosition();
    EXPECT_TRUE(beside.Mover().HasPathToTarget);
    for (int step = 0; step < 20; ++step) {
        beside.MoveTowardsGoalPosition();
        edged.Step();
    }
    EXPECT_GT(edged.moves, 0);

    // Off the surface: no new path; it finishes what it had and reports Done
    // without moving.
    RecordingBody& lost = MakeBody({40, 0.5f, 40});
    Quor::AI::GroundBasedWanderingMover stranded;
    stranded.Init({&lost.GetGameObject(), &lost, 3.0f, 3.0f, 6.0f});
    stranded.GenerateNewGoalPosition();
    EXPECT_FALSE(stranded.Mover().HasPathToTarget);
    stranded.MoveTowardsGoalPosition();
    // This mover has not held a path before, so there is no corner to head for and its first step
    // reports Done.
    EXPECT_TRUE(stranded.HasReachedGoalPosition());
    EXPECT_EQ(lost.moves, 0);
}

TEST_F(Navigation, DestructionsWithinTheDelayCauseOneUpdate) {
    Quor::Levels::Level& level = BuildRoom();
    ConstructRoom();
    Engine::Nav::NavMeshSurface* surface = grid->Surface("StandardEnemy");
    // Destroy the pillar, then announce three destructions within 0.5 s.
    Engine::Destroy(level.GetPiecesAtPosition(5, 16).front()->GetGameObject());
    // The announcement is what starts the rebuild. Taking this one as time 0, the others follow at
    // 0.2 s and 0.4 s, both inside the 0.5 s delay.
    Quor::GameplayEvents::LevelPieceDestroyed();
    Frames(4, 0.05);
    Quor::GameplayEvents::LevelPieceDestroyed();
    Frames(4, 0.05);
    Quor::GameplayEvents::LevelPieceDestroyed();
    EXPECT_TRUE(grid->IsRebuilding());
    EXPECT_EQ(grid->UpdateCount(), 0);
    // Until the update runs the old surface stays in use, so the destroyed pillar still blocks.
    EXPECT_FALSE(Surface().IsOnSurface({5.5f, 0.5f, 16.5f}, 1.0f));
    Frames(3, 0.05);  // past 0.5 s after the first
    // The time is now 0.55 s. If each destruction restarted the delay, the one at 0.4 s would have
    // pushed the update to 0.9 s and the count would still be 0.
    EXPECT_EQ(grid->UpdateCount(), 1);
    Frames(3, 0.05);
    EXPECT_FALSE(grid->IsRebuilding());
    EXPECT_EQ(grid->UpdateCount(), 1);
    // The same surfaces, updated: the pillar's cells are walkable now.
    EXPECT_EQ(grid->Surface("StandardEnemy"), surface);
    EXPECT_TRUE(Surface().IsOnSurface({5.5f, 0.5f, 16.5f}, 1.0f));
    // A destruction after the rebuild starts another.
    Quor::GameplayEvents::LevelPieceDestroyed();
    Frames(12, 0.05);
    EXPECT_EQ(grid->UpdateCount(), 2);
}

TEST_F(Navigation, ARebuildStoppedByDeactivationDoesNotBlockTheNext) {
    BuildRoom();
    ConstructRoom();
    Quor::GameplayEvents::LevelPieceDestroyed();
    // The grid is switched off during the delay, and the 0.6 s that follow would be enough for the
    // update if the delay went on running.
    gridObject->SetActive(false);
    Frames(12, 0.05);
    EXPECT_EQ(grid->UpdateCount(), 0);
    gridObject->SetActive(true);
    // The rebuilding state has to be cleared by the interruption. If it stayed set, the next
    // destruction would be taken as part of a rebuild that is no longer running.
    EXPECT_FALSE(grid->IsRebuilding());
    Quor::GameplayEvents::LevelPieceDestroyed();
    Frames(12, 0.05);
    EXPECT_EQ(grid->UpdateCount(), 1);
}

TEST_F(Navigation, AgentTypesMustBeNamedOnceAndCoverTheTypeKeys) {
    Quor::Levels::Level& level = BuildRoom();
    // BigEnemy is missing from this list. Looking up a name that is present still works, and the
    // gap is reported when a bake needs a surface for each type key.
    Engine::Nav::SetAgentTypes({{"StandardEnemy", 0}, {"Other", 1}});
    auto& partial = Engine::GameObject::Create("Partial").AddComponent<NavigationGrid>();
    EXPECT_EQ(partial.AgentTypeId("StandardEnemy"), 0);
    EXPECT_THROW(partial.Bake(level), Engine::ProgrammingError);
    Engine::Nav::SetAgentTypes({{"StandardEnemy", 0}, {"StandardEnemy", 1}});
    Engine::GameObject& holder = Engine::GameObject::Create("Twice");
    // The holder is inactive while the component is added, so the check for repeated names waits
    // for SetActive(true) and the exception comes from the call that the test watches.
    holder.SetActive(false);
    auto& twice = holder.AddComponent<NavigationGrid>();
    EXPECT_THROW(holder.SetActive(true), Engine::ProgrammingError);
    (void)twice;
}

TEST_F(Navigation, ABakeReplacesTheSurfacesOfTheRoomBefore) {
    Quor::Levels::Level& level = BuildRoom();
    grid->Bake(level);
    Engine::Nav::NavMeshSurface* first = grid->Surface("StandardEnemy");
    grid->Bake(level);
    // A frame passes before the components are counted, to let the removal of the earlier surfaces
    // take effect.
    Frames(1);
    EXPECT_NE(grid->Surface("StandardEnemy"), first);
    std::vector<Engine::Nav::NavMeshSurface*> surfaces;
    level.RootObject()->GetComponents(surfaces);
    // One surface per agent type, StandardEnemy and BigEnemy. If the second bake had added to the
    // first, there would be four.
    EXPECT_EQ(surfaces.size(), 2u);
}

}  // namespace
}  // namespace NavTesting
