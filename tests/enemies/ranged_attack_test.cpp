// The charged ranged attack: its phase lengths and their attack-speed
// scaling, the capped turn and the laser sight while charging, single shots
// along the flattened facing from the lowered muzzle, bursts that the
// weapon's readiness thins out, the exit rules, and an attack that has lost
// its target or is left mid-burst.

#include "shooter_fixture.h"

#include "enemies/controllers/controller_support.h"
#include "enemies/controllers/ranged_attack_controller.h"
#include "hero/player/laser_sight.h"

#include <glm/geometric.hpp>

#include <vector>

namespace AttackTesting {
namespace {

using Quor::AI::Controllers::AngleDegrees;
using Quor::AI::Controllers::RangedAttackController;
using Quor::AI::Controllers::RangedAttackTuning;
using Phase = RangedAttackController::ChargedAttackState;

class RangedAttack : public ShooterScene {
protected:
    RangedAttackController& MakeRanged(const RangedAttackTuning& tuning, Options options = {}) {
        return MakeShooter<RangedAttackController>(options, [&](Engine::GameObject& object, Parts&) -> RangedAttackController& {
            Engine::GameObject& sightObject = Engine::GameObject::Create("Sight", &object.GetTransform());
            sight = &sightObject.AddComponent<Quor::LaserSight>();
            sight->SetFocusCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1));
            muzzle = &Engine::GameObject::Create("Muzzle", &object.GetTransform());
            muzzle->GetTransform().SetLocalPosition({0.3f, 1.5f, 0.6f});
            auto& attack = object.AddComponent<RangedAttackController>();
            attack.Tuning() = tuning;
            attack.SetLaserSight(sight);
            attack.SetAttackPositionTransform(muzzle);
            return attack;
        });
    }
    // Steps until the phase is reached; the steps taken, or -1 after 200.
    int StepsUntil(const RangedAttackController& attack, Phase phase) {
        for (int step = 1; step <= 200; ++step) {
            Step();
            if (attack.State() == phase) return step;
        }
        return -1;
    }
    void BodyMover(RangedAttackController& attack) { attack.SetBodyMover(parts.body); }

    Quor::LaserSight* sight = nullptr;
    Engine::GameObject* muzzle = nullptr;
};

struct CycleCase {
    const char* name;
    float attackSpeed;
    float animationDelay;
    int chargeSteps, fireSteps, shotSteps, waitSteps;
};

TEST_F(RangedAttack, PhasesLastTheirScaledLengthsAndTheAnimationDelayDoesNotScale) {
    // 0.125 s steps, every comparison strictly past the length: charge 1 s
    // ends at 1.125, the pre-fire 1 s likewise, the post-fire 0.5 s at 0.625;
    // at attack speed 2 each is halved. The delay is game time after the trigger.
    const std::vector<CycleCase> cases = {
        {"attack speed 1", 1.0f, 0.0f, 9, 9, 0, 5},
        {"attack speed 2", 2.0f, 0.0f, 5, 5, 0, 3},
        {"attack speed 2, animation delay 0.25", 2.0f, 0.25f, 5, 5, 2, 3},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        RangedAttackTuning tuning;
        tuning.animationDelay = c.animationDelay;
        auto& attack = MakeRanged(tuning, WithSpeed(c.attackSpeed));
        EXPECT_FLOAT_EQ(attack.AttackSpeedModifier(), 1.0f / c.attackSpeed);
        Enter(attack);
        EXPECT_EQ(attack.State(), Phase::Charging);
        EXPECT_EQ(StepsUntil(attack, Phase::Firing), c.chargeSteps);
        EXPECT_EQ(StepsUntil(attack, Phase::Waiting), c.fireSteps);
        int shotAfter = 0;
        while (parts.weapon->volleys.empty() && shotAfter < 10) {
            Step();
            ++shotAfter;
        }
        EXPECT_EQ(shotAfter, c.shotSteps);
        EXPECT_EQ(parts.weapon->volleys.size(), 1u);
        EXPECT_EQ(TakeTriggers("Attacking"), 1);
        EXPECT_EQ(StepsUntil(attack, Phase::Charging) + shotAfter, c.waitSteps);
        Exit(attack);
        Engine::Destroy(*parts.object);
        Step();
    }
}

TEST_F(RangedAttack, ItTurnsAtItsCappedRateAndShowsTheSightOnlyWhileCharging) {
    RangedAttackTuning tuning;
    tuning.turnSpeedInDegrees = 45.0f;  // 5.625 degrees per step
    tuning.attackChargeTime = 1.0f;
    auto& attack = MakeRanged(tuning);
    BodyMover(attack);
    Step();
    Enter(attack);
    Step();  // the snap towards the hero lands at the body's next step
    EXPECT_LT(AngleDegrees(attack.GetTransform().Forward(), {0, 0, 1}), 0.01f);
    EXPECT_TRUE(sight->IsActive);
    EXPECT_EQ(sight->Target.Get(), hero);
    EXPECT_FLOAT_EQ(sight->Range, 5.0f);

    hero->GetTransform().SetPosition({5, 0, 0});  // a quarter turn to the right
    glm::vec3 before = attack.GetTransform().Forward();
    float lastOff = 90.0f;
    while (attack.State() == Phase::Charging) {
        Step();
        const glm::vec3 now = attack.GetTransform().Forward();
        EXPECT_LE(AngleDegrees(before, now), 5.625f + 0.01f);
        const float off = AngleDegrees(now, {1, 0, 0});
        EXPECT_LE(off, lastOff + 0.01f);
        if (attack.State() == Phase::Charging) {
            EXPECT_TRUE(sight->IsActive);
            EXPECT_EQ(sight->VisualDirection, sight->CombatDirection);
            EXPECT_NEAR(sight->CombatDirection.y, 0.0f, 1e-5f);
        }
        before = now;
        lastOff = off;
    }
    EXPECT_LT(lastOff, 90.0f - 5.0f * 5.625f);
    // Firing: the sight goes off and the enemy holds still.
    Step();
    const glm::vec3 held = attack.GetTransform().Forward();
    ASSERT_EQ(attack.State(), Phase::Firing);
    EXPECT_FALSE(sight->IsActive);
    Step(3);
    EXPECT_LT(AngleDegrees(held, attack.GetTransform().Forward()), 1e-3f);
}

TEST_F(RangedAttack, AShotLeavesAlongTheFlattenedFacingFromTheLoweredMuzzle) {
    struct Case {
        const char* name;
        bool muzzle;
        glm::vec3 spawn;
    };
    const Case cases[] = {{"muzzle at (0.3, 1.5, 0.6)", true, {0.3f, 1.0f, 0.6f}}, {"no muzzle", false, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RangedAttackTuning tuning;
        tuning.attackChargeTime = tuning.preFireDelay = 0.0f;
        auto& attack = MakeRanged(tuning);
        if (!c.muzzle) attack.SetAttackPositionTransform(nullptr);
        Enter(attack);
        Step(2);
        ASSERT_EQ(parts.weapon->volleys.size(), 1u);
        const auto& volley = parts.weapon->volleys.front();
        EXPECT_NEAR(glm::distance(volley.spawnPoint, c.spawn), 0.0f, 1e-5f);
        // Towards the point 20 ahead of the body, on the ground plane.
        const glm::vec3 expected = glm::normalize(glm::vec3(-c.spawn.x, 0, 20 - c.spawn.z));
        EXPECT_NEAR(glm::distance(volley.direction, expected), 0.0f, 1e-5f);
        Exit(attack);
        Engine::Destroy(*parts.object);
        Step();
    }
}

struct BurstCase {
    const char* name;
    int shotCount;
    float attackSpeed;  // 10: 0.1 s per attack; 1: 1 s
    std::size_t shots;
    double burstSeconds;  // from the end of Firing to Waiting
};

TEST_F(RangedAttack, ABurstFiresWhatTheWeaponAllowsAbout0Point2sApartThenWaits) {
    UseStep(0.02);
    const std::vector<BurstCase> cases = {
        {"ready weapon", 3, 10.0f, 3, 0.6},
        {"one second per attack: only the first", 3, 1.0f, 1, 0.6},
        {"no shots: back to waiting in the same step", 0, 10.0f, 0, 0.0},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(c.name);
        RangedAttackTuning tuning;
        tuning.attackChargeTime = tuning.preFireDelay = 0.05f;
        tuning.shotCount = c.shotCount;
        tuning.timeBetweenShots = 0.2f;
        auto& attack = MakeRanged(tuning, WithSpeed(c.attackSpeed));
        Enter(attack);
        while (attack.State() != Phase::Firing) Step();
        while (attack.State() == Phase::Firing) Step();
        const double burstStart = Engine::Time::GetTime();
        int triggers = TakeTriggers("Attacking");
        while (attack.State() == Phase::BurstFiring) {
            EXPECT_FALSE(sight->IsActive);
            Step();
            triggers += TakeTriggers("Attacking");
        }
        EXPECT_EQ(attack.State(), Phase::Waiting);
        // Each wait ends at the first frame past it: up to one step late.
        const double elapsed = Engine::Time::GetTime() - burstStart;
        EXPECT_GE(elapsed, c.burstSeconds - 1e-6);
        EXPECT_LE(elapsed, c.burstSeconds + c.shotCount * 0.02 + 1e-6);
        const auto& volleys = parts.weapon->volleys;
        ASSERT_EQ(volleys.size(), c.shots);
        EXPECT_EQ(triggers, static_cast<int>(c.shots));  // a skipped shot plays no animation
        for (std::size_t i = 1; i < volleys.size(); ++i) {
            EXPECT_GE(volleys[i].time - volleys[i - 1].time, 0.2 - 1e-6);
            EXPECT_LE(volleys[i].time - volleys[i - 1].time, 0.22 + 1e-6);
        }
        Exit(attack);
        Engine::Destroy(*parts.object);
        Step();
    }
}

TEST_F(RangedAttack, ItAsksToLeaveAtRangePlusLenienceBelowTheMinimumAndOutOfSightAfterAShot) {
    RangedAttackTuning tuning;
    tuning.minDistance = 1.0f;
    auto& attack = MakeRanged(tuning);
    Enter(attack);
    struct Case {
        float distance;
        bool leaves;
    };
    // AttackRange 5: the lenience makes 5.5 the first distance that leaves.
    const Case cases[] = {{5.5f, true}, {5.49f, false}, {3.0f, false}, {1.0f, false}, {0.99f, true}};
    for (const Case& c : cases) {
        hero->GetTransform().SetPosition({0, 0, c.distance});
        EXPECT_EQ(attack.ShouldTransitionOut(), c.leaves) << "at " << c.distance;
    }
    Exit(attack);
    Engine::Destroy(*parts.object);
    Step();

    // With sight required, a wall is noticed only after the next shot.
    hero->GetTransform().SetPosition({0, 0, 4});
    tuning.requiresLineOfSight = true;
    tuning.attackChargeTime = tuning.preFireDelay = tuning.postFireDelay = 0.1f;
    auto& sighted = MakeRanged(tuning, WithSpeed(4.0f));
    Enter(sighted);
    Engine::GameObject& wall = Make("Wall", {0, 1, 2}, kWallLayer);
    AddBox(wall, {4, 2, 0.5f});
    Step();
    ASSERT_EQ(sighted.State(), Phase::Firing);
    EXPECT_FALSE(sighted.ShouldTransitionOut());
    Step();
    ASSERT_EQ(sighted.State(), Phase::Waiting);
    EXPECT_FALSE(sighted.HasLineOfSightToTarget());
    EXPECT_TRUE(sighted.ShouldTransitionOut());
    // Entering again trusts the sight until the next shot.
    Exit(sighted);
    Enter(sighted);
    EXPECT_FALSE(sighted.ShouldTransitionOut());
}

TEST_F(RangedAttack, WithoutItsTargetItDoesNothingAndHoldsNoMachine) {
    RangedAttackTuning tuning;
    tuning.turnSpeedInDegrees = 45.0f;
    tuning.attackChargeTime = tuning.preFireDelay = tuning.postFireDelay = 1.0f;
    auto& attack = MakeRanged(tuning, WithSpeed(4.0f));  // 0.25 s each: three steps
    BodyMover(attack);
    Enter(attack);
    Step();
    ASSERT_EQ(attack.State(), Phase::Charging);
    ASSERT_TRUE(sight->IsActive);
    ASSERT_TRUE(attack.CanTransitionIn());
    Engine::Destroy(*hero);
    Step();
    const glm::vec3 facing = attack.GetTransform().Forward();
    const Phase phase = attack.State();
    Step(20);  // long past a whole cycle
    EXPECT_FALSE(sight->IsActive);
    EXPECT_TRUE(parts.weapon->volleys.empty());
    EXPECT_EQ(attack.State(), phase);
    EXPECT_LT(AngleDegrees(facing, attack.GetTransform().Forward()), 1e-3f);
    EXPECT_FALSE(attack.CanTransitionIn());
    EXPECT_TRUE(attack.ShouldTransitionOut());
    // Entered again anyway: still nothing.
    Exit(attack);
    Enter(attack);
    Step(20);
    EXPECT_TRUE(parts.weapon->volleys.empty());

    // Made while no hero exists: reported, and never set up.
    auto& late = MakeRanged(tuning);
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "Failed to find the PlayerController"));
    EXPECT_FALSE(late.IsSetUp());
    EXPECT_FALSE(late.CanTransitionIn());
    EXPECT_TRUE(late.ShouldTransitionOut());
}

TEST_F(RangedAttack, LeavingMidBurstDropsTheRestAndHidesTheSight) {
    UseStep(0.02);
    RangedAttackTuning tuning;
    tuning.attackChargeTime = tuning.preFireDelay = 0.05f;
    tuning.shotCount = 3;
    tuning.timeBetweenShots = 0.2f;
    auto& attack = MakeRanged(tuning, WithSpeed(10.0f));
    Enter(attack);
    while (parts.weapon->volleys.empty()) Step();
    ASSERT_EQ(attack.State(), Phase::BurstFiring);
    Exit(attack);
    Step(60);
    EXPECT_EQ(parts.weapon->volleys.size(), 1u);

    // Left while charging: the sight does not hang on where the enemy stood.
    attack.Tuning().attackChargeTime = 1.0f;
    Enter(attack);
    Step();
    ASSERT_EQ(attack.State(), Phase::Charging);
    ASSERT_TRUE(sight->IsActive);
    Exit(attack);
    EXPECT_FALSE(sight->IsActive);
}

}  // namespace
}  // namespace AttackTesting
