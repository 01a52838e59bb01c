/*
 * Checks the static event hub from the outside: lambdas subscribe to its events, the forwarder
 * functions raise them, and what the lambdas noted is compared with what was expected. The events
 * are shared by the whole process, so a subscription lives only as long as its handle or until the
 * runtime is reset. That is why the handles are kept in named variables while events are raised.
 */
#include "core/gameplay_events.h"

#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/runtime/runtime.h"
#include "services/analytics/gameplay_analytics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Quor {
namespace {

// The engine fixture resets the runtime around each test, which clears the
// hub through the reset hook the hub registers.
using GameplayEventsTest = EngineTesting::EngineFixture;

// The first, a middle and the last event of the hub, each reached through its forwarder.
TEST_F(GameplayEventsTest, RuntimeResetEndsEverySubscriptionToTheHub) {
    std::vector<std::string> heard;
    // Holds the handles across the reset, so that silence afterwards is due to the reset and not
    // to handles that went out of scope.
    std::vector<Engine::Subscription> kept;
    kept.push_back(GameplayEvents::OnEnemySpawn.Subscribe([&](AI::EnemyController*) { heard.push_back("spawn"); }));
    kept.push_back(GameplayEvents::OnVictory.Subscribe([&] { heard.push_back("victory"); }));
    kept.push_back(GameplayEvents::UltimateEnded.Subscribe([&](Weapons::Ultimates::UltimateType) { heard.push_back("ultimate"); }));
    const auto raiseAll = [] {
        // Null will do, as the handler ignores its argument.
        GameplayEvents::EnemySpawn(nullptr);
        GameplayEvents::Victory();
        GameplayEvents::UltimateEnd(Weapons::Ultimates::UltimateType{});
    };
    raiseAll();
    EXPECT_EQ(heard, (std::vector<std::string>{"spawn", "victory", "ultimate"}));

    Engine::Runtime::Get().Reset();
    heard.clear();
    raiseAll();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(GameplayEvents::OnVictory.Empty());
    kept.clear();  // ending subscriptions the reset already ended does nothing

    // The hub is still usable after a reset. Only the new handler is heard, so the earlier ones
    // have not come back.
    const Engine::Subscription later = GameplayEvents::OnVictory.Subscribe([&] { heard.push_back("later"); });
    raiseAll();
    EXPECT_EQ(heard, (std::vector<std::string>{"later"}));
}

struct ShakeCase {
    float duration;
    float intensity;
    bool delivered;
};

TEST_F(GameplayEventsTest, ShakeWorldOnlyWhenDurationAndIntensityAreAboveZero) {
    // Both values must be above zero, so either one at zero or below stops the event. NaN is
    // stopped too, because NaN > 0 is false; a check for "zero or less" would let it through.
    const ShakeCase cases[] = {
        {0.5f, 0.0f, false}, {0.0f, 2.0f, false}, {-1.0f, 2.0f, false}, {0.5f, -0.1f, false},
        {std::nanf(""), 2.0f, false}, {0.5f, 2.0f, true}, {0.001f, 0.001f, true},
    };
    for (const ShakeCase& c : cases) {
        int count = 0;
        float speed = 0;
        // Subscribed anew in each round and ended with it, so a case counts only its own event.
        const Engine::Subscription subscription = GameplayEvents::OnShakeWorld.Subscribe([&](float, float, float s) {
            ++count;
            speed = s;
        });
        GameplayEvents::ShakeWorld(c.duration, c.intensity);
        EXPECT_EQ(count, c.delivered ? 1 : 0) << c.duration << " " << c.intensity;
        if (c.delivered) {
            // The call above names no speed, so the default of 1 must arrive.
            EXPECT_FLOAT_EQ(speed, 1.0f);
        }
    }
    float speed = 0;
    const auto subscription = GameplayEvents::OnShakeWorld.Subscribe([&](float, float, float s) { speed = s; });
    GameplayEvents::ShakeWorld(1, 1, 2.5f);
    EXPECT_FLOAT_EQ(speed, 2.5f);
}

TEST_F(GameplayEventsTest, BossFenwoKillRaisesTheBossEventBeforeTheFinisherStart) {
    std::vector<std::string> order;
    // A made-up address that serves only for comparison. No handler here may dereference it.
    auto* enemy = reinterpret_cast<AI::EnemyController*>(0x10);
    const auto start = GameplayEvents::OnStartFenwoKill.Subscribe([&](AI::EnemyController* e) {
        EXPECT_EQ(e, enemy);
        order.push_back("start");
    });
    const auto boss = GameplayEvents::StartBossFenwoKill.Subscribe([&](AI::EnemyController* e) {
        EXPECT_EQ(e, enemy);
        order.push_back("boss");
    });
    // One call raises both events, the boss event first, with the same enemy.
    GameplayEvents::BossFenwoKill(enemy);
    EXPECT_EQ(order, (std::vector<std::string>{"boss", "start"}));
    order.clear();
    // The ordinary start must leave the boss event silent.
    GameplayEvents::StartFenwoKill(enemy);
    EXPECT_EQ(order, (std::vector<std::string>{"start"}));
}

TEST_F(GameplayEventsTest, CurseSelectionLogsBeforeRaising) {
    Engine::Log::CaptureSink sink;
    bool loggedFirst = false;
    // Looks at the log from inside the handler. A check after the call could not tell whether the
    // line was written before or after the event.
    const auto subscription = GameplayEvents::CurseSelectionStart.Subscribe([&] { loggedFirst = sink.Contains(Engine::Log::Level::Info, "Curse Selection Start"); });
    GameplayEvents::CurseSelectionStarted();
    EXPECT_TRUE(loggedFirst);
    GameplayEvents::CurseSelectionCompleted();
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Info, "Curse Selection End"));
}

}  // namespace
}  // namespace Quor
