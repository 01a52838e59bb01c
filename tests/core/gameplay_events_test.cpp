#include "core/gameplay_events.h"

#include "engine/log/capture_sink.h"
#include "services/analytics/gameplay_analytics.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace Quor {
namespace {

class GameplayEventsTest : public ::testing::Test {
protected:
    void TearDown() override { GameplayEvents::ClearAll(); }
};

TEST_F(GameplayEventsTest, RaisingWithoutSubscribersDoesNothing) {
    GameplayEvents::EnemySpawn(nullptr);
    GameplayEvents::EnemyDeath(nullptr);
    GameplayEvents::EnemyHit(nullptr, {1, 2, 3}, {0, 1, 0});
    GameplayEvents::PlayerDeathDelayed();
    GameplayEvents::ShakeWorld(1.0f, 1.0f);
    GameplayEvents::BossFenwoKill(nullptr);
    GameplayEvents::PvpPlayerScoreUpdate("Brakk", 3);
    GameplayEvents::DisplayBossName("Boss");
    GameplayEvents::CurseSelectionStarted();
    SUCCEED();
}

TEST_F(GameplayEventsTest, RaiseMethodsDeliverTheirArgumentsInSubscriptionOrder) {
    std::vector<std::string> calls;
    GameplayEvents::InfiniteWavePlayerScoreUpdated.Subscribe(
        [&](const std::string& id, int delta) { calls.push_back("a:" + id + std::to_string(delta)); });
    GameplayEvents::InfiniteWavePlayerScoreUpdated.Subscribe(
        [&](const std::string& id, int delta) { calls.push_back("b:" + id + std::to_string(delta)); });
    GameplayEvents::PvpPlayerScoreUpdate("p1", 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:p17", "b:p17"}));

    glm::vec3 seen{};
    float seenTime = 0;
    GameplayEvents::OnPlayerTeleport.Subscribe([&](glm::vec3 destination, float time) {
        seen = destination;
        seenTime = time;
    });
    GameplayEvents::PlayerTeleport({1, 2, 3}, 0.5f);
    EXPECT_EQ(seen, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(seenTime, 0.5f);

    Analytics::GameplayAnalytics::ReviveType revive{};
    GameplayEvents::PlayerRevive.Subscribe([&](Analytics::GameplayAnalytics::ReviveType type) { revive = type; });
    GameplayEvents::PlayerRevived(Analytics::GameplayAnalytics::ReviveType::Paid);
    EXPECT_EQ(revive, Analytics::GameplayAnalytics::ReviveType::Paid);
}

struct ShakeCase {
    float duration;
    float intensity;
    bool delivered;
};

TEST_F(GameplayEventsTest, ShakeWorldOnlyWhenDurationAndIntensityAreAboveZero) {
    const ShakeCase cases[] = {
        {0.5f, 0.0f, false}, {0.0f, 2.0f, false}, {-1.0f, 2.0f, false}, {0.5f, -0.1f, false},
        {std::nanf(""), 2.0f, false}, {0.5f, 2.0f, true}, {0.001f, 0.001f, true},
    };
    for (const ShakeCase& c : cases) {
        int count = 0;
        float speed = 0;
        SubscriptionId id = GameplayEvents::OnShakeWorld.Subscribe([&](float, float, float s) {
            ++count;
            speed = s;
        });
        GameplayEvents::ShakeWorld(c.duration, c.intensity);
        EXPECT_EQ(count, c.delivered ? 1 : 0) << c.duration << " " << c.intensity;
        if (c.delivered) {
            EXPECT_FLOAT_EQ(speed, 1.0f);
        }
        GameplayEvents::OnShakeWorld.Unsubscribe(id);
    }
    float speed = 0;
    GameplayEvents::OnShakeWorld.Subscribe([&](float, float, float s) { speed = s; });
    GameplayEvents::ShakeWorld(1, 1, 2.5f);
    EXPECT_FLOAT_EQ(speed, 2.5f);
}

TEST_F(GameplayEventsTest, BossFenwoKillRaisesTheBossEventBeforeTheFinisherStart) {
    std::vector<std::string> order;
    auto* enemy = reinterpret_cast<AI::EnemyController*>(0x10);
    GameplayEvents::OnStartFenwoKill.Subscribe([&](AI::EnemyController* e) {
        EXPECT_EQ(e, enemy);
        order.push_back("start");
    });
    GameplayEvents::StartBossFenwoKill.Subscribe([&](AI::EnemyController* e) {
        EXPECT_EQ(e, enemy);
        order.push_back("boss");
    });
    GameplayEvents::BossFenwoKill(enemy);
    EXPECT_EQ(order, (std::vector<std::string>{"boss", "start"}));
    order.clear();
    GameplayEvents::StartFenwoKill(enemy);
    EXPECT_EQ(order, (std::vector<std::string>{"start"}));
}

TEST_F(GameplayEventsTest, CurseSelectionLogsBeforeRaising) {
    Engine::Log::CaptureSink sink;
    bool loggedFirst = false;
    GameplayEvents::CurseSelectionStart.Subscribe([&] { loggedFirst = sink.Contains(Engine::Log::Level::Info, "Curse Selection Start"); });
    GameplayEvents::CurseSelectionStarted();
    EXPECT_TRUE(loggedFirst);
    GameplayEvents::CurseSelectionCompleted();
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Info, "Curse Selection End"));
}

// A raise calls the handlers subscribed when it began; changes made by a
// handler take effect from the next raise.
TEST_F(GameplayEventsTest, SubscribingOrUnsubscribingDuringARaiseAffectsOnlyLaterRaises) {
    std::vector<std::string> calls;
    SubscriptionId second = 0;
    SubscriptionId first = GameplayEvents::OnVictory.Subscribe([&] {
        calls.push_back("first");
        GameplayEvents::OnVictory.Unsubscribe(second);      // still called this time
        GameplayEvents::OnVictory.Subscribe([&] { calls.push_back("late"); });  // not called this time
    });
    second = GameplayEvents::OnVictory.Subscribe([&] { calls.push_back("second"); });
    GameplayEvents::Victory();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    GameplayEvents::OnVictory.Unsubscribe(first);
    calls.clear();
    GameplayEvents::Victory();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(GameplayEventsTest, AHandlerUnsubscribingItselfDuringARaiseIsSafe) {
    int calls = 0;
    SubscriptionId self = 0;
    self = GameplayEvents::OnPlayerHit.Subscribe([&] {
        ++calls;
        GameplayEvents::OnPlayerHit.Unsubscribe(self);
    });
    GameplayEvents::PlayerHit();
    GameplayEvents::PlayerHit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(GameplayEvents::OnPlayerHit.Empty());
}

}  // namespace
}  // namespace Quor
