// The wave controller: wave 1 one frame into combat, later waves by time or
// when a death leaves too few enemies, nothing past numWaves or in a room
// without waves; and the wave triggers that follow it, including those that
// can never fire and so settle their point.

#include "waves_fixture.h"

#include "core/gameplay_events.h"
#include "engine/runtime/time.h"
#include "levels/level_config.h"
#include "rooms/spawning/spawn_point.h"
#include "rooms/spawning/spawn_triggers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace WavesTesting {
namespace {

using Quor::LevelPieces::SpawnPoint;
using Quor::LevelPieces::WaveTrigger;

std::shared_ptr<Quor::LevelPieces::SpawnTrigger> Wave(int wave) {
    auto trigger = std::make_shared<WaveTrigger>();
    trigger->wave = wave;
    return trigger;
}

class WaveControllerTest : public WavesFixture {
protected:
    void RunRoom(std::shared_ptr<Quor::Levels::LevelConfig> config, std::vector<Placed> pieces = {}) {
        auto room = Room(std::move(pieces));
        room->config = std::move(config);
        RunToCombat(room);
    }
    std::vector<Quor::AI::EnemyController*> MakeEnemies(int count) {
        std::vector<Quor::AI::EnemyController*> made;
        for (int i = 0; i < count; ++i) made.push_back(&MakeEnemy());
        return made;
    }
    void Kill(Quor::AI::EnemyController* enemy) { Quor::GameplayEvents::EnemyDeath(enemy); }
};

TEST_F(WaveControllerTest, OneWaveStartsAFrameIntoCombatAndNothingFollows) {
    RunRoom(WavesConfig(1, 20.0f));
    EXPECT_TRUE(waves->WavesActive());
    EXPECT_TRUE(started.empty()) << "the spawn points arm first";
    Frames(1);
    EXPECT_EQ(started, std::vector<int>{1});
    Seconds(60.0);
    for (auto* enemy : MakeEnemies(2)) Kill(enemy);
    EXPECT_EQ(started, std::vector<int>{1});
    EXPECT_TRUE(ended.empty());
}

TEST_F(WaveControllerTest, WavesWithNoDeathsStartEveryMaxWaveTimeUpToTheLast) {
    std::vector<double> times;
    Engine::Subscription clock =
        Quor::LevelPieces::WaveController::WaveStarted.Subscribe([&](int) { times.push_back(Engine::Time::GetTime()); });
    RunRoom(WavesConfig(3, 20.0f));
    Seconds(100.0);
    ASSERT_EQ(started, (std::vector<int>{1, 2, 3}));
    EXPECT_NEAR(times[1] - times[0], 20.0, 0.11);
    EXPECT_NEAR(times[2] - times[0], 40.0, 0.11);
    EXPECT_TRUE(ended.empty()) << "a wave ended by time raises no WaveEnded";
    EXPECT_EQ(waves->CurrentWave(), 3);
}

TEST_F(WaveControllerTest, TheDeathLeavingTwoAliveEndsTheWaveListedOrNot) {
    for (bool stillListed : {false, true}) {
        SCOPED_TRACE(stillListed ? "dying enemy still listed" : "dying enemy already gone");
        started.clear();
        ended.clear();
        order.clear();
        // The flow drops the dead from its list when it hears the death:
        // heard after the wave controller, the list still holds the dying one.
        if (stillListed) {
            controller->SetEnabled(false);
            controller->SetEnabled(true);
        }
        RunRoom(WavesConfig(3, 20.0f));
        Frames(1);
        auto five = MakeEnemies(5);
        Kill(five[0]);
        Kill(five[1]);
        EXPECT_EQ(order, std::vector<std::string>{"S1"}) << "4 and then 3 alive change nothing";
        Kill(five[2]);
        EXPECT_EQ(order, (std::vector<std::string>{"S1", "E1", "S2"}));
        EXPECT_FLOAT_EQ(waves->WaveTimer(), 20.0f) << "the new wave has its full time";
        Enter(State::PostCombat);
        EXPECT_FALSE(waves->WavesActive());
        Kill(five[3]);
        Seconds(30.0);
        EXPECT_EQ(order.size(), 3u) << "nothing after PostCombat";
        builder->DestroyLevel();
        controller->ClearEnemies();
    }
}

TEST_F(WaveControllerTest, AKillInsideAWaveStartStartsTheNextWaveOnce) {
    RunRoom(WavesConfig(3, 20.0f));
    auto three = MakeEnemies(3);
    // A listener of wave 1 kills one of the three: too few are left, so wave
    // 2 starts inside wave 1's announcement, and only once.
    Engine::Subscription killer = Quor::LevelPieces::WaveController::WaveStarted.Subscribe([&](int wave) {
        if (wave == 1) Kill(three[0]);
    });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"S1", "E1", "S2"}));
    EXPECT_EQ(waves->CurrentWave(), 2);
    EXPECT_FLOAT_EQ(waves->WaveTimer(), 20.0f);
}

TEST_F(WaveControllerTest, DeathsInTheLastWaveStartNothing) {
    RunRoom(WavesConfig(2, 20.0f));
    Frames(1);
    auto enemies = MakeEnemies(3);
    Kill(enemies[0]);
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    Kill(enemies[1]);
    Kill(enemies[2]);
    Seconds(30.0);
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    EXPECT_EQ(ended, std::vector<int>{1});
}

TEST_F(WaveControllerTest, ARoomWithoutWavesRaisesNothingAndItsWaveTriggersNeverFire) {
    auto wavesOff = WavesConfig(3);
    wavesOff->waveConfig.wavesEnabled = false;
    struct Case {
        const char* name;
        std::shared_ptr<Quor::Levels::LevelConfig> config;
    };
    const Case cases[] = {
        {"no record", nullptr},
        {"a record of the base type", std::make_shared<Quor::Levels::LevelConfig>()},
        {"waves off", wavesOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunRoom(c.config, {{"marker", {1, 1}, Spawn("imp", Wave(1))}});
        SpawnPoint& point = *mode->level->GetPieces<SpawnPoint>().front();
        Seconds(45.0);
        for (auto* enemy : MakeEnemies(2)) Kill(enemy);
        EXPECT_FALSE(waves->WavesActive());
        EXPECT_TRUE(started.empty());
        EXPECT_TRUE(ended.empty());
        EXPECT_FALSE(point.HasSpawned());
        Enter(State::PostCombat);
        builder->DestroyLevel();
        controller->ClearEnemies();
        Frames(1);
    }
}

TEST_F(WaveControllerTest, WaveTriggersSpawnTheirEnemiesWhenTheirWaveStarts) {
    RunRoom(WavesConfig(3, 20.0f), {{"marker", {1, 1}, Spawn("imp", Wave(1))},
                                    {"marker", {3, 1}, Spawn("imp", Wave(2))},
                                    {"marker", {5, 1}, Spawn("imp", Wave(3))}});
    auto points = mode->level->GetPieces<SpawnPoint>();
    auto spawned = [&] {
        std::vector<bool> flags;
        for (SpawnPoint* point : points) flags.push_back(point->HasSpawned());
        return flags;
    };
    EXPECT_EQ(spawned(), (std::vector<bool>{false, false, false}));
    Frames(1);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, false, false}));
    Seconds(20.0);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, true, false}));
    Seconds(20.0);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, true, true}));
}

// A wave trigger that can never fire settles its point: at once in a room
// without waves, when the last wave starts for a wave beyond numWaves.
TEST_F(WaveControllerTest, ATriggerThatCanNeverFireSettlesItsPointOnceTheLastWaveHasStarted) {
    struct Case {
        const char* name;
        std::shared_ptr<Quor::Levels::LevelConfig> config;
        int wave;
        // Seconds into combat at which the point settles.
        double settlesAt;
    };
    const Case cases[] = {
        {"no waves", nullptr, 1, 0.0},
        {"wave 3 of 2", WavesConfig(2, 5.0f), 3, 5.0},
        {"wave 0 of 2", WavesConfig(2, 5.0f), 0, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SpawnPoint*> settled;
        Engine::Subscription heard = SpawnPoint::SpawnSettled.Subscribe([&](SpawnPoint& point) { settled.push_back(&point); });
        RunRoom(c.config, {{"marker", {1, 1}, Spawn("imp", Wave(c.wave))}});
        SpawnPoint& point = *mode->level->GetPieces<SpawnPoint>().front();
        if (c.settlesAt > 0.0) {
            Seconds(c.settlesAt - 0.5);
            EXPECT_TRUE(settled.empty());
            EXPECT_EQ(point.NumPendingEnemies(), 1);
            Seconds(1.0);
        }
        ASSERT_EQ(settled.size(), 1u);
        EXPECT_EQ(settled.front(), &point);
        EXPECT_TRUE(point.IsSettled());
        EXPECT_FALSE(point.HasSpawned());
        EXPECT_EQ(point.NumPendingEnemies(), 0);
        // A later start of its wave, or of any wave, spawns nothing and settles nothing more.
        Quor::LevelPieces::WaveController::WaveStarted.Raise(c.wave);
        Quor::LevelPieces::WaveController::WaveStarted.Raise(2);
        EXPECT_FALSE(point.HasSpawned());
        EXPECT_EQ(settled.size(), 1u);
        Enter(State::PostCombat);
        builder->DestroyLevel();
        Frames(1);
    }
}

}  // namespace
}  // namespace WavesTesting
