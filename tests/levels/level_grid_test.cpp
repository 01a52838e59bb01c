// Grid conversions and the built room's piece index.

#include "levels/level.h"
#include "levels/level_grid_utility.h"
#include "levels/ignore_for_mesh_combiner.h"

#include "engine/object/programming_error.h"
#include "engine/content/instantiate.h"
#include "levels_fixture.h"

#include <gtest/gtest.h>

namespace {

using Quor::Levels::Level;
using Quor::Levels::LevelAsset;
using Quor::Levels::LevelGridUtility;
using Quor::Levels::LevelPiece;
using Quor::Levels::PieceInstance;

// 2.5 separates this from rounding to even, which would give 2. 0.49999997 separates it from
// adding a half and taking the floor: in float that sum rounds up to 1.
TEST(LevelGridUtility, RoundsHalvesAwayFromZero) {
    struct Case {
        float value;
        int rounded;
    };
    for (const Case& c : {Case{2.5f, 3}, Case{-2.5f, -3}, Case{0.49999997f, 0}, Case{1.5f, 2}, Case{-0.5f, -1}})
        EXPECT_EQ(LevelGridUtility::RoundToInt(c.value), c.rounded) << c.value;
}

TEST(LevelGridUtility, ConvertsCellsAndPiecesBothWays) {
    const glm::vec3 root(3, 7, -2);
    // Five units from the root in tiles of 2 is 2.5 cells, which rounds to 3; the same distance
    // the other way gives -3. Subtracting the root first is what keeps the two symmetrical.
    EXPECT_EQ(LevelGridUtility::GridFromReal(root + glm::vec3(2.5f * 2, 0, 0), 2.0f, root), glm::ivec2(3, 0));
    EXPECT_EQ(LevelGridUtility::GridFromReal(root - glm::vec3(2.5f * 2, 0, 0), 2.0f, root), glm::ivec2(-3, 0));
    EXPECT_EQ(LevelGridUtility::RealFromGrid({1, 2}, 2.0f, root), glm::vec3(5, 0, 2));  // height never from the grid
    // The position is the middle of the piece's cells: x = 4 + (2 - 1) / 2 = 4.5 and z = 5 + (3 -
    // 1) / 2 = 6. The way back needs the same piece size to find the lowest cell again.
    const glm::vec3 centre = LevelGridUtility::PiecePositionFromGrid({4, 5}, {2, 3}, 1.0f, glm::vec3(0));
    EXPECT_EQ(centre, glm::vec3(4.5f, 0, 6));
    EXPECT_EQ(LevelGridUtility::GridFromPiecePosition(centre, {2, 3}, 1.0f, glm::vec3(0)), glm::ivec2(4, 5));
}

TEST(LevelGridUtility, RefusesATileSizeOrPieceSizeItCannotUse) {
    // True only for this error type with this exact text. A call that doesn't throw gives false,
    // and an exception of another type leaves the helper and fails the test.
    auto tileSizeError = [](auto call) {
        try {
            call();
        } catch (const Engine::ProgrammingError& error) {
            return std::string(error.what()) == "Tile size must be greater than zero (Parameter 'tileSize')";
        }
        return false;
    };
    // NaN is in the list because every ordered comparison with it is false, so a plain test for
    // "zero or less" would let it through.
    for (float bad : {0.0f, -1.0f, std::nanf("")}) {
        EXPECT_TRUE(tileSizeError([&] { LevelGridUtility::GridFromReal({}, bad, {}); })) << bad;
        EXPECT_TRUE(tileSizeError([&] { LevelGridUtility::RealFromGrid({}, bad, {}); })) << bad;
        EXPECT_TRUE(tileSizeError([&] { LevelGridUtility::GridFromPiecePosition({}, {1, 1}, bad, {}); })) << bad;
        EXPECT_TRUE(tileSizeError([&] { LevelGridUtility::PiecePositionFromGrid({}, {1, 1}, bad, {}); })) << bad;
    }
    // One bad axis is enough, whether zero or negative. The tile size is a valid 1, so the error
    // can only be about the piece.
    for (glm::ivec2 bad : {glm::ivec2(0, 1), glm::ivec2(1, -2)}) {
        for (int which = 0; which < 2; ++which) {
            try {
                if (which == 0) LevelGridUtility::GridFromPiecePosition({}, bad, 1.0f, {});
                else LevelGridUtility::PiecePositionFromGrid({}, bad, 1.0f, {});
                ADD_FAILURE() << "no error for a piece of " << bad.x << " x " << bad.y;
            } catch (const Engine::ProgrammingError& error) {
                EXPECT_STREQ(error.what(), "Piece dimensions must be greater than zero (Parameter 'pieceSize')");
            }
        }
    }
}

// Fills the index of a level by hand, without a builder, so the lookups are tested apart from the
// building.
class LevelIndex : public LevelsTesting::LevelsFixture {
protected:
    // Copies a piece template and registers it at cell.
    LevelPiece& Place(Level& level, const std::string& name, glm::ivec2 cell) {
        // The copy is not moved to its cell. The lookups still find it there, since the index goes
        // by the recorded cell and not by the transform.
        Engine::GameObject& copy = Engine::Instantiate(*Piece(name));
        LevelPiece* piece = copy.GetComponent<LevelPiece>();
        const std::pair<PieceInstance, LevelPiece*> pair{PieceInstance{Piece(name), cell, nullptr}, piece};
        // The span covers one local pair that is gone when this method returns.
        level.AddPieces(std::span(&pair, 1));
        return *piece;
    }
};

// Pins the defaults of an asset on which nothing was set, because levels that leave out a field
// depend on them.
TEST_F(LevelIndex, ANewAssetIsElevenByTwentyTwoCellsOfOne) {
    auto asset = std::make_shared<LevelAsset>();
    Level level(asset);
    EXPECT_EQ(level.TileDimensions(), glm::ivec2(11, 22));
    EXPECT_EQ(level.WorldDimensions(), glm::vec2(11, 22));
    EXPECT_EQ(asset->Floor().FloorTilingMode(), Quor::Levels::LevelFloor::TilingMode::GridAligned);
    EXPECT_TRUE(asset->Pieces().empty());
    // Cells are centred on whole numbers, so the room begins half a tile before cell 0 and runs
    // from -0.5 to 10.5 in x. No root is set, so it lies around the world's origin.
    const auto bounds = level.WorldBounds();
    EXPECT_EQ(glm::vec4(bounds.x, bounds.y, bounds.width, bounds.height), glm::vec4(-0.5f, -0.5f, 11, 22));
    EXPECT_THROW(Level(nullptr), Engine::ProgrammingError);
}

TEST_F(LevelIndex, APieceCoversEveryCellOfItsSizeAndOverlapsKeepPlacementOrder) {
    WritePiece("block", 2, 3);
    WritePiece("marker", 1, 1, false, R"(, {"type": "IgnoreForMeshCombiner"})");
    Level level(CodeLevel());
    LevelPiece& block = Place(level, "block", {4, 5});
    LevelPiece& marker = Place(level, "marker", {5, 7});
    // The block covers x 4 to 5 and y 5 to 7. At (5, 7) the marker lies there too, and the single
    // lookup returns the block because it was placed first.
    for (int x = 4; x <= 5; ++x)
        for (int y = 5; y <= 7; ++y) EXPECT_EQ(level.GetPieceAtPosition(x, y), &block) << x << "," << y;
    // One cell past the block on each axis, to catch a range that runs one too far.
    EXPECT_EQ(level.GetPieceAtPosition(6, 7), nullptr);
    EXPECT_EQ(level.GetPieceAtPosition(4, 8), nullptr);
    ASSERT_EQ(level.GetPiecesAtPosition(5, 7).size(), 2u);
    EXPECT_EQ(level.GetPiecesAtPosition(5, 7)[1], &marker);
    EXPECT_TRUE(level.GetPiecesAtPosition(9, 9).empty());
    EXPECT_EQ(level.GetPieces().size(), 2u);
    // Typed lookups find the component beside the piece.
    auto* tag = marker.GetComponent<Quor::Levels::IgnoreForMeshCombiner>();
    EXPECT_EQ(level.GetPieces<Quor::Levels::IgnoreForMeshCombiner>(), std::vector{tag});
    // The typed lookup goes on past the block, which lacks the component, to the marker. At (4, 5)
    // only the block is found, so the answer is none.
    EXPECT_EQ(level.GetPieceAtPosition<Quor::Levels::IgnoreForMeshCombiner>(5, 7), tag);
    EXPECT_EQ(level.GetPieceAtPosition<Quor::Levels::IgnoreForMeshCombiner>(4, 5), nullptr);
}

// A destroyed piece keeps its slot in the index, and the plain and the typed lookups deal with
// that in different ways.
TEST_F(LevelIndex, ADestroyedPieceReadsAsNoneAndTypedLookupsSkipIt) {
    WritePiece("marker", 1, 1, false, R"(, {"type": "IgnoreForMeshCombiner"})");
    Level level(CodeLevel());
    LevelPiece& first = Place(level, "marker", {2, 2});
    LevelPiece& second = Place(level, "marker", {2, 2});
    Engine::Destroy(first.GetGameObject());
    Frames(1);
    // The second marker in this cell is alive, but the plain lookup looks only at the first one
    // placed, and that now reads as none.
    EXPECT_EQ(level.GetPieceAtPosition(2, 2), nullptr);
    EXPECT_EQ(level.GetPieces<LevelPiece>(), std::vector{&second});
    EXPECT_EQ(level.GetPiece<LevelPiece>(), &second);
    EXPECT_EQ(level.GetPiecesAtPosition<LevelPiece>(2, 2), std::vector{&second});
}

// The root is off the origin on all three axes and the tiles are 2 units, so a conversion that
// forgets the offset or the scale gives a wrong number.
TEST_F(LevelIndex, ConvertsAndClampsAroundItsRoot) {
    Level level(CodeLevel({11, 22}, 2.0f));
    Engine::GameObject& root = Engine::GameObject::Create("Root");
    root.GetTransform().SetPosition({10, 3, 20});
    level.SetRootObject(&root);
    EXPECT_EQ(level.GridPosFromWorldPos({10 + 2.5f * 2, 0, 20}), glm::ivec2(3, 0));
    EXPECT_EQ(level.GridPosFromWorldPos({10 - 2.5f * 2, 0, 20}), glm::ivec2(-3, 0));
    // Unclamped this would be (-3, 40), as (100 - 20) / 2 = 40; the last valid cell in y is 21.
    EXPECT_EQ(level.ClampedGridPosFromWorldPos({10 - 2.5f * 2, 0, 100}), glm::ivec2(0, 21));
    EXPECT_EQ(level.WorldPosFromGridPos({1, 1}), glm::vec3(12, 0, 22));  // y 0 though the root is raised
    // Clamped to the edge of the room and not to the centre of the nearest cell: x stops at 10 - 1
    // = 9, half a tile before cell 0, and z at 20 + 44 - 1 = 63.
    EXPECT_EQ(level.ClampedWorldPosFromGridPos({-4, 30}), glm::vec3(9, 0, 20 + 44 - 1));
    glm::vec3 point(100, 5, -100);
    level.ClampWorldPosToBounds(point);
    // Only x and z are held to the bounds, at 31 and 19; the height of 5 stays as it was given.
    EXPECT_EQ(point, glm::vec3(10 + 22 - 1, 5, 19));
    glm::ivec2 cell(-1, 22);
    // One step outside on each axis: 22 is the number of rows, so the last valid row is 21.
    level.ClampGridPosToBounds(cell);
    EXPECT_EQ(cell, glm::ivec2(0, 21));
    Engine::Destroy(root);
    Frames(1);
    // The level can outlive its root object. It then reports none and measures from the world's
    // origin, so the conversions still have a position to start from.
    EXPECT_EQ(level.RootObject(), nullptr);
    EXPECT_EQ(level.RootPosition(), glm::vec3(0));
}

}  // namespace
