// The finisher timer under an enemy, on the authored dummy: shown only while
// the enemy is staggered, emptying from 1 to 0 over the window; and both
// gauges holding their height and the world's orientation while their
// fighter turns.

#include "indicator_fixture.h"

#include "combat/health.h"
#include "hero/player/player_controller.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace IndicatorTesting {
namespace {

class FinisherTimer : public IndicatorFixture {
protected:
    EnemyController& Dummy(glm::vec3 at = {5, 0, 5}) { return Spawn(EnemyTesting::Record(40), at, "enemies/dummy"); }
    static FenwoKillTimerIndicator& TimerOf(const EnemyController& enemy) {
        auto* timer = enemy.GetGameObject().GetComponentInChildren<FenwoKillTimerIndicator>();
        EXPECT_NE(timer, nullptr);
        return *timer;
    }
};

TEST_F(FinisherTimer, ShowsOnlyWhileStaggeredAndEmptiesFromOneToZero) {
    EnemyController& enemy = Dummy();
    FenwoKillTimerIndicator& timer = TimerOf(enemy);
    Frames(3);
    EXPECT_FALSE(timer.Canvas()->ActiveSelf());
    // Another holder keeps the enemy alive past the window, so its end can be seen.
    auto keeper = enemy.GetHealth()->RequestDeathLock(&Engine::GameObject::Create("Keeper"));
    enemy.InstantStagger();
    ASSERT_TRUE(enemy.IsStaggered());
    std::vector<float> fills;
    for (int frame = 0; frame < 400 && enemy.IsStaggered(); ++frame) {
        // The gauges update before the frame's routines, so a frame shows
        // the window as the previous frame left it.
        const float remaining = enemy.NormalizedStagger();
        Frames(1);
        if (!enemy.IsStaggered()) break;
        ASSERT_TRUE(timer.Canvas()->ActiveSelf()) << frame;
        fills.push_back(timer.Fill()->FillAmount());
        EXPECT_FLOAT_EQ(fills.back(), remaining) << frame;
    }
    ASSERT_GT(fills.size(), 170u);  // the 3 s window at 60 frames a second
    EXPECT_GT(fills.front(), 0.99f);
    EXPECT_NEAR(fills[fills.size() / 2], 0.5f, 0.02f);
    EXPECT_NEAR(fills.back(), 0.0f, 1e-4f);  // what is left of the window's last frame
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_LE(fills[i], fills[i - 1]) << i;
    Frames(1);
    EXPECT_FALSE(enemy.IsStaggered());
    EXPECT_FALSE(timer.Canvas()->ActiveSelf());
    keeper->Return();
}

TEST_F(FinisherTimer, AFinisherStartingClosesTheTimer) {
    EnemyController& enemy = Dummy();
    FenwoKillTimerIndicator& timer = TimerOf(enemy);
    Frames(2);
    enemy.InstantStagger();
    Frames(30);
    ASSERT_TRUE(timer.Canvas()->ActiveSelf());
    const float shown = timer.Fill()->FillAmount();
    EXPECT_LT(shown, 1.0f);
    enemy.StartFenwoKill();
    Frames(30);
    EXPECT_FALSE(timer.Canvas()->ActiveSelf());
    EXPECT_FLOAT_EQ(timer.Fill()->FillAmount(), shown);  // left as it was, out of sight
    EXPECT_EQ(timer.Enemy(), &enemy);
}

// Both gauges, under a fighter raised off the floor and turned about the
// vertical: at height 0.2 straight below it, aligned with the world, their
// shown canvases facing down; a hidden timer is held the same way.
TEST_F(FinisherTimer, GaugesKeepTheirHeightAndTheWorldsForwardWhileTheFighterTurns) {
    Quor::PlayerController& hero = MakeHero(0.0f, {2, 0, 1});
    ReloadIndicator& ring = Ring(&hero.GetTransform());
    EnemyController& enemy = Dummy({6, 0, 6});
    FenwoKillTimerIndicator& timer = TimerOf(enemy);
    EnemyController& calm = Dummy({8, 0, 4});
    Frames(2);
    enemy.InstantStagger();
    struct Gauge {
        Engine::Transform& fighter;
        Quor::Combat::PlayerIndicator& gauge;
        bool shown;
    };
    const std::vector<Gauge> gauges = {{hero.GetTransform(), ring, true},
                                       {enemy.GetTransform(), timer, true},
                                       {calm.GetTransform(), TimerOf(calm), false}};
    for (float yaw : {0.0f, 90.0f, 225.0f, -30.0f}) {
        for (float lift : {0.0f, 1.5f}) {
            for (const Gauge& g : gauges) {
                const glm::vec3 at = g.fighter.Position();
                g.fighter.SetPositionAndRotation({at.x, lift, at.z},
                                                 glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
            }
            Frames(1);
            for (const Gauge& g : gauges) {
                SCOPED_TRACE(g.gauge.Name());
                const Engine::Transform& own = g.gauge.GetTransform();
                const glm::vec3 fighterAt = g.fighter.Position();
                EXPECT_NEAR(own.Position().y, 0.2f, 1e-4f) << yaw << " " << lift;
                EXPECT_NEAR(own.Position().x, fighterAt.x, 1e-4f);
                EXPECT_NEAR(own.Position().z, fighterAt.z, 1e-4f);
                EXPECT_NEAR(glm::distance(own.Forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-4f) << yaw;
                EXPECT_NEAR(glm::distance(own.Up(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f) << yaw;
                ASSERT_EQ(g.gauge.Canvas()->ActiveSelf(), g.shown);
                if (!g.shown) continue;
                const Engine::Transform& canvas = g.gauge.Canvas()->GetTransform();
                EXPECT_NEAR(glm::distance(canvas.Forward(), glm::vec3(0, -1, 0)), 0.0f, 1e-4f) << yaw;
                EXPECT_NEAR(glm::distance(canvas.Up(), glm::vec3(0, 0, 1)), 0.0f, 1e-4f) << yaw;
            }
        }
    }
}

}  // namespace
}  // namespace IndicatorTesting
