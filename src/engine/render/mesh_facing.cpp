/*
 * Decides whether a sub-mesh is a closed surface with one consistent winding, and which way round
 * that winding goes. Vertices are first welded into shared points, so that seams don't look like
 * open edges. The triangles' directed edges are then matched against their reverses while a signed
 * volume is summed. An unmatched or repeated edge, or a zero volume, gives BothWays.
 */
#include "engine/render/mesh_facing.h"

#include "engine/render/mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

// Each vertex's point: vertices closer than a hundred-thousandth of the
// mesh's size share one (a seam's two ends differ by rounding).
std::vector<std::uint32_t> WeldedPoints(const std::vector<glm::vec3>& vertices) {
    float extent = 0.0f;
    for (const glm::vec3& v : vertices) extent = std::max({extent, std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    // The cell scales with the largest absolute coordinate: 0.5 gives 0.000005. The 0.001 floor
    // keeps it above zero for a mesh whose vertices all lie at the origin, since the coordinates
    // are divided by it.
    const float cell = std::max(extent, 1e-3f) * 1e-5f;
    struct Key {
        long long x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<long long>()(k.x * 73856093LL ^ k.y * 19349663LL ^ k.z * 83492791LL);
        }
    };
    std::unordered_map<Key, std::uint32_t, KeyHash> ids;
    std::vector<std::uint32_t> points(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Key key{std::llround(vertices[i].x / cell), std::llround(vertices[i].y / cell),
                      std::llround(vertices[i].z / cell)};
        // A new key gets the next number, a known one keeps its first, so ids run from 0 without
        // gaps.
        points[i] = ids.try_emplace(key, static_cast<std::uint32_t>(ids.size())).first->second;
    }
    return points;
}

}  // namespace

MeshFacing FacingOf(const Mesh& mesh, int subMesh) {
    const std::vector<std::uint32_t>& indices = mesh.GetIndices(subMesh);
    const std::vector<glm::vec3>& vertices = mesh.Vertices();
    if (indices.empty()) return MeshFacing::BothWays;
    const std::vector<std::uint32_t> points = WeldedPoints(vertices);
    // Closed and wound one way: every edge walked once each way round.
    std::unordered_map<std::uint64_t, int> edges;
    // Direction matters: 1 to 2 and 2 to 1 give different keys, with the start in the high 32
    // bits.
    const auto edge = [](std::uint32_t from, std::uint32_t to) { return std::uint64_t{from} << 32 | to; };
    double volume = 0.0;  // six times the enclosed volume, signed by the winding
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = points[indices[t]], b = points[indices[t + 1]], c = points[indices[t + 2]];
        if (a == b || b == c || c == a) continue;
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
            if (++edges[edge(from, to)] > 1) return MeshFacing::BothWays;
        const glm::vec3 &pa = vertices[indices[t]], &pb = vertices[indices[t + 1]], &pc = vertices[indices[t + 2]];
        volume += static_cast<double>(glm::dot(pa, glm::cross(pb, pc)));
    }
    if (edges.empty()) return MeshFacing::BothWays;
    // Swaps the key's halves to look up the same edge walked backwards; a missing one is a border
    // of an open surface.
    for (const auto& [key, count] : edges)
        if (!edges.contains(edge(static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32))))
            return MeshFacing::BothWays;
    // Without a sign there is no telling inside from outside.
    if (volume == 0.0) return MeshFacing::BothWays;
    return volume > 0.0 ? MeshFacing::CounterClockwiseOutside : MeshFacing::ClockwiseOutside;
}

}  // namespace Engine
