// The bot's room map: walks planned around harmful cells (hazards, saws,
// traps), through them only when no way round exists, and the checks the
// kiting uses to keep the hero out of them.

#include "room_map.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using QuorApp::Autoplay::CellKind;
using QuorApp::Autoplay::RoomMap;

constexpr float kRadius = 0.35f;

// A map drawn as rows (row 0 first, x along a row): '#' blocked, 'H' harmful, '.' free.
RoomMap Draw(const std::vector<std::string>& rows, float tileSize = 1.0f, glm::vec3 origin = glm::vec3(0.0f)) {
    RoomMap map({static_cast<int>(rows.front().size()), static_cast<int>(rows.size())}, tileSize, origin);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            if (rows[y][x] == '#') map.Mark({x, y}, CellKind::Blocked);
            if (rows[y][x] == 'H') map.Mark({x, y}, CellKind::Harmful);
        }
    return map;
}

struct Walk {
    bool arrived = false;
    bool touchedHarm = false;
    int steps = 0;
};

// Walks a point toward goal as the bot does: a short step toward the next waypoint each frame.
Walk WalkAcross(const RoomMap& map, glm::vec3 from, glm::vec3 goal) {
    Walk walk;
    glm::vec3 at = from;
    for (; walk.steps < 2000; ++walk.steps) {
        if (glm::length(goal - at) < 0.1f) {
            walk.arrived = true;
            break;
        }
        const glm::vec3 next = map.NextWaypoint(at, goal, kRadius);
        const glm::vec3 run = next - at;
        const float length = glm::length(run);
        if (length < 1e-4f) break;
        at += run / length * std::min(0.05f, length);
        if (map.TouchesHarm(at, kRadius) && !map.TouchesHarm(from, kRadius)) walk.touchedHarm = true;
    }
    return walk;
}

TEST(RoomMap, WalksGoAroundHarmWhereverAWayRoundExists) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        glm::vec3 from;
        glm::vec3 goal;
        float tileSize = 1.0f;
    };
    const std::vector<Case> cases = {
        {"a hazard square in the straight line",
         {"#######", "#.....#", "#.....#", "#..H..#", "#.....#", "#.....#", "#######"}, {3, 0, 1}, {3, 0, 5}},
        {"a saw's run across the room with a gap at one end",
         {"#######", "#.....#", "#.....#", "#HHHH.#", "#.....#", "#.....#", "#######"}, {1, 0, 1}, {1, 0, 5}},
        {"two traps by the wall and a hazard mid-room, cells of two units",
         {"########", "#HH....#", "#......#", "#...H..#", "#......#", "########"}, {10, 0, 8}, {6, 0, 2}, 2.0f},
        {"a diagonal past a harmful corner",
         {"######", "#....#", "#.H..#", "#..H.#", "#....#", "######"}, {1, 0, 1}, {4, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoomMap map = Draw(c.rows, c.tileSize);
        ASSERT_TRUE(map.HasHarmfulCells());
        // The straight line would touch harm: the plan must be what keeps the hero out.
        EXPECT_FALSE(map.RunAvoidsHarm(c.from, c.goal, kRadius));
        for (const glm::ivec2& cell : map.PathCells(c.from, c.goal)) EXPECT_NE(map.At(cell), CellKind::Harmful);
        const Walk walk = WalkAcross(map, c.from, c.goal);
        EXPECT_TRUE(walk.arrived) << "after " << walk.steps << " steps";
        EXPECT_FALSE(walk.touchedHarm);
    }
}

TEST(RoomMap, HarmThatClosesTheWayIsCrossedAndWallsNeverAre) {
    // Harm from wall to wall: the way goes through it rather than nowhere.
    const RoomMap harmful = Draw({"#####", "#...#", "#HHH#", "#...#", "#####"});
    const std::vector<glm::ivec2> through = harmful.PathCells({2, 0, 1}, {2, 0, 3});
    ASSERT_FALSE(through.empty());
    EXPECT_EQ(through.back(), glm::ivec2(2, 3));
    EXPECT_TRUE(WalkAcross(harmful, {2, 0, 1}, {2, 0, 3}).arrived);

    // A wall from side to side: no way, and the waypoint is the goal itself.
    const RoomMap walled = Draw({"#####", "#...#", "#####", "#...#", "#####"});
    EXPECT_TRUE(walled.PathCells({2, 0, 1}, {2, 0, 3}).empty());
    EXPECT_EQ(walled.NextWaypoint({2, 0, 1}, {2, 0, 3}, kRadius), glm::vec3(2, 0, 3));
    // A goal outside the room has no way either.
    EXPECT_TRUE(walled.PathCells({2, 0, 1}, {20, 0, 1}).empty());

    // A goal on a blocked cell (an exit set in the wall) is still reached.
    RoomMap exitInWall = Draw({"##.##", "#...#", "#.H.#", "#...#", "#####"});
    exitInWall.Mark({2, 0}, CellKind::Blocked);
    const std::vector<glm::ivec2> toExit = exitInWall.PathCells({2, 0, 3}, {2, 0, 0});
    ASSERT_FALSE(toExit.empty());
    for (std::size_t i = 1; i + 1 < toExit.size(); ++i) EXPECT_EQ(exitInWall.At(toExit[i]), CellKind::Free);
}

TEST(RoomMap, ABodyTouchesHarmByItsRadiusAndLeavesHarmItStandsIn) {
    const RoomMap map = Draw({".....", ".....", "..H..", ".....", "....."}, 2.0f, {10, 0, 10});
    const glm::vec3 hazard = map.CentreOf({2, 2});
    EXPECT_EQ(hazard, glm::vec3(14, 0, 14));
    EXPECT_EQ(map.CellOf(hazard + glm::vec3(0.9f, 0, -0.9f)), glm::ivec2(2, 2));
    EXPECT_TRUE(map.TouchesHarm(hazard, kRadius));
    // A cell's width off: clear; nearer by more than the radius' slack: touching.
    EXPECT_FALSE(map.TouchesHarm(hazard + glm::vec3(2, 0, 0), kRadius));
    EXPECT_TRUE(map.TouchesHarm(hazard + glm::vec3(1.4f, 0, 0), 0.48f));
    EXPECT_FALSE(map.TouchesHarm(hazard + glm::vec3(1.4f, 0, 0), 0.3f));
    // Running out of the hazard one stands in is clear; running on through another is not.
    EXPECT_TRUE(map.RunAvoidsHarm(hazard, hazard + glm::vec3(0, 0, 4), kRadius));
    EXPECT_FALSE(map.RunAvoidsHarm(hazard + glm::vec3(-4, 0, 0), hazard + glm::vec3(4, 0, 0), kRadius));
    // Standing in it: the nearest safe point is a neighbouring centre, whose body is clear.
    const glm::vec3 safe = map.NearestSafePoint(hazard + glm::vec3(0.3f, 0, 0), kRadius);
    EXPECT_FLOAT_EQ(glm::length(safe - hazard), 2.0f);
    EXPECT_FALSE(map.TouchesHarm(safe, kRadius));
    // Outside the room: no safe cell to find, the point itself comes back.
    EXPECT_EQ(map.NearestSafePoint({-50, 0, -50}, kRadius), glm::vec3(-50, 0, -50));
}

TEST(RoomMap, MarkingKeepsWallsAndCountsHarmOnce) {
    RoomMap map({3, 3}, 1.0f, glm::vec3(0.0f));
    EXPECT_FALSE(map.HasHarmfulCells());
    map.Mark({1, 1}, CellKind::Harmful);
    map.Mark({1, 1}, CellKind::Harmful);
    EXPECT_TRUE(map.HasHarmfulCells());
    map.Mark({1, 1}, CellKind::Free);
    EXPECT_FALSE(map.HasHarmfulCells());
    map.Mark({0, 0}, CellKind::Blocked);
    map.Mark({0, 0}, CellKind::Harmful);
    EXPECT_EQ(map.At({0, 0}), CellKind::Blocked);
    EXPECT_FALSE(map.HasHarmfulCells());
    map.Mark({7, 7}, CellKind::Harmful);
    EXPECT_FALSE(map.HasHarmfulCells());
    EXPECT_EQ(map.At({-1, 0}), CellKind::Blocked);
    // An empty map answers without harm or a way.
    const RoomMap empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_FALSE(empty.TouchesHarm({0, 0, 0}, kRadius));
    EXPECT_TRUE(empty.PathCells({0, 0, 0}, {1, 0, 1}).empty());
}

}  // namespace
