// A built room in the physics world, and what leaves with it.

#include "builder_fixture.h"

#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "levels/level.h"
#include "levels/level_asset.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Quor::Levels::Level;
using Quor::Levels::LevelAsset;
using Quor::Levels::PieceInstance;

// The templates below write this number as their "layer", so the two must change together. WallAt
// turns it into the mask 1 << 10, which keeps the ray from reporting anything on another layer.
constexpr int kWallLayer = 10;

// Writes wall, wide and arch templates to the content root, builds one room from them and probes
// it with downward rays. The tests compare the same cells before the merge, after it and once the
// room is gone.
class LevelLifecycle : public LevelsTesting::BuilderFixture {
protected:
    void SetUp() override {
        BuilderFixture::SetUp();
        WriteMeshAssets();
        // A JSON fragment, not a document: it opens with a comma to follow the "components" array,
        // and the caller appends the last brace.
        const std::string model = R"(, "children": [{"name": "Model", "position": [0, 0.75, 0], "components": [
            {"type": "MeshFilter", "sharedMesh": {"asset": "meshes/box"}},
            {"type": "MeshRenderer", "sharedMaterials": [{"asset": "materials/stone"}]}]}])";
        Write("templates/wall.json", R"({"name": "wall", "layer": 10, "components": [
            {"type": "LevelPiece", "shouldCombineMesh": true},
            {"type": "BoxCollider", "center": [0, 0.75, 0], "size": [1, 1.5, 1]}])" + model + "}");
        // The collider is two wide around its own origin. To cover cells 4 and 5 when placed at
        // {4, 6}, that origin has to land at x 4.5, spanning 3.5 to 5.5.
        Write("templates/wide.json", R"({"name": "wide", "layer": 10, "components": [
            {"type": "LevelPiece", "size": [2, 1], "shouldCombineMesh": true},
            {"type": "BoxCollider", "center": [0, 0.75, 0], "size": [2, 1.5, 1]}])" + model + "}");
        // An arch standing on cells (8..9, 3): its mesh is the box, stretched.
        Write("templates/env.json", R"({"name": "env", "children": [{"name": "Arch", "layer": 10,
            "position": [8.5, 0, 3], "scale": [2, 2, 1], "components": [
            {"type": "MeshFilter", "sharedMesh": {"asset": "meshes/box"}},
            {"type": "MeshRenderer", "sharedMaterials": [{"asset": "materials/moss"}]},
            {"type": "MeshCollider"}]}]})");
    }
    // Gives eleven walls along y 0 and one wide wall, so 12 pieces. The arch comes with the
    // environment prefab and is not in that count.
    std::shared_ptr<LevelAsset> Room() {
        auto asset = CodeLevel({11, 12}, 1.0f);
        asset->environmentPrefab = Piece("env");
        // The environment opts in to merging here, while the wall pieces do so through
        // shouldCombineMesh in their templates.
        asset->shouldCombineEnvironmentMeshes = true;
        asset->floor.floorMaterial = Engine::Content::LoadAsset<Engine::Material>("materials/stone");
        for (int x = 0; x < 11; ++x) asset->pieces.push_back(PieceInstance{Piece("wall"), {x, 0}, nullptr});
        asset->pieces.push_back(PieceInstance{Piece("wide"), {4, 6}, nullptr});
        return asset;
    }
    // What a downward ray over the cell meets at height 0.5 and above, on the wall layer.
    static Engine::Collider* WallAt(int x, int y) {
        Engine::RaycastHit hit;
        // The grid's y is the world's z. Starting at height 3 and running 2.5 down, the ray ends
        // at 0.5; a wall 1.5 high is met after 1.5.
        if (!Engine::Physics::Raycast({x, 3.0f, y}, {0, -1, 0}, hit, 2.5f, {.layerMask = 1 << kWallLayer})) return nullptr;
        return hit.collider;
    }
    void ExpectWallsOnTheirCells() {
        for (int x = 0; x < 11; ++x) EXPECT_NE(WallAt(x, 0), nullptr) << x;
        EXPECT_NE(WallAt(4, 6), nullptr);
        EXPECT_NE(WallAt(5, 6), nullptr);
        // Cell 6 is just past the wide wall and (5, 5) just beside it, so a collider that is
        // shifted or too large shows up here.
        EXPECT_EQ(WallAt(6, 6), nullptr);
        EXPECT_EQ(WallAt(5, 5), nullptr);
        EXPECT_EQ(WallAt(2, 9), nullptr);
        Engine::Collider* arch = WallAt(8, 3);
        // A failed ASSERT returns from this helper alone, not from the calling test; it is here to
        // protect the dereference that follows.
        ASSERT_NE(arch, nullptr);
        EXPECT_EQ(arch->GetGameObject().Name(), "Arch");
        EXPECT_NE(WallAt(9, 3), nullptr);
    }
};

TEST_F(LevelLifecycle, CollidersStandOnTheirCellsBeforeAndAfterTheMergeAndLeaveWithTheRoom) {
    Builder().BuildLevel(Room());
    ExpectWallsOnTheirCells();
    Frames(1);
    // Without this the second round of rays could pass on a room that was never merged.
    ASSERT_FALSE(Builder().CombinedMeshes().empty());
    ExpectWallsOnTheirCells();
    Builder().DestroyLevel();
    Frames(1);
    for (int x = 0; x < 11; ++x) EXPECT_EQ(WallAt(x, 0), nullptr) << x;
    EXPECT_EQ(WallAt(8, 3), nullptr);
}

TEST_F(LevelLifecycle, DestroyingReleasesEachMergedMeshOnceAndEmptiesTheList) {
    // Taken before the first build, so the box mesh loaded by that build counts as one extra at
    // the end.
    const int meshesBefore = Engine::Mesh::LiveCount();
    Builder().BuildLevel(Room());
    Frames(1);
    const std::size_t merged = Builder().CombinedMeshes().size();
    ASSERT_EQ(merged, 3u);  // the walls, the wide wall and the level's static root
    // Weak pointers watch the meshes without owning them; shared copies would keep them alive and
    // expired() could not become true.
    std::vector<std::weak_ptr<Engine::Mesh>> watched(Builder().CombinedMeshes().begin(), Builder().CombinedMeshes().end());
    std::vector<std::shared_ptr<Level>> announced;
    // The subscription is held in a local so that it lasts through both DestroyLevel calls.
    Engine::Subscription destroying = Quor::Levels::LevelBuilder::DestroyingLevel.Subscribe(
        [&](const std::shared_ptr<Level>& level) { announced.push_back(level); });
    Builder().DestroyLevel();
    EXPECT_TRUE(Builder().CombinedMeshes().empty());
    Frames(1);
    for (const auto& mesh : watched) EXPECT_TRUE(mesh.expired());
    Builder().DestroyLevel();  // nothing built: announced with none, nothing else
    ASSERT_EQ(announced.size(), 2u);
    ASSERT_NE(announced[0], nullptr);
    EXPECT_EQ(announced[1], nullptr);
    EXPECT_EQ(Engine::Mesh::LiveCount(), meshesBefore + 1);  // the authored box stays loaded
    // The kept level outlives its room: its pieces read as none.
    EXPECT_EQ(announced[0]->RootObject(), nullptr);
    EXPECT_EQ(announced[0]->GetPieceAtPosition(3, 0), nullptr);
    EXPECT_TRUE(announced[0]->GetPieces<Quor::Levels::LevelPiece>().empty());
    // The untyped list still has its 11 + 1 entries, although the typed lookup above finds no live
    // piece.
    EXPECT_EQ(announced[0]->GetPieces().size(), 12u);
}

TEST_F(LevelLifecycle, AHundredBuildsAndTeardownsLeaveEveryCountWhereItWas) {
    // Warm the content cache so that only the rooms come and go.
    Builder().BuildLevel(Room());
    Frames(1);
    Builder().DestroyLevel();
    Frames(1);
    // The baseline follows one full build and teardown, so whatever the content cache keeps is
    // already counted.
    const std::size_t objects = Engine::World::Get().ObjectCount();
    const int meshes = Engine::Mesh::LiveCount();
    const int materials = Engine::Material::LiveCount();
    const std::size_t colliders = Engine::Physics::GetWorld().ColliderCount();
    const std::size_t bodies = Engine::Physics::GetWorld().BodyCount();
    // Repeating makes a small leak plain: one object left behind per room would put the count 100
    // above the baseline.
    for (int cycle = 0; cycle < 100; ++cycle) {
        Builder().BuildLevel(Room());
        Frames(1);
        Builder().DestroyLevel();
        Frames(1);
    }
    EXPECT_EQ(Engine::World::Get().ObjectCount(), objects);
    EXPECT_EQ(Engine::Mesh::LiveCount(), meshes);
    EXPECT_EQ(Engine::Material::LiveCount(), materials);
    EXPECT_EQ(Engine::Physics::GetWorld().ColliderCount(), colliders);
    EXPECT_EQ(Engine::Physics::GetWorld().BodyCount(), bodies);
}

}  // namespace
