// The level builder: the objects of a room, the floor, the static roots, the
// events and their order, and what it refuses.

#include "builder_fixture.h"

#include "engine/object/programming_error.h"
#include "engine/content/content.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/piece_configs.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Quor::Levels::Level;
using Quor::Levels::LevelAsset;
using Quor::Levels::LevelBuilder;
using Quor::Levels::LevelFloor;
using Quor::Levels::PieceInstance;
using LevelsTesting::ProbePiece;

// Compares each component with a tolerance, since values such as 2.4 come out of a division and
// have no exact float.
bool Near(glm::vec2 a, glm::vec2 b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); }
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); }

// Names in sibling order. The tests compare the whole list, so they check the order in which the
// builder adds the children as well as their names.
std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < object.GetTransform().ChildCount(); ++i)
        names.push_back(object.GetTransform().GetChild(i)->GetGameObject().Name());
    return names;
}

// Builds rooms from small templates that differ in what the builder looks at: whether the meshes
// may be combined, the size in cells, and whether there is a LevelPiece at all.
class LevelBuilding : public LevelsTesting::BuilderFixture {
protected:
    void SetUp() override {
        BuilderFixture::SetUp();
        WriteMeshAssets();
        // A fragment, not a document: it starts with a comma and is pasted behind the last field
        // of an object, whose closing brace is added after it.
        const std::string model = R"(, "children": [{"name": "Model", "components": [
            {"type": "MeshFilter", "sharedMesh": {"asset": "meshes/box"}},
            {"type": "MeshRenderer", "sharedMaterials": [{"asset": "materials/stone"}]}]}])";
        Write("templates/wall.json", R"({"name": "wall", "layer": 10, "components": [
            {"type": "LevelPiece", "shouldCombineMesh": true}, {"type": "BoxCollider", "center": [0, 0.5, 0]}])" + model + "}");
        // Two by two cells and no request for combining, so it gets no static root. Its ProbePiece
        // writes a journal of the calls it receives.
        Write("templates/pillar.json", R"({"name": "pillar", "components": [
            {"type": "LevelPiece", "size": [2, 2]}, {"type": "ProbePiece"}])" + model + "}");
        // Has a component but no LevelPiece, which is what the builder has to refuse.
        Write("templates/no_piece.json", R"({"name": "no_piece", "components": [{"type": "ProbePiece"}]})");
        Write("templates/env.json", R"({"name": "env")" + model + "}");
    }
    // Makes the asset in code, so the checks done while loading a file don't run on it.
    std::shared_ptr<LevelAsset> Room(glm::ivec2 size = {11, 22}, float tileSize = 1.0f) {
        return CodeLevel(size, tileSize);
    }
    // Without a config the piece gets a null record, as a grid piece does.
    void Add(LevelAsset& asset, const std::string& name, glm::ivec2 cell,
             std::shared_ptr<Quor::Levels::PieceConfig> config = nullptr) {
        asset.pieces.push_back(PieceInstance{Piece(name), cell, std::move(config)});
    }
    // Works only while a room stands, as it dereferences both the built level and its root.
    GameObject& Root() { return *Builder().BuiltLevel()->RootObject(); }
};

// Fixes the order of the root's children: the level's static root, the floor, the environment,
// then the pieces. The wall sits inside a root for its kind, while the pillar hangs directly under
// the room.
TEST_F(LevelBuilding, NamesAndHierarchyOfARoom) {
    auto asset = Room();
    asset->environmentPrefab = Piece("env");
    Add(*asset, "wall", {3, 4});
    Add(*asset, "pillar", {6, 7});
    Builder().BuildLevel(asset);
    GameObject& root = Root();
    EXPECT_EQ(root.Name(), "Root");
    EXPECT_EQ(root.GetTransform().Parent(), &Builder().GetTransform());
    EXPECT_EQ(ChildNames(root),
              (std::vector<std::string>{"StaticRoot(Level)", "Floor", "env(Clone)", "StaticRoot(wall)", "pillar(Clone)"}));
    // Index 3 relies on the list of names just checked.
    GameObject& wallRoot = root.GetTransform().GetChild(3)->GetGameObject();
    ASSERT_EQ(wallRoot.GetTransform().ChildCount(), 1u);
    GameObject& wall = wallRoot.GetTransform().GetChild(0)->GetGameObject();
    // The grid's y becomes the world's z, and a piece of one cell stands on the cell's own point.
    EXPECT_EQ(wall.GetTransform().Position(), glm::vec3(3, 0, 4));
    EXPECT_EQ(root.GetTransform().GetChild(4)->Position(), glm::vec3(6.5f, 0, 7.5f));  // centred on its four cells
    const Level& level = *Builder().BuiltLevel();
    EXPECT_EQ(level.FloorObject(), &root.GetTransform().GetChild(1)->GetGameObject());
    // The pillar was placed at (6, 7) and covers 6 to 7 by 7 to 8, so this asks for the corner
    // furthest from its lowest cell.
    EXPECT_EQ(level.GetPieceAtPosition(7, 8)->GetGameObject().Name(), "pillar(Clone)");
    EXPECT_EQ(level.GetPieceAtPosition(3, 4)->GridPosition(), glm::ivec2(3, 4));
}

// The flag for the environment moves the floor along with it: both leave the room's root and
// become children of the static root that gets merged.
TEST_F(LevelBuilding, CombinedEnvironmentAndFloorGoUnderTheLevelsStaticRoot) {
    auto asset = Room();
    asset->environmentPrefab = Piece("env");
    asset->shouldCombineEnvironmentMeshes = true;
    Builder().BuildLevel(asset);
    GameObject& staticRoot = Root().GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(ChildNames(staticRoot), (std::vector<std::string>{"Floor", "env(Clone)"}));
    EXPECT_EQ(ChildNames(Root()), (std::vector<std::string>{"StaticRoot(Level)"}));
}

// The room is 12 by 20 cells of 2 units, so 24 by 40 units. The scale of 2.4 and 4 is a tenth of
// that, and the centre lies at (12 - 1) / 2 * 2 = 11 and (20 - 1) / 2 * 2 = 19.
TEST_F(LevelBuilding, TheFloorCoversTheRoomAndTilesItsMaterialCopy) {
    struct Case {
        LevelFloor::TilingMode mode;
        glm::vec2 tile;
        glm::vec2 scale;
        glm::vec2 offset;
        bool warns;
    };
    // GridAligned counts the tile in cells: 12 / 5 = 2.4 and 20 / 5 = 4. MirelAligned counts it in
    // units: 24 / 5 = 4.8 and 40 / 5 = 8. The offset is 1 less the fraction, so 0.6 for 2.4 and 1
    // for 4. Stretch keeps the authored 3 by 3, and so does a tile with a zero side.
    const Case cases[] = {
        {LevelFloor::TilingMode::GridAligned, {5, 5}, {2.4f, 4}, {0.6f, 1.0f}, false},
        {LevelFloor::TilingMode::MirelAligned, {5, 5}, {4.8f, 8}, {0.2f, 1.0f}, false},
        {LevelFloor::TilingMode::Stretch, {5, 5}, {3, 3}, {0, 0}, false},
        {LevelFloor::TilingMode::GridAligned, {0, 5}, {3, 3}, {0, 0}, true},
    };
    auto stone = Engine::Content::LoadAsset<Engine::Material>("materials/stone");
    ASSERT_TRUE(stone);
    for (const Case& c : cases) {
        // A sink for each case, so that a warning from one can't count for another.
        Engine::Log::CaptureSink sink;
        auto asset = Room({12, 20}, 2.0f);
        asset->floor.floorMaterial = stone;
        asset->floor.tilingMode = c.mode;
        asset->floor.floorTileSize = c.tile;
        Builder().BuildLevel(asset);
        GameObject& floor = *Builder().BuiltLevel()->FloorObject();
        EXPECT_EQ(floor.GetTransform().LocalPosition(), glm::vec3(11, 0, 19));
        EXPECT_TRUE(Near(floor.GetTransform().LocalScale(), {2.4f, 1, 4}));
        auto material = floor.GetComponent<Engine::MeshRenderer>()->SharedMaterial();
        ASSERT_TRUE(material);
        // The floor must have its own copy, because the tiling is written into the material and
        // others may share the authored one.
        EXPECT_NE(material, stone);
        EXPECT_TRUE(Near(material->MainTextureScale(), c.scale)) << static_cast<int>(c.mode);
        EXPECT_TRUE(Near(material->MainTextureOffset(), c.offset)) << static_cast<int>(c.mode);
        // Compared with the flag and not just expected, so the three valid cases must also stay
        // silent.
        EXPECT_EQ(sink.Contains(Engine::Log::Level::Warning, "must be greater than zero; the floor is stretched"), c.warns);
        // A builder with a standing room refuses to build another, so each case has to clear its
        // own.
        Builder().DestroyLevel();
        Frames(1);
    }
    EXPECT_EQ(stone->MainTextureScale(), glm::vec2(3, 3));  // the authored one is never touched
}

// Without an authored material there is nothing to copy, and the floor holds the shared default
// itself.
TEST_F(LevelBuilding, WithoutAMaterialTheFloorKeepsTheDefaultAndADisabledFloorIsNone) {
    auto asset = Room();
    Builder().BuildLevel(asset);
    EXPECT_EQ(Builder().BuiltLevel()->FloorObject()->GetComponent<Engine::MeshRenderer>()->SharedMaterial(),
              Engine::Material::Default());
    Builder().DestroyLevel();
    auto disabled = Room();
    disabled->floor.isDisabled = true;
    Builder().BuildLevel(disabled);
    EXPECT_EQ(Builder().BuiltLevel()->FloorObject(), nullptr);
    // The level's pointer could be null while an object still stood in the room, so the hierarchy
    // is checked as well.
    EXPECT_EQ(Root().GetTransform().Find("Floor"), nullptr);
}

TEST_F(LevelBuilding, CombinablePiecesGoInRootsOfAtMost101) {
    auto asset = Room();
    // Fills the cells row by row, eleven to a row, all with the same combinable piece.
    for (int i = 0; i < 250; ++i) Add(*asset, "wall", {i % 11, i / 11});
    Builder().BuildLevel(asset);
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < Root().GetTransform().ChildCount(); ++i) {
        const Engine::Transform& child = *Root().GetTransform().GetChild(i);
        if (child.GetGameObject().Name() == "StaticRoot(wall)") counts.push_back(child.ChildCount());
    }
    // 101 + 101 + 48 = 250: a root is filled before the next one is opened, and only the last is
    // partly full.
    EXPECT_EQ(counts, (std::vector<std::size_t>{101, 101, 48}));
    // The roots are there right after BuildLevel, but their meshes are merged a frame later.
    Frames(1);
    ASSERT_EQ(Builder().CombinedMeshes().size(), 4u);  // three wall roots, then the level's static root
    // The box has 8 vertices, so the last root gives 48 * 8 = 384 and a full one 101 * 8 = 808.
    // The merged meshes are thus listed in the reverse of the order the roots were made in.
    EXPECT_EQ(Builder().CombinedMeshes()[0]->VertexCount(), 48u * 8u);  // the newest root merges first
    EXPECT_EQ(Builder().CombinedMeshes()[1]->VertexCount(), 101u * 8u);
}

// Checks the order a piece can rely on: its record first, then the populated call within
// BuildLevel, then the constructed call one frame later.
TEST_F(LevelBuilding, PiecesGetTheirRecordThenHearBothEventsOneFrameApart) {
    auto text = std::make_shared<Quor::LevelPieces::WorldTextData>();
    auto asset = Room();
    Add(*asset, "pillar", {0, 0}, text);
    Add(*asset, "pillar", {4, 0});
    std::vector<std::string> seen;
    bool mergedWhenConstructed = false;
    Engine::Subscription populated = LevelBuilder::PopulatedLevel.Subscribe([&](const std::shared_ptr<Level>& level) {
        seen.push_back("populated " + std::to_string(level->GetPieces().size()));
    });
    Engine::Subscription constructed = LevelBuilder::ConstructedLevel.Subscribe([&](const std::shared_ptr<Level>&) {
        seen.push_back("constructed");
        // Evaluated inside the handler, because a check after the frame couldn't tell whether the
        // merge came before or after the event.
        mergedWhenConstructed = !Builder().CombinedMeshes().empty() &&
                                Root().GetTransform().GetChild(0)->GetGameObject().GetComponent<Engine::MeshFilter>();
    });
    Builder().BuildLevel(asset);
    // No frame has run yet, so the populated event belongs to the BuildLevel call itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"populated 2"}));
    // Both records are handed out before either piece hears the event, so a piece reacting to it
    // may count on its neighbours having theirs.
    EXPECT_EQ(ProbePiece::Journal(), (std::vector<std::string>{"pillar(Clone) config", "pillar(Clone) config",
                                                               "pillar(Clone) populated", "pillar(Clone) populated"}));
    auto pieces = Builder().BuiltLevel()->GetPieces<ProbePiece>();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->received, text);
    EXPECT_EQ(pieces[1]->received, nullptr);
    // The second piece has no record, yet it is told so once with a null. A received pointer that
    // is null doesn't by itself mean that the call was left out.
    EXPECT_EQ(pieces[1]->receivedCount, 1);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"populated 2", "constructed"}));
    EXPECT_TRUE(mergedWhenConstructed);
    // Four entries from before plus one constructed call for each of the two pieces.
    EXPECT_EQ(ProbePiece::Journal().size(), 6u);
    // Further frames must not announce the room again.
    Frames(3);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LevelBuilding, RefusesWhatItCannotBuild) {
    {
        Engine::Log::CaptureSink sink;
        // Called without an asset, the builder uses its own, and none is set: a warning and no
        // room. Passing null outright, as below, is a mistake of the caller and throws.
        Builder().BuildLevel();
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning,
                                  "No Level specified, set one in the Inspector before building the level"));
        EXPECT_EQ(Builder().BuiltLevel(), nullptr);
    }
    try {
        Builder().BuildLevel(nullptr);
        // Reached only if no exception was thrown.
        ADD_FAILURE() << "a none asset was accepted";
    } catch (const Engine::ProgrammingError& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'levelAsset')");
    }
    auto asset = Room();
    Add(*asset, "no_piece", {1, 1});
    Add(*asset, "wall", {2, 2});
    asset->pieces.push_back(PieceInstance{});  // no template: skipped without a word
    Engine::Log::CaptureSink sink;
    Builder().BuildLevel(asset);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Prefab missing required LevelPiece component. (templates/no_piece)"));
    // Exactly one warning, so the record without a template really was passed over in silence. The
    // count must stay ahead of the second build, which adds a warning of its own.
    EXPECT_EQ(sink.Count(Engine::Log::Level::Warning), 1u);
    EXPECT_EQ(Builder().BuiltLevel()->GetPieces().size(), 1u);
    EXPECT_TRUE(ProbePiece::Journal().empty());  // the refused template was never copied
    // The second build has to leave everything as it was, the built level as well as the asset the
    // builder reports.
    auto first = Builder().BuiltLevel();
    Builder().BuildLevel(Room());
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "The level has already been built"));
    EXPECT_EQ(Builder().BuiltLevel(), first);
    EXPECT_EQ(Builder().GetLevelAsset(), asset);
}

// The populated event is raised in the middle of BuildLevel, so a listener can pull the room down
// before the builder has finished with it. The merge planned for the next frame must then be
// dropped.
TEST_F(LevelBuilding, AListenerDestroyingTheRoomWhileItIsAnnouncedStopsTheMerge) {
    auto asset = Room();
    Add(*asset, "wall", {1, 1});
    int constructed = 0;
    Engine::Subscription populated =
        LevelBuilder::PopulatedLevel.Subscribe([&](const std::shared_ptr<Level>&) { Builder().DestroyLevel(); });
    Engine::Subscription done =
        LevelBuilder::ConstructedLevel.Subscribe([&](const std::shared_ptr<Level>&) { ++constructed; });
    Builder().BuildLevel(asset);
    // One frame is enough for the constructed event in a normal build; the second would catch one
    // that comes late.
    Frames(2);
    EXPECT_EQ(Builder().BuiltLevel(), nullptr);
    EXPECT_EQ(constructed, 0);
    EXPECT_TRUE(Builder().CombinedMeshes().empty());
}

// One case has a width of 0 and the other a tile size of 0. Both are made in code, so the
// builder's own check has to catch them.
TEST_F(LevelBuilding, ARoomMadeInCodeWithoutUsableCellsIsRefusedWithAnError) {
    for (auto [size, tile] : {std::pair{glm::ivec2(0, 5), 1.0f}, std::pair{glm::ivec2(5, 5), 0.0f}}) {
        Engine::Log::CaptureSink sink;
        Builder().BuildLevel(Room(size, tile));
        EXPECT_EQ(Builder().BuiltLevel(), nullptr);
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "has no usable cells"));
    }
    Builder().BuildLevel(Room());  // and the builder stays usable
    EXPECT_NE(Builder().BuiltLevel(), nullptr);
}

}  // namespace
