#pragma once
// RoomMap: the bot's picture of a room as a player sees it: a grid of cells,
// each free floor, blocked (a wall, a crate, a pit) or harmful (a hazard
// area, a saw's run, a trap's drop zone). It plans walks that go around
// harmful cells when a way round exists and through them only when not, and
// tells whether a point or a straight run of the hero would touch one.
// Pure geometry: filled from the level by room_map_from_level.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace QuorApp::Autoplay {

enum class CellKind : std::uint8_t { Free, Blocked, Harmful };

class RoomMap {
public:
    RoomMap() = default;
    // size cells of tileSize world units; the centre of cell (0, 0) lies at origin.
    RoomMap(glm::ivec2 size, float tileSize, glm::vec3 origin);

    void Mark(glm::ivec2 cell, CellKind kind);
    // Outside the room reads as blocked.
    CellKind At(glm::ivec2 cell) const;
    bool HasHarmfulCells() const { return harmfulCells > 0; }
    bool Empty() const { return size.x <= 0 || size.y <= 0; }

    glm::ivec2 CellOf(glm::vec3 point) const;
    glm::vec3 CentreOf(glm::ivec2 cell) const;

    // A body of this radius standing at point overlaps a harmful cell.
    bool TouchesHarm(glm::vec3 point, float radius) const;
    // A body of this radius running straight from one point to the other
    // meets no harmful and no blocked cell.
    bool RunIsClear(glm::vec3 from, glm::vec3 to, float radius) const;
    // The same run meets no harmful cell (walls not asked).
    bool RunAvoidsHarm(glm::vec3 from, glm::vec3 to, float radius) const;

    // The cells from the one holding from to the one holding to, both
    // included: the cheapest way, where a harmful cell costs as many steps as
    // kHarmfulCost and blocked cells are never entered (the start and goal
    // cells excepted: the hero may stand against a wall, the goal be on one).
    // Empty when no way exists.
    std::vector<glm::ivec2> PathCells(glm::vec3 from, glm::vec3 to) const;
    // Where to steer next on the way from from to to: the furthest cell centre
    // of the planned way that a straight run of the body reaches clear, the
    // goal itself once it is so reached. to itself when no way exists.
    glm::vec3 NextWaypoint(glm::vec3 from, glm::vec3 to, float radius) const;
    // The centre of the nearest free cell whose body does not touch harm,
    // reached through the fewest cells; from itself when none.
    glm::vec3 NearestSafePoint(glm::vec3 from, float radius) const;

    static constexpr int kHarmfulCost = 40;

private:
    bool RunMisses(glm::vec3 from, glm::vec3 to, float radius, bool walls) const;
    bool Inside(glm::ivec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }
    int Index(glm::ivec2 cell) const { return cell.y * size.x + cell.x; }

    glm::ivec2 size{0, 0};
    float tileSize = 1.0f;
    glm::vec3 origin{0.0f};
    std::vector<CellKind> cells;
    int harmfulCells = 0;
};

}  // namespace QuorApp::Autoplay
