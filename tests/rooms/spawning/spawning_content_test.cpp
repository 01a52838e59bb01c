// The authored rooms' spawners: every room builds and runs to combat with the
// authored enemy list, each spawn point and boss point counts what it will
// spawn, and the earth chapter carries the triggers, the start line and the
// boss its rooms are meant to show.

#include "spawning_fixture.h"

#include "launch/core_content.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/engine_fixture.h"
#include "enemies/enemy_controller.h"
#include "levels/piece_configs.h"
#include "rooms/spawning/boss_spawn_point.h"
#include "rooms/spawning/combat_start_line.h"
#include "rooms/spawning/enemy_template_traits.h"
#include "rooms/spawning/spawn_point.h"
#include "rooms/spawning/spawn_triggers.h"
#include "server/data/game_data.h"
#include "server/registries/entity_list_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace SpawningTesting {
namespace {

using namespace Quor::LevelPieces;
using Level = Engine::Log::Level;

// Runs on the real content directory instead of scratch templates, so a failure here can come from
// an edited room or enemy as well as from code. RoomRun supplies the controller, the builder and
// the log sink.
class AuthoredSpawners : public EngineTesting::EngineFixture, protected RoomRun {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The root and the registered types come first, because the loads below look up their
        // paths under the one and their type names in the other.
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        StartRun();
        auto list = Engine::Content::LoadAsset<Quor::Registries::EnemyListAsset>("lists/enemies");
        ASSERT_NE(list, nullptr);
        // The shipped catalogue: the enemies' attacks name their weapons there.
        std::ifstream catalogue(std::string(QUOR_CONTENT_DIR) + "/../devserver/data/catalogue.json");
        std::stringstream text;
        text << catalogue.rdbuf();
        auto gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(text.str());
        ASSERT_NE(gameData, nullptr);
        enemies.registry = std::make_unique<Quor::Registries::EnemyRegistry>(*list, *gameData);
        // Keeps raw addresses for an identity check. It relies on the cache handing a room the
        // same template object that the enemy list refers to, and the list's entries must stay
        // loaded while the set is in use.
        for (const auto& entry : list->Enemies()) authoredEnemies.insert(entry.enemy.get());
    }
    void TearDown() override {
        // Drops the run's pointers before the engine beneath them is torn down. The sink goes
        // last, so it outlives everything that may still log during teardown.
        EndRun();
        EngineFixture::TearDown();
        Engine::Content::ClearCache();
        sink.reset();
    }
    // Walks the folder recursively and returns content paths without extension, such as
    // levels/earth/room_a. An empty folder name takes in the whole levels tree. The sort matters
    // because directory iteration has no defined order, and a failure should come up at the same
    // place on each run.
    static std::vector<std::string> RoomPaths(const std::string& folder) {
        std::vector<std::string> paths;
        const std::filesystem::path root = std::filesystem::path(QUOR_CONTENT_DIR) / "levels" / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.path().extension() == ".json")
                paths.push_back(std::filesystem::relative(entry.path(), QUOR_CONTENT_DIR).replace_extension().string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    // Loads as the general asset type and then casts, so a JSON of another kind in the levels tree
    // gives null. Callers that walk a folder skip those.
    static std::shared_ptr<Quor::Levels::LevelAsset> Room(const std::string& path) {
        return std::dynamic_pointer_cast<Quor::Levels::LevelAsset>(Engine::Content::LoadAsset<Engine::DataAsset>(path));
    }
    // Addresses of the templates named in the authored enemy list, used for lookup and not owned
    // here.
    std::set<const Engine::Template*> authoredEnemies;
};

TEST_F(AuthoredSpawners, EveryRoomCountsWhatItSpawnsAndRunsToCombatCleanly) {
    int rooms = 0;
    for (const std::string& path : RoomPaths("")) {
        auto asset = Room(path);
        if (!asset) continue;
        SCOPED_TRACE(path);
        ++rooms;
        sink->Clear();
        Quor::Levels::Level& level = Construct(asset);
        int pending = 0;
        for (SpawnPoint* point : level.GetPieces<SpawnPoint>()) {
            EXPECT_EQ(point->NumPendingEnemies(), 1);
            EXPECT_TRUE(authoredEnemies.count(point->GetEnemyToSpawn().get()));
            pending += point->NumPendingEnemies();
        }
        for (BossSpawnPoint* boss : level.GetPieces<BossSpawnPoint>()) pending += boss->NumPendingEnemies();
        // Rooms with testbed in their path may be empty. Any other room must have at least one
        // enemy or boss pending, or its combat would have nothing to fight.
        if (path.find("testbed") == std::string::npos) {
            EXPECT_GE(pending, 1);
        }
        Enter(State::PreCombat);
        Frames(3);
        // The state may have moved on during the frames above, and entering InCombat a second time
        // would repeat the combat start.
        if (controller->CurrentState() == State::PreCombat) Enter(State::InCombat);
        // The authored spawn effects hold each enemy back for 0.2 s.
        Frames(20);
        for (SpawnPoint* point : level.GetPieces<SpawnPoint>()) {
            // A point with a trigger may rightly still be waiting at this moment, so an enemy is
            // demanded only from points without one.
            if (!point->Trigger()) {
                EXPECT_NE(point->SpawnedEnemy(), nullptr);
            }
        }
        // Every line above Info fails the test unless it is one of the messages named below. New
        // content that warns must be corrected or listed here on purpose.
        for (const auto& line : sink->Lines()) {
            if (line.level == Level::Info) continue;
            // The run here has no hero: the enemies' states say so and stay idle.
            if (line.message == "PlayerController not found" || line.message == "Failed to find the PlayerController")
                continue;
            // The one volume authored outside its room says so, and spawns at once.
            if (path == "levels/earth/room_a" &&
                line.message == "Volume position (13, 0) is outside the level bounds")
                continue;
            ADD_FAILURE() << line.message;
        }
        Enter(State::PostCombat);
        // The room's enemies go with it, as a cleared room has none left.
        for (const auto& enemy : controller->Enemies())
            if (Quor::AI::EnemyController* alive = enemy.Get()) Engine::Destroy(alive->GetGameObject());
        // The controller's list is emptied after its enemies are destroyed, so the next room does
        // not start with entries from this one.
        controller->ClearEnemies();
        Frames(1);
        builder->DestroyLevel();
        Frames(1);
    }
    // A loop that found no rooms would pass without checking anything; this floor prevents that.
    EXPECT_GE(rooms, 15);
}

TEST_F(AuthoredSpawners, TheEarthRoomsShowEachSpawnerAndTheFirstPlayRoomsHaveEnemies) {
    // The counters are filled from the authored records alone; no room is built in this test.
    int timed = 0, inside = 0, outside = 0, lines = 0, bosses = 0;
    for (const std::string& path : RoomPaths("earth")) {
        auto asset = Room(path);
        if (!asset) continue;
        for (const auto& piece : asset->Pieces()) {
            if (piece.prefab->Name() == "combat_start_line") ++lines;
            if (auto boss = std::dynamic_pointer_cast<BossSpawnPointData>(piece.config)) {
                ++bosses;
                ASSERT_EQ(boss->bossPrefab, Engine::Content::LoadTemplate("enemies/brute_boss"));
                // A boss with its intro.
                EXPECT_TRUE(EnemyTemplateTraits::Read(boss->bossPrefab).hasBoss);
            }
            auto spawn = std::dynamic_pointer_cast<SpawnPointData>(piece.config);
            if (!spawn || !spawn->trigger) continue;
            if (std::dynamic_pointer_cast<TimeTrigger>(spawn->trigger)) ++timed;
            if (auto volume = std::dynamic_pointer_cast<VolumeTrigger>(spawn->trigger)) {
                // The same bounds that the trigger applies at run time: from 0 up to, but not
                // including, the room's size.
                const bool in = volume->volumePosition.x >= 0 && volume->volumePosition.y >= 0 &&
                                volume->volumePosition.x < asset->Size().x && volume->volumePosition.y < asset->Size().y;
                // The conditional selects one of the two variables, not its value, so the
                // increment lands in the chosen counter.
                ++(in ? inside : outside);
            }
        }
    }
    EXPECT_GE(timed, 1);
    EXPECT_GE(inside, 1);
    // Exact on purpose: it matches the single out-of-bounds warning that the room run above lets
    // through. Moving that volume inside or adding another one outside has to be reflected in both
    // tests.
    EXPECT_EQ(outside, 1);
    EXPECT_GE(lines, 1);
    EXPECT_EQ(bosses, 1);
    for (const char* path : {"levels/tutorial/first_play_1", "levels/tutorial/first_play_2"}) {
        auto asset = Room(path);
        ASSERT_NE(asset, nullptr) << path;
        // One point with an enemy set is enough. Records without an enemy do not count, since such
        // a point spawns nothing.
        EXPECT_TRUE(std::any_of(asset->Pieces().begin(), asset->Pieces().end(), [](const auto& piece) {
            auto spawn = std::dynamic_pointer_cast<SpawnPointData>(piece.config);
            return spawn && spawn->enemyToSpawn;
        })) << path;
    }
}

}  // namespace
}  // namespace SpawningTesting
