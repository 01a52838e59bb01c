#include "room_map.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <queue>
#include <set>
#include <utility>

namespace QuorApp::Autoplay {
namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
// How finely a straight run is sampled, as a share of a cell.
constexpr float kRunSampleShare = 0.1f;
// A run may graze walls by this share of the body's radius: the body slides
// along them, and the planned way keeps to cell centres anyway.
constexpr float kWallGrazeShare = 0.6f;

constexpr std::array<glm::ivec2, 8> kNeighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

}  // namespace

RoomMap::RoomMap(glm::ivec2 cellCount, float cellSize, glm::vec3 cellOrigin)
    : size(glm::max(cellCount, glm::ivec2(0))),
      tileSize(cellSize > 0.0f ? cellSize : 1.0f),
      origin(cellOrigin),
      cells(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), CellKind::Free) {}

void RoomMap::Mark(glm::ivec2 cell, CellKind kind) {
    if (!Inside(cell)) return;
    CellKind& slot = cells[static_cast<std::size_t>(Index(cell))];
    // Blocked wins over harmful: a body never stands in a wall, whatever else is there.
    if (slot == CellKind::Blocked || slot == kind) return;
    if (slot == CellKind::Harmful) --harmfulCells;
    slot = kind;
    if (kind == CellKind::Harmful) ++harmfulCells;
}

CellKind RoomMap::At(glm::ivec2 cell) const {
    return Inside(cell) ? cells[static_cast<std::size_t>(Index(cell))] : CellKind::Blocked;
}

glm::ivec2 RoomMap::CellOf(glm::vec3 point) const {
    return {static_cast<int>(std::floor((point.x - origin.x) / tileSize + 0.5f)),
            static_cast<int>(std::floor((point.z - origin.z) / tileSize + 0.5f))};
}

glm::vec3 RoomMap::CentreOf(glm::ivec2 cell) const {
    return {origin.x + static_cast<float>(cell.x) * tileSize, origin.y, origin.z + static_cast<float>(cell.y) * tileSize};
}

bool RoomMap::TouchesHarm(glm::vec3 point, float radius) const {
    if (harmfulCells == 0) return false;
    for (float dx : {-radius, 0.0f, radius})
        for (float dz : {-radius, 0.0f, radius})
            if (At(CellOf(point + glm::vec3(dx, 0.0f, dz))) == CellKind::Harmful) return true;
    return false;
}

bool RoomMap::RunIsClear(glm::vec3 from, glm::vec3 to, float radius) const {
    return RunMisses(from, to, radius, true);
}

bool RoomMap::RunAvoidsHarm(glm::vec3 from, glm::vec3 to, float radius) const {
    return harmfulCells == 0 || RunMisses(from, to, radius, false);
}

bool RoomMap::RunMisses(glm::vec3 from, glm::vec3 to, float radius, bool walls) const {
    const glm::vec3 run{to.x - from.x, 0.0f, to.z - from.z};
    const float length = glm::length(run);
    const glm::vec3 side = length > 1e-4f ? glm::vec3(-run.z, 0.0f, run.x) / length : glm::vec3(0.0f);
    // Harm the body touches already is what it leaves: the run is judged by the rest.
    std::set<std::pair<int, int>> leaving;
    for (float dx : {-radius, 0.0f, radius})
        for (float dz : {-radius, 0.0f, radius}) {
            const glm::ivec2 cell = CellOf(from + glm::vec3(dx, 0.0f, dz));
            if (At(cell) == CellKind::Harmful) leaving.insert({cell.x, cell.y});
        }
    const float step = tileSize * kRunSampleShare;
    const int samples = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int i = 0; i <= samples; ++i) {
        const glm::vec3 at = from + run * (static_cast<float>(i) / static_cast<float>(samples));
        if (walls)
            for (float share : {-kWallGrazeShare, 0.0f, kWallGrazeShare})
                if (At(CellOf(at + side * (radius * share))) == CellKind::Blocked) return false;
        if (harmfulCells == 0) continue;
        for (float dx : {-radius, 0.0f, radius})
            for (float dz : {-radius, 0.0f, radius}) {
                const glm::ivec2 cell = CellOf(at + glm::vec3(dx, 0.0f, dz));
                if (At(cell) == CellKind::Harmful && !leaving.contains({cell.x, cell.y})) return false;
            }
    }
    return true;
}

std::vector<glm::ivec2> RoomMap::PathCells(glm::vec3 from, glm::vec3 to) const {
    const glm::ivec2 start = CellOf(from);
    const glm::ivec2 goal = CellOf(to);
    if (!Inside(start) || !Inside(goal)) return {};
    const std::size_t count = cells.size();
    std::vector<int> cost(count, std::numeric_limits<int>::max());
    std::vector<int> cameFrom(count, -1);
    using Entry = std::pair<int, int>;  // cost so far, cell index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const int startIndex = Index(start);
    const int goalIndex = Index(goal);
    cost[static_cast<std::size_t>(startIndex)] = 0;
    open.push({0, startIndex});
    // The start cell may be walled or harmful (the body stands at its edge): leaving it is free.
    auto enterable = [&](glm::ivec2 cell) {
        return Inside(cell) && (At(cell) != CellKind::Blocked || Index(cell) == goalIndex);
    };
    while (!open.empty()) {
        const auto [sofar, index] = open.top();
        open.pop();
        if (sofar != cost[static_cast<std::size_t>(index)]) continue;
        if (index == goalIndex) break;
        const glm::ivec2 cell{index % size.x, index / size.x};
        for (const glm::ivec2& offset : kNeighbours) {
            const glm::ivec2 next = cell + offset;
            if (!enterable(next)) continue;
            const bool diagonal = offset.x != 0 && offset.y != 0;
            // No cutting a corner: both cells beside a diagonal step must be open and harmless.
            if (diagonal && (At({cell.x + offset.x, cell.y}) != CellKind::Free ||
                             At({cell.x, cell.y + offset.y}) != CellKind::Free))
                continue;
            int step = diagonal ? kDiagonalCost : kStraightCost;
            if (At(next) == CellKind::Harmful) step += kHarmfulCost * kStraightCost;
            const int nextIndex = Index(next);
            const int total = sofar + step;
            if (total >= cost[static_cast<std::size_t>(nextIndex)]) continue;
            cost[static_cast<std::size_t>(nextIndex)] = total;
            cameFrom[static_cast<std::size_t>(nextIndex)] = index;
            open.push({total, nextIndex});
        }
    }
    if (cost[static_cast<std::size_t>(goalIndex)] == std::numeric_limits<int>::max()) return {};
    std::vector<glm::ivec2> path;
    for (int index = goalIndex; index != -1; index = cameFrom[static_cast<std::size_t>(index)])
        path.push_back({index % size.x, index / size.x});
    std::reverse(path.begin(), path.end());
    return path;
}

glm::vec3 RoomMap::NextWaypoint(glm::vec3 from, glm::vec3 to, float radius) const {
    if (RunIsClear(from, to, radius)) return to;
    const std::vector<glm::ivec2> path = PathCells(from, to);
    if (path.size() < 2) return to;
    for (std::size_t i = path.size() - 1; i >= 1; --i) {
        const glm::vec3 centre = CentreOf(path[i]);
        if (RunIsClear(from, centre, radius)) return centre;
    }
    // No cell ahead is reached clear: when the next is harmless, that is from
    // off the centre, so back to the centre of the cell the body stands in
    // first (unless that is a wall's: cells can be wider than what stands on
    // them), from where it is. A harmful next cell is crossed as planned.
    const glm::vec3 here = CentreOf(path[0]);
    if (At(path[0]) == CellKind::Free && At(path[1]) == CellKind::Free &&
        glm::length(glm::vec3(here.x - from.x, 0.0f, here.z - from.z)) > tileSize * kRunSampleShare)
        return here;
    return CentreOf(path[1]);
}

glm::vec3 RoomMap::NearestSafePoint(glm::vec3 from, float radius) const {
    const glm::ivec2 start = CellOf(from);
    if (!Inside(start)) return from;
    std::vector<bool> seen(cells.size(), false);
    std::deque<glm::ivec2> queue{start};
    seen[static_cast<std::size_t>(Index(start))] = true;
    while (!queue.empty()) {
        const glm::ivec2 cell = queue.front();
        queue.pop_front();
        if (At(cell) == CellKind::Free && !TouchesHarm(CentreOf(cell), radius)) return CentreOf(cell);
        for (const glm::ivec2& offset : kNeighbours) {
            const glm::ivec2 next = cell + offset;
            if (!Inside(next) || seen[static_cast<std::size_t>(Index(next))] || At(next) == CellKind::Blocked) continue;
            seen[static_cast<std::size_t>(Index(next))] = true;
            queue.push_back(next);
        }
    }
    return from;
}

}  // namespace QuorApp::Autoplay
