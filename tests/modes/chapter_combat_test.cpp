// How a chapter room's combat starts and ends with real spawn points: the
// start line, enemies the room did not foresee, a spawn point whose enemy
// can never appear and a boss that cannot be spawned.

#include "modes/chapter_fixture.h"

#include "engine/content/content.h"
#include "enemies/enemy_controller.h"
#include "levels/piece_configs.h"
#include "rooms/spawning/combat_start_line.h"
#include "rooms/spawning/enemy_registry_source.h"
#include "levels/level_config.h"
#include "rooms/spawning/spawn_point.h"
#include "rooms/spawning/spawn_triggers.h"
#include "rooms/waves/wave_controller.h"
#include "server/data/game_data.h"
#include "server/registries/enemy_registry.h"

#include <gmock/gmock.h>

using Quor::GameplayState;

namespace ModesTesting {
namespace {

// The authored spawn effect holds an enemy back for 0.2 s: enough frames to cover it.
constexpr int kSpawnEffectFrames = 20;

// Hands out whatever `registry` holds at the moment of the call, so a test can replace the
// registry while the source stays installed. It answers null until SetUp has built one.
class KnownEnemies final : public Quor::LevelPieces::IEnemyRegistrySource {
public:
    std::unique_ptr<Quor::Registries::EnemyRegistry> registry;
    const Quor::Registries::EnemyRegistry* CurrentEnemyRegistry() const override { return registry.get(); }
};

class ChapterCombatTest : public ChapterFixture {
protected:
    void SetUp() override {
        // The base SetUp goes first because it sets the content root and registers the core
        // content before the first template is loaded.
        ChapterFixture::SetUp();
        grunt = Engine::Content::LoadTemplate("enemies/grunt");
        ASSERT_NE(grunt, nullptr);
        // The registry knows the grunt (catalogue id 1000) and nothing else.
        auto gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(
            R"({"resources":[],"entities":[],"enemies":[{"id":1000,"health":{"max_health":40,"initial_health":40}}]})");
        // A failed ASSERT leaves SetUp here, before `*gameData` is dereferenced below.
        ASSERT_NE(gameData, nullptr);
        Quor::Registries::EnemyListAsset list(std::vector<Quor::Registries::EnemyListAsset::Entry>{{1000, grunt}});
        known.registry = std::make_unique<Quor::Registries::EnemyRegistry>(list, *gameData);
        Quor::LevelPieces::IEnemyRegistrySource::Install(&known);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, which is destroyed after the
        // test, so it is withdrawn here rather than left dangling for the next one.
        Quor::LevelPieces::IEnemyRegistrySource::Install(nullptr);
        ChapterFixture::TearDown();
    }
    // Each call makes its own SpawnPointData, so WaveSpawnAt can add a trigger to one point
    // without changing another.
    static Quor::Levels::PieceInstance SpawnAt(glm::ivec2 cell, Engine::TemplateRef enemy) {
        auto config = std::make_shared<Quor::LevelPieces::SpawnPointData>();
        config->enemyToSpawn = std::move(enemy);
        return {Engine::Content::LoadTemplate("pieces/enemy_spawn_marker"), cell, config};
    }
    static Quor::Levels::PieceInstance WaveSpawnAt(glm::ivec2 cell, Engine::TemplateRef enemy, int wave) {
        Quor::Levels::PieceInstance piece = SpawnAt(cell, std::move(enemy));
        auto trigger = std::make_shared<Quor::LevelPieces::WaveTrigger>();
        trigger->wave = wave;
        // The cast is unchecked. It holds because SpawnAt fills the config with a SpawnPointData.
        std::static_pointer_cast<Quor::LevelPieces::SpawnPointData>(piece.config)->trigger = trigger;
        return piece;
    }
    // Only a room whose `config` is set to this result has waves configured; RoomWith leaves the
    // config alone. `maxWaveTime` is in seconds.
    static std::shared_ptr<Quor::Levels::QuorLevelConfig> Waves(int numWaves, float maxWaveTime) {
        auto config = std::make_shared<Quor::Levels::QuorLevelConfig>();
        config->waveConfig.wavesEnabled = true;
        config->waveConfig.numWaves = numWaves;
        config->waveConfig.maxWaveTime = maxWaveTime;
        return config;
    }
    static Quor::Levels::PieceInstance BossAt(glm::ivec2 cell, Engine::TemplateRef boss) {
        auto config = std::make_shared<Quor::LevelPieces::BossSpawnPointData>();
        config->bossPrefab = std::move(boss);
        return {Engine::Content::LoadTemplate("pieces/boss_spawn_marker"), cell, config};
    }
    static Quor::Levels::PieceInstance LineAt(glm::ivec2 cell) {
        return {Engine::Content::LoadTemplate("pieces/combat_start_line"), cell, nullptr};
    }
    // Replaces the room's whole piece list. The cells used by the tests, x from 2 to 4 and y from
    // 2 to 6, fit inside the 7 by 9 room.
    static std::shared_ptr<Quor::Levels::LevelAsset> RoomWith(std::vector<Quor::Levels::PieceInstance> pieces) {
        auto room = Room(7, 9);
        room->pieces = std::move(pieces);
        return room;
    }
    // Kills every listed enemy through the hub, as their deaths would.
    void KillAll() {
        // The pointers are gathered before any death is raised: a handler that drops the dead
        // enemy from the controller's list would otherwise invalidate the loop over it.
        std::vector<Quor::AI::EnemyController*> alive;
        for (const auto& enemy : controller->Enemies())
            if (enemy.Get()) alive.push_back(enemy.Get());
        for (Quor::AI::EnemyController* enemy : alive) Quor::GameplayEvents::EnemyDeath(enemy);
    }
    // Into the second room of a run whose first room is empty.
    void EnterSecondRoom() {
        // The first room must reach LevelComplete before the transition is asked for. The wait
        // then reads the log of entered states, so a PreCombat that is over within one frame still
        // counts, and the first room's own PreCombat does not.
        ClearFirstRoom();
        controller->StartGameplayTransition(Quor::GameplayTransition::GoToNextLevel);
        ASSERT_TRUE(RunUntilEntered(GameplayState::PreCombat));
    }

    Engine::TemplateRef grunt;
    KnownEnemies known;
};

TEST_F(ChapterCombatTest, EnemiesTheRoomDidNotForeseeStillEndTheCombatWhenAllAreDead) {
    Start(MakeChapter({Room(), RoomWith({SpawnAt({3, 3}, grunt)})}));
    EnterSecondRoom();
    // The single spawn point is already counted when PreCombat is entered, before its grunt
    // exists.
    EXPECT_EQ(mode->RemainingEnemySpawns(), 1);
    ASSERT_TRUE(RunUntil(GameplayState::InCombat));
    Frames(kSpawnEffectFrames);
    ASSERT_EQ(controller->Enemies().size(), 1u) << "the point's grunt started";
    // A summon no spawn point foresaw: the expected count goes below zero.
    Quor::AI::EnemyController& summon = Engine::GameObject::Create("Summon").AddComponent<Quor::AI::EnemyController>();
    // The grunt's own spawn took the count from 1 to 0, and this one takes it to -1. Raising the
    // event also puts the summon on the controller's list, which is what keeps the combat going
    // later.
    Quor::GameplayEvents::EnemySpawn(&summon);
    EXPECT_EQ(mode->RemainingEnemySpawns(), -1);
    // The front entry is the grunt, the only enemy listed before the summon was announced.
    Quor::GameplayEvents::EnemyDeath(controller->Enemies().front().Get());
    Frames(2);
    EXPECT_EQ(controller->CurrentState(), GameplayState::InCombat) << "the summon lives";
    KillAll();
    // The count is still -1 here, so the end of combat cannot depend on it being exactly zero; a
    // room waiting for that would never finish.
    EXPECT_TRUE(RunUntil(GameplayState::PostCombat, 5));
}

TEST_F(ChapterCombatTest, AnEnemyTheRegistryLacksDoesNotHoldTheRoom) {
    Engine::TemplateRef unknown = Engine::Content::LoadTemplate("enemies/charger");
    Start(MakeChapter({Room(), RoomWith({SpawnAt({3, 3}, unknown)})}));
    EnterSecondRoom();
    // The registry holds only the grunt, so the charger's point is not counted at all: 0 rather
    // than 1. With nobody to wait for, the room completes without a kill.
    EXPECT_EQ(mode->RemainingEnemySpawns(), 0);
    EXPECT_TRUE(RunUntil(GameplayState::LevelComplete, 10));
}

TEST_F(ChapterCombatTest, ABossThatCannotBeSpawnedDoesNotHoldTheRoom) {
    // This same template does spawn in ChapterBossRoomTest, where the registry lists it. Here it
    // is missing, so the boss point adds nothing to the count.
    Engine::TemplateRef unknown = Engine::Content::LoadTemplate("enemies/brute_boss");
    Start(MakeChapter({Room(), RoomWith({BossAt({3, 5}, unknown)})}));
    EnterSecondRoom();
    EXPECT_EQ(mode->RemainingEnemySpawns(), 0);
    EXPECT_TRUE(RunUntil(GameplayState::LevelComplete, 300));
}

TEST_F(ChapterCombatTest, AStartLineHoldsPreCombatUntilItIsCrossedOnce) {
    Start(MakeChapter({Room(), RoomWith({LineAt({3, 2}), SpawnAt({3, 6}, grunt)})}));
    EnterSecondRoom();
    // PreCombat was only just entered, so these frames give the room time to go on by itself,
    // which the line has to prevent.
    Frames(10);
    EXPECT_EQ(controller->CurrentState(), GameplayState::PreCombat);
    auto* line = mode->CurrentLevel()->GetPiece<Quor::LevelPieces::CombatStartLine>();
    ASSERT_NE(line, nullptr);
    // The event is raised by hand, with no player walking over the line. The second raise comes
    // before any frame has run, and the single grunt found below shows that it did not start the
    // room twice.
    line->Crossed.Raise();
    line->Crossed.Raise();
    ASSERT_TRUE(RunUntil(GameplayState::InCombat, 3));
    Frames(kSpawnEffectFrames);
    ASSERT_EQ(controller->Enemies().size(), 1u);
    KillAll();
    ASSERT_TRUE(RunUntil(GameplayState::PostCombat, 3));
    line->Crossed.Raise();  // crossing again later starts nothing
    Frames(3);
    // The check is for "not InCombat" rather than for PostCombat, because the room may already
    // have moved on to a later state in these frames.
    EXPECT_NE(controller->CurrentState(), GameplayState::InCombat);
}

// A wave trigger that can never fire settles its point, so the room ends
// once the rest are dead: at combat start in a room without waves.
TEST_F(ChapterCombatTest, AWaveTriggerInARoomWithoutWavesDoesNotHoldTheRoom) {
    // The controller exists, but the room gets no wave config, so wave 1 never starts and the
    // second point's trigger has nothing to answer to.
    Engine::GameObject::Create("Waves").AddComponent<Quor::LevelPieces::WaveController>();
    Start(MakeChapter({Room(), RoomWith({SpawnAt({2, 3}, grunt), WaveSpawnAt({4, 3}, grunt, 1)})}));
    EnterSecondRoom();
    ASSERT_TRUE(RunUntil(GameplayState::InCombat));
    Frames(kSpawnEffectFrames);
    // Neither point is awaited any more: one has spawned its grunt and the other was settled when
    // combat began.
    EXPECT_EQ(mode->RemainingEnemySpawns(), 0);
    ASSERT_EQ(controller->Enemies().size(), 1u) << "the wave trigger never fires";
    EXPECT_EQ(controller->CurrentState(), GameplayState::InCombat) << "the plain point's grunt lives";
    KillAll();
    EXPECT_TRUE(RunUntil(GameplayState::PostCombat, 5));
}

// A wave beyond numWaves holds the room until the last wave has started.
TEST_F(ChapterCombatTest, AWaveTriggerBeyondTheLastWaveHoldsTheRoomOnlyUntilTheLastWaveStarts) {
    Engine::GameObject::Create("Waves").AddComponent<Quor::LevelPieces::WaveController>();
    std::vector<int> started;
    Engine::Subscription heard =
        Quor::LevelPieces::WaveController::WaveStarted.Subscribe([&](int wave) { started.push_back(wave); });
    // With two waves configured, the first point fires in wave 1, while wave 3 never comes for the
    // second.
    auto room = RoomWith({WaveSpawnAt({2, 3}, grunt, 1), WaveSpawnAt({4, 3}, grunt, 3)});
    room->config = Waves(2, 1.0f);
    Start(MakeChapter({Room(), room}));
    EnterSecondRoom();
    ASSERT_TRUE(RunUntil(GameplayState::InCombat));
    Frames(kSpawnEffectFrames);
    ASSERT_EQ(controller->Enemies().size(), 1u) << "wave 1's grunt";
    // At 60 frames a second the 20 frames above last about 0.33 s, well under the 1 s wave time,
    // so wave 2 cannot have started by time yet.
    EXPECT_EQ(started, std::vector<int>{1});
    // Wave 1's grunt dies before wave 2: the wave-3 point still holds the room.
    Quor::GameplayEvents::EnemyDeath(controller->Enemies().front().Get());
    // No frame runs between the death and this check: wave 2 starts inside the handling of the
    // event.
    EXPECT_EQ(started, (std::vector<int>{1, 2})) << "too few left: the last wave starts at once";
    EXPECT_TRUE(RunUntil(GameplayState::PostCombat, 5));
    // Wave 1's grunt used up one expected spawn, and the start of wave 2, the last one, settled
    // the wave-3 point.
    EXPECT_EQ(mode->RemainingEnemySpawns(), 0);
}

TEST_F(ChapterCombatTest, AWaveTriggerBeyondTheLastWaveWaitsForTheLastWaveByTime) {
    Engine::GameObject::Create("Waves").AddComponent<Quor::LevelPieces::WaveController>();
    // The only point waits for wave 3, so no enemy ever appears and no death can bring wave 2
    // forward. Only the clock can.
    auto room = RoomWith({WaveSpawnAt({4, 3}, grunt, 3)});
    room->config = Waves(2, 1.0f);
    Start(MakeChapter({Room(), room}));
    EnterSecondRoom();
    ASSERT_TRUE(RunUntil(GameplayState::InCombat));
    // 50 frames are about 0.83 s, short of the 1 s wave time. The 20 frames allowed below bring
    // the total to about 1.17 s, just past it.
    Frames(50);
    EXPECT_EQ(controller->CurrentState(), GameplayState::InCombat) << "wave 2 has not started";
    EXPECT_EQ(mode->RemainingEnemySpawns(), 1);
    EXPECT_TRUE(RunUntil(GameplayState::PostCombat, 20));
}

}  // namespace
}  // namespace ModesTesting

namespace ModesTesting {
namespace {

// The authored brute boss in a chapter's boss room: its intro holds the room
// in PreCombat, it is listed as the room's boss, and clearing the room
// announces the cleared boss room once.
class ChapterBossRoomTest : public ChapterCombatTest {
protected:
    void SetUp() override {
        ChapterCombatTest::SetUp();
        boss = Engine::Content::LoadTemplate("enemies/brute_boss");
        ASSERT_NE(boss, nullptr);
        auto gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(
            R"({"resources":[],"entities":[],"enemies":[{"id":1004,"health":{"max_health":400,"initial_health":400}}]})");
        ASSERT_NE(gameData, nullptr);
        Quor::Registries::EnemyListAsset list(std::vector<Quor::Registries::EnemyListAsset::Entry>{{1004, boss}});
        // The source installed by the base SetUp stays in place and simply returns this registry
        // from now on. The grunt is therefore unknown in these tests.
        known.registry = std::make_unique<Quor::Registries::EnemyRegistry>(list, *gameData);
    }
    Engine::TemplateRef boss;
};

TEST_F(ChapterBossRoomTest, TheIntroHoldsTheRoomAndTheClearedBossRoomIsAnnouncedOnce) {
    int cleared = 0;
    auto clear = Quor::GameplayEvents::BossRoomClear.Subscribe([&] { ++cleared; });
    // The third room gives the transition at the end somewhere to go.
    Start(MakeChapter({Room(), RoomWith({BossAt({3, 5}, boss)}), Room()}));
    EnterSecondRoom();
    EXPECT_EQ(mode->RemainingEnemySpawns(), 1);
    Frames(120);  // 2 s of the 3.5 s intro
    EXPECT_EQ(controller->CurrentState(), GameplayState::PreCombat);
    // The boss is listed during its intro, while the room is still in PreCombat.
    ASSERT_EQ(controller->Bosses().size(), 1u);
    EXPECT_TRUE(controller->InBossRoom());
    // Together with the 120 frames above this allows 4 s, enough for the 3.5 s intro.
    ASSERT_TRUE(RunUntil(GameplayState::InCombat, 120));
    KillAll();
    ASSERT_TRUE(RunUntil(GameplayState::LevelComplete, 300));
    EXPECT_TRUE(controller->Bosses().empty());
    EXPECT_TRUE(controller->InBossRoom()) << "until the room is left";
    EXPECT_EQ(cleared, 1);
    controller->StartGameplayTransition(Quor::GameplayTransition::GoToNextLevel);
    // Checked without running a frame: the request for the transition itself ends the boss room.
    EXPECT_FALSE(controller->InBossRoom());
    // Leaving the room must not announce it a second time, so the count is read again after some
    // frames.
    Frames(10);
    EXPECT_EQ(cleared, 1);
}

}  // namespace
}  // namespace ModesTesting
