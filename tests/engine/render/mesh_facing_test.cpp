// Which meshes may skip their back faces: closed and wound one way round.

#include "engine/render/mesh.h"
#include "engine/render/mesh_facing.h"
#include "engine/render/primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using Engine::Mesh;
using Engine::MeshFacing;
using Engine::PrimitiveType;

struct FacingCase {
    const char* name;
    PrimitiveType type;
    MeshFacing facing;
};

class PrimitiveFacing : public ::testing::TestWithParam<FacingCase> {};

// The closed shapes are found closed, seams and poles notwithstanding, and
// they do not share one winding: the cube's corners run clockwise seen from
// outside, the round shapes' counter-clockwise. The plane is open.
TEST_P(PrimitiveFacing, ClosedShapesAreFoundWithTheirWinding) {
    const FacingCase c = GetParam();
    EXPECT_EQ(Engine::FacingOf(*Engine::PrimitiveMesh(c.type), 0), c.facing);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveFacing,
                         ::testing::Values(FacingCase{"Cube", PrimitiveType::Cube, MeshFacing::ClockwiseOutside},
                                           FacingCase{"Sphere", PrimitiveType::Sphere, MeshFacing::CounterClockwiseOutside},
                                           FacingCase{"Capsule", PrimitiveType::Capsule, MeshFacing::CounterClockwiseOutside},
                                           FacingCase{"Cylinder", PrimitiveType::Cylinder, MeshFacing::CounterClockwiseOutside},
                                           FacingCase{"Plane", PrimitiveType::Plane, MeshFacing::BothWays}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cube's indices changed one way at a time.
Mesh CubeWith(void (*change)(std::vector<std::uint32_t>&)) {
    Mesh mesh = *Engine::PrimitiveMesh(PrimitiveType::Cube);
    std::vector<std::uint32_t> indices = mesh.GetIndices(0);
    change(indices);
    mesh.SetIndices(std::move(indices), 0);
    return mesh;
}

TEST(MeshFacing, TurnedInsideOutWindsTheOtherWayAndAnyHoleOrFlippedTriangleDrawsBothWays) {
    const Mesh inverted = CubeWith([](std::vector<std::uint32_t>& i) {
        for (std::size_t t = 0; t < i.size(); t += 3) std::swap(i[t + 1], i[t + 2]);
    });
    EXPECT_EQ(Engine::FacingOf(inverted, 0), MeshFacing::CounterClockwiseOutside);
    const Mesh oneFlipped = CubeWith([](std::vector<std::uint32_t>& i) { std::swap(i[1], i[2]); });
    EXPECT_EQ(Engine::FacingOf(oneFlipped, 0), MeshFacing::BothWays);
    const Mesh holed = CubeWith([](std::vector<std::uint32_t>& i) { i.resize(i.size() - 3); });
    EXPECT_EQ(Engine::FacingOf(holed, 0), MeshFacing::BothWays);
    // A face twice over: an edge walked twice the same way.
    const Mesh doubled = CubeWith([](std::vector<std::uint32_t>& i) { i.insert(i.end(), i.begin(), i.begin() + 3); });
    EXPECT_EQ(Engine::FacingOf(doubled, 0), MeshFacing::BothWays);
    Mesh empty;
    empty.SetSubMeshCount(1);
    EXPECT_EQ(Engine::FacingOf(empty, 0), MeshFacing::BothWays);
    EXPECT_THROW(Engine::FacingOf(empty, 1), std::out_of_range);
}

}  // namespace
