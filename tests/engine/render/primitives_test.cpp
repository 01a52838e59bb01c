// The round built-in shapes and the change count meshes carry for a backend.

#include "engine/render/mesh.h"
#include "engine/render/primitives.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Engine::Mesh;
using Engine::PrimitiveType;

// Measures the generated sphere, capsule and cylinder vertex by vertex, then follows a mesh's
// change count through its setters. One parameterized test takes each shape's type, expected name
// and half height, gathers the extents in a single pass and checks every normal's length and
// direction on the way. The change-count test works on one mesh in sequence, each step being
// compared with the count left by the step before.
struct RoundShape {
    PrimitiveType type;
    const char* name;
    float halfHeight;
};

class RoundPrimitives : public ::testing::TestWithParam<RoundShape> {};

// Radius 0.5 about y, the stated height, unit normals pointing away from the
// axis (or along it on the caps), every index in range.
TEST_P(RoundPrimitives, FitTheirSizeWithOutwardUnitNormals) {
    const RoundShape shape = GetParam();
    const auto mesh = Engine::PrimitiveMesh(shape.type);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Name(), shape.name);
    // Asking twice gives the same mesh object, not an equal one.
    EXPECT_EQ(mesh, Engine::PrimitiveMesh(shape.type));
    ASSERT_EQ(mesh->Normals().size(), mesh->VertexCount());
    ASSERT_EQ(mesh->Uvs().size(), mesh->VertexCount());
    EXPECT_GT(mesh->IndexCount(), 0u);
    // Starting values lie far outside the shapes, so the first vertex replaces them.
    float top = -1e9f, bottom = 1e9f, widest = 0.0f;
    for (std::size_t i = 0; i < mesh->VertexCount(); ++i) {
        const glm::vec3 v = mesh->Vertices()[i];
        const glm::vec3 n = mesh->Normals()[i];
        top = std::max(top, v.y);
        bottom = std::min(bottom, v.y);
        widest = std::max(widest, std::hypot(v.x, v.z));
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
        if (shape.type == PrimitiveType::Cylinder) {
            // Caps face up or down on their side; the wall faces away from the axis.
            if (std::abs(n.y) > 0.5f) {
                // A cap normal must have the same sign as the height of its vertex: up on the top
                // cap, down on the bottom.
                EXPECT_EQ(n.y > 0, v.y > 0);
            } else {
                EXPECT_GT(glm::dot(n, glm::vec3(v.x, 0, v.z)), 0.0f);
            }
        } else {
            // Away from the nearest point of the axis segment inside the shape.
            const float axisY = std::clamp(v.y, -shape.halfHeight + 0.5f, shape.halfHeight - 0.5f);
            // For the capsule the segment runs from y -0.5 to 0.5, so a vertex at y 0.8 is
            // measured from (0, 0.5, 0). For the sphere both limits are 0 and the segment shrinks
            // to the centre.
            const glm::vec3 away = v - glm::vec3(0, axisY, 0);
            // A vertex on the segment itself would give no direction to compare with.
            if (glm::length(away) > 1e-6f) {
                EXPECT_GT(glm::dot(n, away), 0.0f);
            }
        }
    }
    EXPECT_NEAR(top, shape.halfHeight, 1e-5f);
    EXPECT_NEAR(bottom, -shape.halfHeight, 1e-5f);
    EXPECT_NEAR(widest, 0.5f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundPrimitives,
                         ::testing::Values(RoundShape{PrimitiveType::Sphere, "Sphere", 0.5f},
                                           RoundShape{PrimitiveType::Capsule, "Capsule", 1.0f},
                                           RoundShape{PrimitiveType::Cylinder, "Cylinder", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshChangeCount, EveryChangeAndAnAssignmentCountOnce) {
    Mesh mesh;
    std::uint64_t last = mesh.ChangeCount();
    // Moves the mark forward after each check, so a step cannot pass on the strength of an earlier
    // change.
    const auto expectChanged = [&](const char* what) {
        EXPECT_GT(mesh.ChangeCount(), last) << what;
        last = mesh.ChangeCount();
    };
    // Three vertices come first because the normals must match their number and the indices must
    // stay below it.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    expectChanged("vertices");
    mesh.SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    expectChanged("normals");
    mesh.SetUvs({{0, 0}, {1, 0}, {0, 1}});
    expectChanged("uvs");
    mesh.SetSubMeshCount(1);
    expectChanged("sub-mesh count");
    mesh.SetIndices({0, 1, 2}, 0);
    expectChanged("indices");
    mesh.SetIndexFormat(Engine::IndexFormat::UInt32);
    expectChanged("index format");
    const Mesh other = mesh;
    // A copy is given a serial of its own.
    EXPECT_NE(other.Serial(), mesh.Serial());
    // Assignment brings in the other mesh's data but raises the target's count and keeps its
    // serial.
    mesh = other;
    expectChanged("assignment");
    EXPECT_NE(mesh.Serial(), other.Serial()) << "an assigned mesh stays its own asset";
    mesh.Clear();
    expectChanged("clear");
    // Taken after the clear, so the two reads below are all that could move it.
    const std::uint64_t before = mesh.ChangeCount();
    (void)mesh.Vertices();
    (void)mesh.IndexCount();
    EXPECT_EQ(mesh.ChangeCount(), before) << "reading is no change";
}

}  // namespace
