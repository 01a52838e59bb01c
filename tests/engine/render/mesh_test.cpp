// Meshes: validation of what is set, and merging placed sub-meshes.

#include "engine/render/mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Engine::CombineInstance;
using Engine::IndexFormat;
using Engine::Mesh;

// A quad of two sub-meshes (one triangle each) at height `y`.
std::shared_ptr<Mesh> TwoTriangleQuad(float y = 0.0f) {
    // Both triangles share the diagonal from corner 0 to corner 2 and wind so that they face +y,
    // as the normals say. Vertices are set first because normals and indices are checked against
    // their count.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, y, 0}, {1, y, 0}, {1, y, 1}, {0, y, 1}});
    mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    mesh->SetSubMeshCount(2);
    mesh->SetIndices({0, 2, 1}, 0);
    mesh->SetIndices({0, 3, 2}, 1);
    return mesh;
}

std::shared_ptr<Mesh> VertexCloud(std::size_t count) {
    auto mesh = std::make_shared<Mesh>();
    // The wide format must come before the vertices: a new mesh uses 16-bit indices and would
    // throw for a count above 65535.
    mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(std::vector<glm::vec3>(count));
    mesh->SetSubMeshCount(1);
    return mesh;
}

TEST(Mesh, RefusesIndicesItCannotDraw) {
    auto mesh = TwoTriangleQuad();
    // The quad has vertices 0 to 3 and sub-meshes 0 and 1, so index 4 and sub-mesh 2 are each one
    // past the end; two indices make no whole triangle.
    EXPECT_THROW(mesh->SetIndices({0, 1, 4}, 0), std::invalid_argument);
    EXPECT_THROW(mesh->SetIndices({0, 1}, 0), std::invalid_argument);
    EXPECT_THROW(mesh->SetIndices({0, 1, 2}, 2), std::out_of_range);
    EXPECT_THROW(mesh->GetIndices(-1), std::out_of_range);
    EXPECT_THROW(mesh->SetNormals({{0, 1, 0}}), std::invalid_argument);
    // The refused calls above left the old indices of sub-mesh 0 in place.
    EXPECT_EQ(mesh->GetIndices(0), (std::vector<std::uint32_t>{0, 2, 1}));
}

TEST(Mesh, SixteenBitIndicesAddressAtMost65535Vertices) {
    Mesh mesh;
    EXPECT_NO_THROW(mesh.SetVertices(std::vector<glm::vec3>(65535)));
    EXPECT_THROW(mesh.SetVertices(std::vector<glm::vec3>(65536)), std::length_error);
    mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetVertices(std::vector<glm::vec3>(65536));
    // Narrowing is refused while the mesh still holds 65536 vertices.
    EXPECT_THROW(mesh.SetIndexFormat(IndexFormat::UInt16), std::length_error);
}

TEST(MeshCombine, MergedSubMeshesHoldEveryVertexInWorldSpace) {
    auto quad = TwoTriangleQuad();
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), glm::vec3(10, 0, 0));
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
    const CombineInstance instances[] = {{quad, 0, moved}, {quad, 1, turned}};
    Mesh merged;
    merged.CombineMeshes(instances);
    ASSERT_EQ(merged.VertexCount(), 8u);  // every instance brings all of its mesh's vertices
    ASSERT_EQ(merged.SubMeshCount(), 1);
    // The second instance starts at vertex 4, so its {0, 3, 2} becomes {4, 7, 6}.
    EXPECT_EQ(merged.GetIndices(0), (std::vector<std::uint32_t>{0, 2, 1, 4, 7, 6}));
    // Corner 2 at (1, 0, 1) moved by 10 along x.
    EXPECT_EQ(merged.Vertices()[2], glm::vec3(11, 0, 1));
    // Vertex 6 is corner 2 of the second instance; a quarter turn about x takes (x, y, z) to (x,
    // -z, y), hence (1, -1, 0). The tolerance absorbs the rounding of the rotation matrix.
    EXPECT_NEAR(merged.Vertices()[6].y, -1.0f, 1e-6f);  // (1,0,1) turned about x
    EXPECT_NEAR(merged.Normals()[4].z, 1.0f, 1e-6f);   // up turned to +z
}

TEST(MeshCombine, KeptApartEachInstanceIsItsOwnSubMeshUntransformed) {
    auto quad = TwoTriangleQuad(2.0f);
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), glm::vec3(0, 5, 0));
    const CombineInstance instances[] = {{quad, 1, moved}, {quad, 0, moved}, {quad, 1, moved}};
    Mesh merged;
    // With both flags off, each instance becomes a sub-mesh in the order given and its matrix is
    // ignored.
    merged.CombineMeshes(instances, false, false);
    ASSERT_EQ(merged.SubMeshCount(), 3);
    EXPECT_EQ(merged.GetIndices(0), (std::vector<std::uint32_t>{0, 3, 2}));
    // Each instance adds four vertices even when the mesh repeats, so the offsets are 0, 4 and 8:
    // {0, 2, 1} turns into {4, 6, 5}.
    EXPECT_EQ(merged.GetIndices(1), (std::vector<std::uint32_t>{4, 6, 5}));
    EXPECT_EQ(merged.GetIndices(2), (std::vector<std::uint32_t>{8, 11, 10}));
    // Corner 1 of the third instance; had the matrix been applied, y would be 7.
    EXPECT_EQ(merged.Vertices()[9], glm::vec3(1, 2, 0));
    EXPECT_EQ(merged.IndexCount(), 9u);
}

TEST(MeshCombine, RefusesInstancesItCannotMerge) {
    auto quad = TwoTriangleQuad();
    Mesh merged;
    const CombineInstance missingSubMesh[] = {{quad, 2, glm::mat4(1.0f)}};
    EXPECT_THROW(merged.CombineMeshes(missingSubMesh), std::out_of_range);
    const CombineInstance noMesh[] = {{nullptr, 0, glm::mat4(1.0f)}};
    EXPECT_THROW(merged.CombineMeshes(noMesh), std::invalid_argument);
    // A 16-bit target refuses one vertex past its limit, a 32-bit one takes it.
    auto big = VertexCloud(65535);
    // Each cloud has one sub-mesh without indices, so sub-mesh 0 is valid and the vertex total
    // alone decides.
    auto one = VertexCloud(1);
    const CombineInstance tooMany[] = {{big, 0, glm::mat4(1.0f)}, {one, 0, glm::mat4(1.0f)}};
    EXPECT_THROW(merged.CombineMeshes(tooMany), std::length_error);
    merged.SetIndexFormat(IndexFormat::UInt32);
    merged.CombineMeshes(tooMany);
    EXPECT_EQ(merged.VertexCount(), 65536u);
}

TEST(Mesh, LiveCountFollowsCopiesAndReleases) {
    // Compared with a starting value, since other meshes may be alive in the process.
    const int before = Mesh::LiveCount();
    {
        auto quad = TwoTriangleQuad();
        Mesh copy(*quad);
        EXPECT_EQ(Mesh::LiveCount(), before + 2);
        EXPECT_EQ(copy.GetIndices(1), quad->GetIndices(1));
    }
    EXPECT_EQ(Mesh::LiveCount(), before);
}

}  // namespace
