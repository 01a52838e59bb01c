/*
 * Bakes triangles into a Detour navigation mesh and answers position and path queries on it. Bake
 * runs the Recast stages in a fixed order, each feeding the next: voxel heightfield, compact
 * heightfield, contours, polygons, then Detour data. When a stage fails, the result has no Detour
 * objects, and the queries treat it as an empty surface. Queries turn the area mask into a filter
 * and snap positions to the nearest polygon through FindNearestPoly; the reach stored at bake time
 * decides how far a path's ends may lie from the surface.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::Nav {

// Vertices are not shared between triangles: the second one added gets indices 3, 4 and 5. Area t
// belongs to indices 3t to 3t + 2, so the arrays must grow together.
void NavGeometry::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, int area) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
    areas.push_back(area);
}

namespace {

// Voxels of half the agent's radius (within these limits): fine enough for an
// agent to pass a gap one tile wide, coarse enough to bake a room in a few ms.
constexpr float kMinCellSize = 0.1f;
constexpr float kMaxCellSize = 0.3f;
constexpr float kCellHeight = 0.1f;
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 128;

// Recast area 0 is "no surface"; game area a is Recast area a + 1, and a
// polygon's flags carry bit a so area masks filter directly.
unsigned char RecastArea(int area) {
    // Area 0 becomes 1 and area 30 becomes 31; ids out of range become no surface instead of
    // wrapping in the cast.
    if (area == kNotWalkableArea || area < 0 || area > kMaxArea) return RC_NULL_AREA;
    return static_cast<unsigned char>(area + 1);
}

// Owns the intermediate Recast objects so that each early return in Bake frees them. Stages not
// reached stay null, which the free functions accept.
struct RecastBuild {
    rcHeightfield* heightfield = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    ~RecastBuild() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
    }
};

}  // namespace

// The query refers to the mesh, so it is freed first.
struct NavMesh::Detail {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    glm::vec3 reach{0.5f, 1.0f, 0.5f};  // half extents of the start and goal search
    ~Detail() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavMesh::NavMesh() : detail(std::make_unique<Detail>()) {}
// Defaulted here, where Detail is complete, because unique_ptr must be able to delete it. A
// moved-from mesh has a null detail, hence the tests for it in the queries.
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

NavMesh NavMesh::Bake(const NavGeometry& geometry, const AgentType& agent) {
    NavMesh result;
    result.agentTypeId = agent.id;
    result.detail->reach = {std::max(agent.radius, 0.5f), std::max(agent.height, 1.0f), std::max(agent.radius, 0.5f)};
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    if (vertexCount == 0 || triangleCount == 0 || geometry.areas.size() < static_cast<std::size_t>(triangleCount))
        return result;

    rcContext context(false);
    rcConfig config{};
    // A radius of 0.5 gives cells of 0.25; a radius of 0.1 is held at the minimum of 0.1 and a
    // radius of 1 at the maximum of 0.3.
    config.cs = std::clamp(agent.radius * 0.5f, kMinCellSize, kMaxCellSize);
    config.ch = kCellHeight;
    config.walkableSlopeAngle = agent.slopeDegrees;
    // Height and radius round up and climb rounds down, so rounding errs towards refusing a spot:
    // a height of 1.85 needs 19 cells, a climb of 0.45 allows 4.
    config.walkableHeight = static_cast<int>(std::ceil(agent.height / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(agent.climb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(agent.radius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Counted in cells: isolated regions under 64 cells are dropped, which is 4 square units with
    // cells of 0.25.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;

    const float* vertices = &geometry.vertices[0].x;
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    // The bounds of a flat floor have no height, so they are padded: a floor at 0 with an agent of
    // height 2 gets a grid from -1 to 2.
    config.bmin[1] -= 1.0f;
    config.bmax[1] += agent.height;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount));
    for (int t = 0; t < triangleCount; ++t) areas[t] = RecastArea(geometry.areas[t]);
    // Steep triangles keep blocking but carry no surface.
    std::vector<unsigned char> steep(areas.size(), 1);
    // Entries start at 1 and the call zeroes those beyond the slope limit, so afterwards 1 means
    // walkable and 0 means too steep.
    rcClearUnwalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, geometry.indices.data(),
                               triangleCount, steep.data());
    for (std::size_t t = 0; t < areas.size(); ++t)
        if (!steep[t]) areas[t] = RC_NULL_AREA;

    RecastBuild build;
    build.heightfield = rcAllocHeightfield();
    if (!build.heightfield || !rcCreateHeightfield(&context, *build.heightfield, config.width, config.height,
                                                   config.bmin, config.bmax, config.cs, config.ch))
        return result;
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, geometry.indices.data(), areas.data(), triangleCount,
                              *build.heightfield, config.walkableClimb))
        return result;
    // This filter makes low obstacles within the climb of a walkable span walkable again. It runs
    // first so that it cannot bring back the ledges and low-headroom spans the next two remove.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *build.heightfield);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *build.heightfield);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *build.heightfield);

    build.compact = rcAllocCompactHeightfield();
    if (!build.compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                                     *build.heightfield, *build.compact))
        return result;
    // Carve before eroding, so agents keep their radius from carved edges too.
    for (const NavGeometry::Box& box : geometry.carved) {
        // The raised top also removes surface up to one step above the box: a top at 0 with a
        // climb of 0.4 clears up to 0.4. Carving comes after the span filters, so the low-obstacle
        // filter cannot undo it.
        glm::vec3 top = box.max + glm::vec3(0.0f, agent.climb, 0.0f);
        rcMarkBoxArea(&context, &box.min.x, &top.x, RC_NULL_AREA, *build.compact);
    }
    // Takes the agent's radius off the edges, so its centre may stand anywhere on what remains:
    // radius 0.5 with cells of 0.25 removes 2 cells.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *build.compact)) return result;
    // The monotone partition needs no distance field, which the watershed one would require first.
    if (!rcBuildRegionsMonotone(&context, *build.compact, 0, config.minRegionArea, config.mergeRegionArea))
        return result;
    build.contours = rcAllocContourSet();
    if (!build.contours || !rcBuildContours(&context, *build.compact, config.maxSimplificationError,
                                            config.maxEdgeLen, *build.contours))
        return result;
    build.polys = rcAllocPolyMesh();
    if (!build.polys || !rcBuildPolyMesh(&context, *build.contours, config.maxVertsPerPoly, *build.polys))
        return result;
    if (build.polys->npolys == 0) return result;

    for (int p = 0; p < build.polys->npolys; ++p) {
        const unsigned char area = build.polys->areas[p];
        // Recast leaves the flags to its caller, and the query filter rejects polygons that have
        // none. Game area 2 arrives as Recast area 3 and gets 1 << 2, which is 4.
        build.polys->flags[p] = area == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << (area - 1));
    }

    dtNavMeshCreateParams params{};
    params.verts = build.polys->verts;
    params.vertCount = build.polys->nverts;
    params.polys = build.polys->polys;
    params.polyAreas = build.polys->areas;
    params.polyFlags = build.polys->flags;
    params.polyCount = build.polys->npolys;
    params.nvp = build.polys->nvp;
    // No height detail: rooms are flat, and Detour triangulates the polygons itself.
    params.walkableHeight = agent.height;
    params.walkableRadius = agent.radius;
    params.walkableClimb = agent.climb;
    // Polygon vertices are cell counts from this minimum corner, so the bounds, cs and ch must be
    // those of the bake.
    rcVcopy(params.bmin, build.polys->bmin);
    rcVcopy(params.bmax, build.polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return result;
    dtNavMesh* mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA gives the mesh ownership of data only once init succeeds. On failure data
    // is freed here; further down, freeing the mesh frees it too.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return result;
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // The node pool holds 2048 nodes; a search that runs out settles for the best polygon it
    // found, and the path counts as partial.
    if (!query || dtStatusFailed(query->init(mesh, 2048))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return result;
    }
    // Set together at the very end, so a non-null query implies a mesh, and the queries need to
    // test only the query.
    result.detail->mesh = mesh;
    result.detail->query = query;
    return result;
}

int NavMesh::PolygonCount() const {
    if (!detail || !detail->mesh) return 0;
    int count = 0;
    const dtNavMesh& mesh = *detail->mesh;
    // Unused tile slots have no header and are skipped.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

namespace {

dtQueryFilter FilterFor(std::uint32_t areaMask) {
    dtQueryFilter filter;
    // A polygon passes when it shares at least one flag with the mask: a mask of 5 admits areas 0
    // and 2.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFFu));
    filter.setExcludeFlags(0);
    return filter;
}

// The polygon nearest to a position within half extents of it.
struct NearestPoly {
    dtPolyRef ref = 0;
    glm::vec3 point{0.0f};  // the nearest point on it
    bool over = false;      // the position's x and z lie inside it
};

// Detour reports success with a zero ref when no polygon is found, so both the status and the ref
// are checked.
std::optional<NearestPoly> FindNearestPoly(const dtNavMeshQuery& query, glm::vec3 position, glm::vec3 halfExtents,
                                           const dtQueryFilter& filter) {
    NearestPoly found;
    if (dtStatusFailed(query.findNearestPoly(&position.x, &halfExtents.x, &filter, &found.ref, &found.point.x,
                                             &found.over)) ||
        !found.ref)
        return std::nullopt;
    return found;
}

}  // namespace

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 position, float maxDistance,
                                                 std::uint32_t areaMask) const {
    // The negated comparison refuses NaN along with negative distances.
    if (!detail || !detail->query || !(maxDistance >= 0.0f)) return std::nullopt;
    const std::optional<NearestPoly> nearest =
        FindNearestPoly(*detail->query, position, glm::vec3(maxDistance), FilterFor(areaMask));
    // The search box is a cube whose corners lie beyond maxDistance: with 1, a point 0.8 off in
    // both x and y is 1.13 away and refused.
    if (!nearest || glm::distance(nearest->point, position) > maxDistance) return std::nullopt;
    return nearest->point;
}

bool NavMesh::IsOnSurface(glm::vec3 position, float verticalReach, std::uint32_t areaMask) const {
    if (!detail || !detail->query) return false;
    const glm::vec3 extents(0.05f, std::max(verticalReach, 0.0f), 0.05f);
    const std::optional<NearestPoly> nearest = FindNearestPoly(*detail->query, position, extents, FilterFor(areaMask));
    return nearest && nearest->over;
}

std::optional<glm::vec3> NavMesh::AgentPosition(glm::vec3 position, float verticalReach,
                                                std::uint32_t areaMask) const {
    if (!detail || !detail->query) return std::nullopt;
    const glm::vec3 extents(detail->reach.x, std::max(verticalReach, 0.0f), detail->reach.z);
    const std::optional<NearestPoly> nearest = FindNearestPoly(*detail->query, position, extents, FilterFor(areaMask));
    if (!nearest) return std::nullopt;
    // The box query may return polygons a little beyond it (its bounds are
    // quantised): hold the agent only within its radius on the ground.
    const glm::vec2 aside(nearest->point.x - position.x, nearest->point.z - position.z);
    // Narrows the square search area to a circle: with a reach of 0.5, a point 0.4 off in both x
    // and z is 0.57 away and refused.
    if (glm::length(aside) > detail->reach.x) return std::nullopt;
    return nearest->point;
}

PathStatus NavMesh::CalculatePath(glm::vec3 start, glm::vec3 goal, NavPath& path, std::uint32_t areaMask) const {
    // Clearing sets the status to Invalid, which the early returns below hand back.
    path.Clear();
    if (!detail || !detail->query) return path.status;
    const dtNavMeshQuery& query = *detail->query;
    const dtQueryFilter filter = FilterFor(areaMask);
    const std::optional<NearestPoly> from = FindNearestPoly(query, start, detail->reach, filter);
    const std::optional<NearestPoly> to = from ? FindNearestPoly(query, goal, detail->reach, filter) : std::nullopt;
    if (!to) return path.status;
    const dtPolyRef startRef = from->ref, goalRef = to->ref;
    const glm::vec3 startPoint = from->point, goalPoint = to->point;

    std::array<dtPolyRef, kMaxPathPolys> polys{};
    int polyCount = 0;
    const dtStatus found =
        query.findPath(startRef, goalRef, &startPoint.x, &goalPoint.x, &filter, polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return path.status;
    // A corridor too long for the buffer loses its far end, so its last polygon is not the goal's
    // and it counts as partial, like one that cannot get there.
    const bool partial = polys[polyCount - 1] != goalRef || dtStatusDetail(found, DT_PARTIAL_RESULT);
    glm::vec3 endPoint = goalPoint;
    // The goal lies outside a corridor that stops short, so the path aims for the point of the
    // last polygon closest to it.
    if (polys[polyCount - 1] != goalRef) query.closestPointOnPoly(polys[polyCount - 1], &goalPoint.x, &endPoint.x, nullptr);

    std::array<glm::vec3, kMaxCorners> corners{};
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&startPoint.x, &endPoint.x, polys.data(), polyCount, &corners[0].x,
                                              nullptr, nullptr, &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return path.status;
    path.corners.assign(corners.begin(), corners.begin() + cornerCount);
    path.status = partial ? PathStatus::Partial : PathStatus::Complete;
    return path.status;
}

}  // namespace Engine::Nav
