// Baking and querying a surface from triangles made in code.

#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using namespace Engine::Nav;

const AgentType kAgent{"Walker", 3, 0.4f, 1.8f, 0.3f, 45.0f};

// A flat quad at height y from (x0, z0) to (x1, z1), facing up.
void AddQuad(NavGeometry& g, float x0, float z0, float x1, float z1, float y, int area) {
    g.AddTriangle({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, area);
    g.AddTriangle({x0, y, z0}, {x1, y, z1}, {x1, y, z0}, area);
}

TEST(NavMeshBake, OnlyWalkableAreasBecomeSurfaceAndCarvedBoxesCutIt) {
    NavGeometry g;
    AddQuad(g, 0, 0, 10, 10, 0, kWalkableArea);
    AddQuad(g, 20, 0, 30, 10, 0, kNotWalkableArea);
    // A pit below the floor level, marked not walkable: carved out of the floor above it.
    g.carved.push_back({{4, -0.5f, 4}, {6, 0.0f, 6}});
    const NavMesh mesh = NavMesh::Bake(g, kAgent);
    EXPECT_EQ(mesh.AgentTypeId(), 3);
    EXPECT_GT(mesh.PolygonCount(), 0);
    EXPECT_TRUE(mesh.IsOnSurface({2, 0.5f, 2}, 1.0f));
    EXPECT_FALSE(mesh.IsOnSurface({25, 0.5f, 5}, 1.0f));
    EXPECT_FALSE(mesh.IsOnSurface({5, 0.5f, 5}, 1.0f));
    // The agent keeps its radius from the edges.
    EXPECT_FALSE(mesh.IsOnSurface({0.2f, 0.5f, 5}, 1.0f));
    EXPECT_FALSE(mesh.IsOnSurface({3.8f, 0.5f, 5}, 1.0f));
}

TEST(NavMeshBake, EmptyOrMismatchedGeometryGivesAnEmptySurfaceThatAnswersNothing) {
    NavGeometry bad;
    bad.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    bad.indices = {0, 1, 2};  // no area for the triangle
    for (const NavGeometry& g : {NavGeometry{}, bad}) {
        const NavMesh mesh = NavMesh::Bake(g, kAgent);
        EXPECT_EQ(mesh.PolygonCount(), 0);
        EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 5.0f));
        NavPath path;
        EXPECT_EQ(mesh.CalculatePath({0, 0, 0}, {1, 0, 1}, path), PathStatus::Invalid);
    }
}

TEST(NavMeshBake, SteepTrianglesAreNotWalkable) {
    NavGeometry g;
    // A 60-degree ramp beside a flat floor.
    g.AddTriangle({0, 0, 0}, {0, 0, 4}, {4, 6.93f, 4}, kWalkableArea);
    g.AddTriangle({0, 0, 0}, {4, 6.93f, 4}, {4, 6.93f, 0}, kWalkableArea);
    AddQuad(g, -6, 0, -1, 4, 0, kWalkableArea);
    const NavMesh mesh = NavMesh::Bake(g, kAgent);
    EXPECT_TRUE(mesh.IsOnSurface({-3, 0.2f, 2}, 1.0f));
    EXPECT_FALSE(mesh.IsOnSurface({2, 3.5f, 2}, 1.0f));
}

TEST(NavMeshQueries, SamplingFindsTheNearestPointWithinTheDistanceAndAreaMask) {
    NavGeometry g;
    AddQuad(g, 0, 0, 10, 10, 0, kWalkableArea);
    AddQuad(g, 20, 0, 30, 10, 0, 2);
    const NavMesh mesh = NavMesh::Bake(g, kAgent);
    const auto near = mesh.SamplePosition({5, 1, 5}, 1.5f);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->x, 5, 1e-3);
    EXPECT_NEAR(near->z, 5, 1e-3);
    EXPECT_LT(near->y, 0.2f);
    EXPECT_FALSE(mesh.SamplePosition({5, 3, 5}, 1.5f));
    EXPECT_FALSE(mesh.SamplePosition({5, 1, 5}, -1.0f));
    // Area 2 is walkable but only selected by its own bit.
    EXPECT_TRUE(mesh.SamplePosition({25, 0.5f, 5}, 1.0f));
    EXPECT_TRUE(mesh.SamplePosition({25, 0.5f, 5}, 1.0f, 1u << 2));
    EXPECT_FALSE(mesh.SamplePosition({25, 0.5f, 5}, 1.0f, 1u << kWalkableArea));
    EXPECT_FALSE(mesh.IsOnSurface({25, 0.5f, 5}, 1.0f, 1u << kWalkableArea));
}

TEST(NavMeshQueries, PathsAroundAWallAreCompleteToAnIslandPartialAndOffTheSurfaceInvalid) {
    NavGeometry g;
    AddQuad(g, 0, 0, 10, 10, 0, kWalkableArea);
    AddQuad(g, 14, 0, 18, 4, 0, kWalkableArea);  // an island
    g.carved.push_back({{4, -1, 0}, {6, 2, 8}});  // a wall from the near edge to z = 8
    const NavMesh mesh = NavMesh::Bake(g, kAgent);
    NavPath path;
    ASSERT_EQ(mesh.CalculatePath({1, 0, 2}, {9, 0, 2}, path), PathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    float longest = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        longest = std::max(longest, path.corners[i].z);
        EXPECT_LT(glm::distance(path.corners[i], path.corners[i - 1]), 12.0f);
    }
    EXPECT_GT(longest, 8.0f);  // it goes round the wall's end
    EXPECT_NEAR(path.corners.back().x, 9, 0.05);

    EXPECT_EQ(mesh.CalculatePath({1, 0, 2}, {16, 0, 2}, path), PathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(path.corners.back().x, 10.1f);

    EXPECT_EQ(mesh.CalculatePath({40, 0, 40}, {9, 0, 2}, path), PathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
    // A second query on the same path object starts clean.
    EXPECT_EQ(mesh.CalculatePath({1, 0, 2}, {2, 0, 2}, path), PathStatus::Complete);
    EXPECT_EQ(path.corners.size(), 2u);
}

}  // namespace
