// Level files: fields, the readable grid, piece records and refused files.

#include "levels/level_asset.h"

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/log/capture_sink.h"
#include "levels/level_config.h"
#include "levels/level_sequence.h"
#include "levels/piece_configs.h"
#include "levels_fixture.h"

#include <gtest/gtest.h>

namespace {

using Quor::Levels::LevelAsset;
using Quor::Levels::LevelFloor;

// Three piece templates are written before each test, so that grids and piece lists can refer to
// them by path.
class LevelFiles : public LevelsTesting::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        WritePiece("wall", 1, 1, true);
        WritePiece("wide", 2, 1, true);
        WritePiece("boss", 1, 1);
    }
    // Writes to the same path each time. A test that loads twice has to clear the content cache in
    // between, or the second load could return the first asset.
    std::shared_ptr<LevelAsset> Load(const std::string& text) {
        Write("levels/room.json", text);
        return Engine::Content::LoadAsset<LevelAsset>("levels/room");
    }
};

TEST_F(LevelFiles, ReadsEveryFieldAndPlacesTheGridBeforeTheListedPieces) {
    // Made before the load so that it hears whatever the load logs.
    Engine::Log::CaptureSink sink;
    auto level = Load(R"({"type": "LevelAsset", "tileSize": 2, "size": [4, 3],
        "floor": {"tilingMode": "MirelAligned", "floorTileSize": [4, 2]},
        "shouldCombineEnvironmentMeshes": true,
        "config": {"type": "QuorLevelConfig", "waveConfig": {"wavesEnabled": true, "numWaves": 3}},
        "grid": {"rows": ["W..W",
                          ".ww.",
                          "W..."],
                 "legend": {"W": {"template": "templates/wall"}, "w": {"template": "templates/wide"}}},
        "pieces": [{"prefab": {"template": "templates/boss"}, "position": [3, 0],
                    "config": {"type": "BossSpawnPointData", "cameraFocalPosition": [1, 2]}}]})");
    ASSERT_TRUE(level);
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error) + sink.Count(Engine::Log::Level::Warning), 0u);
    EXPECT_FLOAT_EQ(level->TileSize(), 2.0f);
    EXPECT_EQ(level->Size(), glm::ivec2(4, 3));
    EXPECT_EQ(level->Floor().FloorTilingMode(), LevelFloor::TilingMode::MirelAligned);
    EXPECT_EQ(level->Floor().FloorTileSize(), glm::vec2(4, 2));
    EXPECT_TRUE(level->ShouldCombineEnvironmentMeshes());
    // The config is held by its base type; the cast succeeds only if the "type" field in the file
    // chose the right class.
    auto* config = dynamic_cast<const Quor::Levels::QuorLevelConfig*>(level->Config().get());
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->Waves().WavesEnabled());
    EXPECT_EQ(config->Waves().NumWaves(), 3);
    // The file says nothing about radiation, so this is the default.
    EXPECT_FALSE(config->Radiation().RadiationEnabled());

    // The first row is the far edge (highest y); a character marks a piece's lowest cell.
    struct Placed {
        const char* name;
        glm::ivec2 cell;
    };
    // Row r of three lands at y = 2 - r, so "W..W" gives y 2 and the last row y 0. Grid pieces
    // come in reading order and the listed boss after them. The two wide pieces share cell (2, 1),
    // and both are kept.
    const Placed expected[] = {{"wall", {0, 2}}, {"wall", {3, 2}}, {"wide", {1, 1}}, {"wide", {2, 1}},
                               {"wall", {0, 0}}, {"boss", {3, 0}}};
    // Stops the test on a wrong count, as the loop below indexes the pieces by the expected list.
    ASSERT_EQ(level->Pieces().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(level->Pieces()[i].prefab->Name(), expected[i].name) << i;
        EXPECT_EQ(level->Pieces()[i].position, expected[i].cell) << i;
    }
    auto* boss = dynamic_cast<const Quor::LevelPieces::BossSpawnPointData*>(level->Pieces().back().config.get());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->cameraFocalPosition, glm::vec2(1, 2));
    // A grid character carries only a template, so pieces placed that way have no record.
    EXPECT_EQ(level->Pieces()[0].config, nullptr);
}

// Each case spoils one field and leaves the others at their defaults, so the message can only be
// about that field.
TEST_F(LevelFiles, AFileWithoutUsableCellsIsRefusedNamingFileAndField) {
    struct Case {
        const char* fields;
        const char* field;
    };
    const Case cases[] = {{R"("tileSize": 0)", "tileSize"},
                          {R"("tileSize": -1.5)", "tileSize"},
                          {R"("size": [0, 4])", "size"},
                          {R"("size": [3, -1])", "size"}};
    for (const Case& c : cases) {
        // All four cases load the same path, so a cached result must not answer for the next one.
        Engine::Content::ClearCache();
        Engine::Log::CaptureSink sink;
        EXPECT_FALSE(Load(std::string("{") + c.fields + "}")) << c.fields;
        bool named = false;
        // The file and the field must appear in the same error line. Two separate messages, each
        // with half of it, wouldn't tell an author where to look.
        for (const auto& line : sink.Lines())
            named = named || (line.level == Engine::Log::Level::Error && line.message.find("levels/room") != std::string::npos &&
                              line.message.find(c.field) != std::string::npos);
        EXPECT_TRUE(named) << c.fields;
    }
}

// A bad character or an overlong row costs only itself: the file still loads and the good cells
// are placed.
TEST_F(LevelFiles, GridMistakesAreLoggedAndTheRestIsPlaced) {
    Engine::Log::CaptureSink sink;
    // The level is 3 cells wide, but the first row has four characters, one of them unknown. The
    // second row is shorter than the level and its wall is still placed.
    auto level = Load(R"({"size": [3, 2], "grid": {"rows": ["W?W.", "W"],
                          "legend": {"W": {"template": "templates/wall"}}}})");
    ASSERT_TRUE(level);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "'?' is not in the legend"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "wider than the level's 3 cells"));
    ASSERT_EQ(level->Pieces().size(), 3u);
    // The unknown character still takes up its column, so the wall after it stands at x 2 and not
    // at x 1.
    EXPECT_EQ(level->Pieces()[1].position, glm::ivec2(2, 1));
    EXPECT_EQ(level->Pieces()[2].position, glm::ivec2(0, 0));

    // Same path as above, so the cache is emptied first; the new sink then hears only the second
    // load.
    Engine::Content::ClearCache();
    Engine::Log::CaptureSink rows;
    // Too few rows is logged as an error, but the asset is still returned.
    ASSERT_TRUE(Load(R"({"size": [3, 3], "grid": {"rows": ["W"], "legend": {"W": {"template": "templates/wall"}}}})"));
    EXPECT_TRUE(rows.Contains(Engine::Log::Level::Error, "has 1 rows for a level 3 cells long"));
}

// One refused level must not take down the list that names it, nor leave an empty entry in it.
TEST_F(LevelFiles, BucketsAndInsertsLeaveARefusedLevelOut) {
    Write("levels/good.json", R"({"size": [3, 3]})");
    Write("levels/flat.json", R"({"tileSize": 0})");
    Write("levels/bucket.json", R"({"type": "LevelBucket", "levels": [{"asset": "levels/good"}, {"asset": "levels/flat"}]})");
    // The refused level comes first here and last in the bucket, so both lists show that its place
    // doesn't matter.
    Write("levels/inserts.json", R"({"type": "InsertedLevelsAsset",
        "firstPlayLevels": {"levelAssets": [{"asset": "levels/flat"}, {"asset": "levels/good"}]}})");
    Engine::Log::CaptureSink sink;
    auto bucket = Engine::Content::LoadAsset<Quor::Levels::LevelBucket>("levels/bucket");
    auto inserts = Engine::Content::LoadAsset<Quor::Levels::InsertedLevelsAsset>("levels/inserts");
    ASSERT_TRUE(bucket);
    ASSERT_TRUE(inserts);
    auto good = Engine::Content::LoadAsset<LevelAsset>("levels/good");
    // Comparing vectors of shared pointers compares identity, so the bucket has to hold the very
    // asset that the cache hands out here, not an equal copy.
    EXPECT_EQ(bucket->levels, std::vector{good});
    EXPECT_EQ(inserts->FirstPlayLevels().levelAssets, std::vector{good});
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "levels/flat"));
    // The run then has one room fewer instead of none handed to the builder.
    auto drawn = bucket->TryGetLevelAssets(1, nullptr);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(*drawn, std::vector{good});
}

}  // namespace
