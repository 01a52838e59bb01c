// The timed attack: its pattern of start delay, wind-ups, shots and
// cooldowns against the total time (at least one shot, the total tested
// after each cooldown), shots lost to a cooling weapon, the wind-up turn in
// radians per second, the shot from the muzzle keeping its vertical part,
// and a muzzle that is missing.

#include "shooter_fixture.h"

#include "enemies/controllers/controller_support.h"
#include "enemies/controllers/timed_attack_controller.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <string>
#include <vector>

namespace AttackTesting {
namespace {

using Quor::AI::Controllers::AngleDegrees;
using Quor::AI::Controllers::TimedAttackController;
using Quor::AI::Controllers::TimedAttackTuning;
using Sub = TimedAttackController::SubStateValues;

class TimedAttack : public ShooterScene {
protected:
    TimedAttackController& MakeTimed(const TimedAttackTuning& tuning, Options options) {
        return MakeShooter<TimedAttackController>(options, [&](Engine::GameObject& object, Parts&) -> TimedAttackController& {
            auto& attack = object.AddComponent<TimedAttackController>();
            attack.Tuning() = tuning;
            return attack;
        });
    }
    static TimedAttackTuning Quarters(float totalTime) {
        TimedAttackTuning tuning;
        tuning.startDelay = tuning.windUpTime = tuning.cooldownTime = 0.25f;
        tuning.totalTime = totalTime;
        tuning.attackAnim = "Lob";
        return tuning;
    }
    static Options WithMuzzle(float attackSpeed) {
        Options options;
        options.body = false;
        options.attackSpeed = attackSpeed;
        options.references = {{"ProjectileSpawn", {0, 1.5f, 0.5f}}};
        return options;
    }
};

struct PatternCase {
    const char* name;
    float totalTime;
    float attackSpeed;  // the gun's time per attack is its inverse
    std::vector<int> shotSteps;
    int windUps;
    int finishStep;
};

TEST_F(TimedAttack, ItRepeatsUntilTheTotalTimeHasRunOutAfterACooldown) {
    // 0.125 s steps, each timer 0.25 s counting down to 0: the start ends at
    // step 2, a wind-up two steps later shoots, its cooldown two steps later
    // ends the pattern when the total has run out (start delay included).
    const std::vector<PatternCase> cases = {
        {"total time 0: one shot", 0.0f, 4.0f, {4}, 1, 6},
        {"total time 0.75: used up exactly at the first cooldown's end", 0.75f, 4.0f, {4}, 1, 6},
        {"total time 1: two cycles", 1.0f, 4.0f, {4, 8}, 2, 10},
        {"a second per attack: the second shot is lost", 1.0f, 1.0f, {4}, 2, 10},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& attack = MakeTimed(Quarters(c.totalTime), WithMuzzle(c.attackSpeed));
        ASSERT_NE(attack.ProjectileSpawn(), nullptr);
        Enter(attack);
        EXPECT_EQ(attack.SubStateValue(), Sub::Start);
        std::vector<int> shotSteps;
        int windUps = 0, finishStep = 0;
        for (int step = 1; step <= 16 && !finishStep; ++step) {
            const std::size_t before = parts.weapon->volleys.size();
            Step();
            if (parts.weapon->volleys.size() > before) shotSteps.push_back(step);
            windUps += TakeTriggers("Lob");
            if (attack.ShouldTransitionOut()) finishStep = step;
        }
        EXPECT_EQ(shotSteps, c.shotSteps);
        EXPECT_EQ(windUps, c.windUps);  // the wind-up plays whether or not the shot leaves
        EXPECT_EQ(finishStep, c.finishStep);
        EXPECT_EQ(attack.SubStateValue(), Sub::Finish);
        // The shot leaves the muzzle towards the point 20 ahead at the enemy's
        // own height, so it points down a little.
        const auto& volley = parts.weapon->volleys.front();
        EXPECT_NEAR(glm::distance(volley.spawnPoint, glm::vec3(0, 1.5f, 0.5f)), 0.0f, 1e-5f);
        const glm::vec3 expected = glm::normalize(glm::vec3(0, 0, 20) - glm::vec3(0, 1.5f, 0.5f));
        EXPECT_NEAR(glm::distance(volley.direction, expected), 0.0f, 1e-5f);
        Exit(attack);
        Engine::Destroy(*parts.object);
        Step();
    }
}

TEST_F(TimedAttack, TheWindUpTurnsTheFacingAtItsRadiansPerSecond) {
    TimedAttackTuning tuning;
    tuning.rotationSpeed = 1.0f;  // 0.125 rad (about 7.16 degrees) per step
    tuning.windUpTime = 0.5f;
    tuning.cooldownTime = 1.0f;
    auto& attack = MakeTimed(tuning, WithMuzzle(4.0f));
    hero->GetTransform().SetPosition({5, 0, 0});  // a quarter turn to the right
    Enter(attack);
    Step();  // the start (0 s) hands over to the wind-up
    ASSERT_EQ(attack.SubStateValue(), Sub::WindUp);
    for (int step = 1; step <= 4; ++step) {
        Step();
        EXPECT_NEAR(AngleDegrees(attack.GetTransform().Forward(), {0, 0, 1}), glm::degrees(0.125f) * step, 0.01f);
    }
    // The cooldown holds the facing.
    ASSERT_EQ(attack.SubStateValue(), Sub::Cooldown);
    const glm::vec3 held = attack.GetTransform().Forward();
    Step(3);
    EXPECT_EQ(attack.GetTransform().Forward(), held);
}

TEST_F(TimedAttack, WithoutItsMuzzleItFiresFromItsOwnPositionAtCombatHeightReportedOnce) {
    struct Case {
        const char* name;
        bool model;
        const char* logged;
        Engine::Log::Level level;
    };
    const Case cases[] = {
        {"no model at all", false, "TimedAttackController on Shooter has no ProjectileSpawn", Engine::Log::Level::Warning},
        {"a model without the reference", true, "No reference with tag ProjectileSpawn on Model", Engine::Log::Level::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.reset();  // one capture at a time: a new one before the old one's end would be unhooked
        sink = std::make_unique<Engine::Log::CaptureSink>();
        Options options;
        options.position = {2, 0, 3};
        options.model = c.model;
        options.body = false;
        options.attackSpeed = 4.0f;
        auto& attack = MakeTimed(Quarters(1.0f), options);
        EXPECT_EQ(attack.ProjectileSpawn(), nullptr);
        Enter(attack);
        Step(10);
        ASSERT_EQ(parts.weapon->volleys.size(), 2u);
        for (const auto& volley : parts.weapon->volleys)
            EXPECT_NEAR(glm::distance(volley.spawnPoint, glm::vec3(2, 0.5f, 3)), 0.0f, 1e-5f);
        EXPECT_TRUE(sink->Contains(c.level, c.logged));
        // Once, though it fired twice.
        int reports = 0;
        for (const auto& line : sink->Lines()) reports += line.message.find("ProjectileSpawn") != std::string::npos;
        EXPECT_EQ(reports, 1);
        Exit(attack);
        Engine::Destroy(*parts.object);
        Step();
    }
}

}  // namespace
}  // namespace AttackTesting
