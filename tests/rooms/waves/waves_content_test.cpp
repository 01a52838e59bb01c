// The shipped waves and radiation: the chapter scene carries both controllers
// and the cloud, and the moon's wave room spawns one enemy per wave.

#include "rooms/spawning/spawning_fixture.h"

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "launch/core_content.h"
#include "levels/level_config.h"
#include "rooms/spawning/spawn_point.h"
#include "rooms/waves/radiation_controller.h"
#include "rooms/waves/room_config.h"
#include "rooms/waves/wave_controller.h"
#include "server/data/game_data.h"
#include "server/registries/entity_list_assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace WavesTesting {
namespace {

using Quor::LevelPieces::RadiationController;
using Quor::LevelPieces::SpawnPoint;
using Quor::LevelPieces::WaveController;

// Runs rooms from the shipped content instead of a scratch root. RoomRun supplies the state
// driving, and StartRun is left to the test that needs a room run, since the scene test loads its
// objects from the scene.
class ShippedWaves : public EngineTesting::EngineFixture, protected SpawningTesting::RoomRun {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Root first, then the content types: both must be in place before StartRun or any load.
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    }
    void TearDown() override {
        // The run ends while the engine is still up. Clearing the cache keeps shipped assets from
        // reaching later tests under another root, and the sink goes last, so it outlives the rest
        // of the teardown.
        EndRun();
        EngineFixture::TearDown();
        Engine::Content::ClearCache();
        sink.reset();
    }
    // Joins the shipped enemy list with the dev server's catalogue. A failed ASSERT leaves only
    // this helper, with the registry still unset.
    void UseShippedEnemies() {
        auto list = Engine::Content::LoadAsset<Quor::Registries::EnemyListAsset>("lists/enemies");
        ASSERT_NE(list, nullptr);
        // The catalogue lies outside the content root, so it is read as a plain file and not
        // through the content loader.
        std::ifstream catalogue(std::string(QUOR_CONTENT_DIR) + "/../devserver/data/catalogue.json");
        std::stringstream text;
        text << catalogue.rdbuf();
        auto gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(text.str());
        ASSERT_NE(gameData, nullptr);
        enemies.registry = std::make_unique<Quor::Registries::EnemyRegistry>(*list, *gameData);
    }
    // Gives null when the asset is of another type, so callers check the result before using it.
    static std::shared_ptr<Quor::Levels::LevelAsset> Room(const std::string& path) {
        return std::dynamic_pointer_cast<Quor::Levels::LevelAsset>(Engine::Content::LoadAsset<Engine::DataAsset>(path));
    }
};

TEST_F(ShippedWaves, TheChapterSceneCarriesTheWaveControllerAndTheRadiationZoneWithItsCloud) {
    ASSERT_NE(Engine::SceneManager::LoadScene(2), Engine::LoadStatus::Failed);
    Frames(1);
    EXPECT_NE(Engine::FindObjectOfType<WaveController>(), nullptr);
    auto* radiation = Engine::FindObjectOfType<RadiationController>();
    ASSERT_NE(radiation, nullptr);
    EXPECT_FLOAT_EQ(radiation->CenterOffset().z, -5.0f);
    // Compares the template itself, not its contents: the scene must refer to the same loaded
    // object that the path gives.
    EXPECT_EQ(radiation->RadiationPrefab(), Engine::Content::LoadTemplate("templates/levels/radiation_cloud"));
    for (const char* path : {"levels/earth/room_c", "levels/moon/room_c"}) {
        auto room = Room(path);
        ASSERT_NE(room, nullptr) << path;
        EXPECT_NE(Quor::LevelPieces::EnabledRadiation(room.get()), nullptr) << path;
    }
}

TEST_F(ShippedWaves, TheMoonWaveRoomSpawnsOneEnemyPerWave) {
    StartRun();
    UseShippedEnemies();
    // No scene is loaded here, so the controller is made by hand, and before RunToCombat, so that
    // it is present for the state changes.
    Engine::GameObject::Create("WaveController").AddComponent<WaveController>();
    auto room = Room("levels/moon/room_a");
    ASSERT_NE(room, nullptr);
    const Quor::Levels::WaveConfig* waves = Quor::LevelPieces::EnabledWaves(room.get());
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->NumWaves(), 3);
    EXPECT_FLOAT_EQ(waves->MaxWaveTime(), 20.0f);
    Quor::Levels::Level& level = RunToCombat(room);
    auto spawned = [&] {
        int count = 0;
        for (SpawnPoint* point : level.GetPieces<SpawnPoint>()) count += point->HasSpawned() ? 1 : 0;
        return count;
    };
    ASSERT_EQ(level.GetPieces<SpawnPoint>().size(), 3u);
    // Wave 1 starts one frame into combat, and the second frame gives it room.
    Frames(2);
    EXPECT_EQ(spawned(), 1);
    // 200 frames of 0.1 s are 20 s, one full MaxWaveTime. No enemy is killed here, so time alone
    // brings waves 2 and 3.
    Frames(200, 0.1);
    EXPECT_EQ(spawned(), 2);
    Frames(200, 0.1);
    EXPECT_EQ(spawned(), 3);
}

}  // namespace
}  // namespace WavesTesting
