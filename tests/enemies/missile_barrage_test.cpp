// The missile barrage on authored enemies without a room: its count and
// pacing, the muzzles in turn, the turning stretches, the jetpack parts'
// log lines, a take-off taken over by a push or left early, and an empty
// missile template.

#include "ranged_kinds_fixture.h"

#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/missile_barrage_attack_controller.h"

#include <map>
#include <string>
#include <vector>

namespace RangedKindsTesting {
namespace {

using Quor::AI::Controllers::MissileBarrageAttackController;
using Barrage = MissileBarrageAttackController;

// Both part lists open with a comma because they are spliced in behind JSON that is already there.
// The muzzles sit at x -1, 0 and 1, so the x of a leased missile tells which muzzle it left from.
constexpr const char* kMuzzles = R"(, {"name": "M0", "position": [-1, 1, 0]}, {"name": "M1", "position": [0, 1, 0]},
    {"name": "M2", "position": [1, 1, 0]}, {"name": "Pack"}, {"name": "Flame"})";
// The keys are what the controller looks up, the objects are the names in kMuzzles; a renamed part
// has to change in both strings.
constexpr const char* kMuzzleRefs = R"(, "visualComponentReference": [{"key": "Jetpack", "value": {"object": "Pack"}},
    {"key": "JetpackBoost", "value": {"object": "Flame"}}, {"key": "Muzzle0", "value": {"object": "M0"}},
    {"key": "Muzzle1", "value": {"object": "M1"}}, {"key": "Muzzle2", "value": {"object": "M2"}}])";
// No leading comma here: MakeBarrage puts one in front of any fields that are not empty.
constexpr const char* kThreeMuzzles = R"("muzzleInformation": [{"key": "Muzzle0", "shootAnimationKey": "A"},
    {"key": "Muzzle1", "shootAnimationKey": "B"}, {"key": "Muzzle2", "shootAnimationKey": "C"}])";

// The state is driven by hand: a test makes the enemy, calls StateEnter itself, then lets Attack
// alternate StateUpdate with world steps. Tweens run on the world steps, so they go on even when
// no StateUpdate is called.
class BarrageTest : public RangedKindsFixture {
protected:
    // The extra fields go in after the default ones, so a key given again, such as a null
    // projectilePrefab, is meant to replace the default. Tests that build several enemies give
    // each its own name.
    Barrage& MakeBarrage(const std::string& fields, float shotRate = 1.0f, bool withParts = true,
                         const std::string& name = "barrager") {
        MakeHero({0, 0, 10});
        enemy = &Spawn(name,
                       R"({"type": "MissileBarrageAttackController", "attackTag": "claw",
                           "projectilePrefab": {"template": "shots/missile"},
                           "muzzleFlashPrefab": {"template": "fx/flash"})" +
                           (fields.empty() ? "" : ", " + fields) + R"(}, {"type": "Tweener"})",
                       {0, 0, 0}, shotRate, withParts ? kMuzzles : "", withParts ? kMuzzleRefs : "");
        barrage = enemy->GetGameObject().GetComponent<Barrage>();
        return *barrage;
    }

    // A record of one Attack call, with steps counted from 0 at that call and not from StateEnter.
    struct Run {
        std::map<int, int> steps;          // steps spent in each sub-state
        std::vector<int> shotSteps;        // the step of each missile
        std::vector<glm::vec3> shots;      // where each missile was leased
        int firingEntered = -1;            // the first step in Firing
        std::map<int, bool> turned;        // whether the facing changed in a sub-state
        float heightAtFiring = 0.0f;
    };
    // Runs the attack to its end, one step of the state and of the world at a time.
    Run Attack(int budget = 3000) {
        // The budget only keeps a stuck barrage from looping for ever. The loop may therefore end
        // before Finished, and a test that depends on the end has to check the sub-state.
        Run run;
        for (int step = 0; step < budget && barrage->SubStateValue() != Barrage::Finished; ++step) {
            // Read before the update, so a step is booked to the sub-state it began in, even if
            // the update moves on to the next one.
            const int value = barrage->SubStateValue();
            ++run.steps[value];
            if (value == Barrage::Firing && run.firingEntered < 0) {
                run.firingEntered = step;
                run.heightAtFiring = enemy->GetTransform().Position().y;
            }
            const glm::vec3 facing = enemy->GetTransform().Forward();
            barrage->StateUpdate();
            // Only turning done by StateUpdate counts, since the facing is compared before the
            // world steps. Entries are added only when true, which lets tests ask with count().
            if (glm::length(enemy->GetTransform().Forward() - facing) > 1e-5f) run.turned[value] = true;
            for (const glm::vec3 shot : NewShots()) {
                run.shots.push_back(shot);
                run.shotSteps.push_back(step);
            }
            Steps(1);
        }
        return run;
    }

    // Both are set by MakeBarrage and replaced by its next call; Attack uses them unchecked, so
    // MakeBarrage has to come first.
    Quor::AI::EnemyController* enemy = nullptr;
    Barrage* barrage = nullptr;
};

TEST_F(BarrageTest, DefaultsFireThirteenFromTheFirstFiringStepThenLandForASecondAndCoolForOne) {
    auto& attack = MakeBarrage("");
    attack.StateEnter();
    const Run run = Attack();
    ASSERT_EQ(attack.SubStateValue(), Barrage::Finished);
    EXPECT_TRUE(attack.ShouldTransitionOut());
    ASSERT_EQ(run.shots.size(), 13u);
    EXPECT_EQ(attack.ShotsFired(), 13);
    // The first missile leaves on the very step Firing begins, without waiting out a shot
    // interval.
    EXPECT_EQ(run.shotSteps.front(), run.firingEntered);
    EXPECT_NEAR(run.heightAtFiring, 2.0f, 1e-3f);
    // A second is 64 steps; a tween completes within a step of its end.
    EXPECT_NEAR(run.steps.at(Barrage::Takeoff), 64, 1);
    EXPECT_NEAR(run.steps.at(Barrage::Landing), 64, 1);
    // Exact, unlike the two tweened stretches above.
    EXPECT_EQ(run.steps.at(Barrage::Cooldown), 64);
    EXPECT_NEAR(enemy->GetTransform().Position().y, 0.0f, 1e-3f);
    EXPECT_FALSE(AnimatorOf(*enemy).GetBool("Fly"));
}

TEST_F(BarrageTest, MissilesAreOneTimePerAttackApartInWholeSteps) {
    struct Case {
        float shotRate;
        int stepsApart;
    };
    // The gap is 64 steps divided by the rate, rounded up to a whole step: 64 / 4 = 16, while 64 /
    // 3 = 21.33 becomes 22.
    for (const Case c : {Case{1.0f, 64}, Case{4.0f, 16}, Case{3.0f, 22}}) {
        SCOPED_TRACE(c.shotRate);
        auto& attack = MakeBarrage("", c.shotRate, true, "rate" + std::to_string(static_cast<int>(c.shotRate)));
        attack.StateEnter();
        const Run run = Attack(6000);
        ASSERT_EQ(run.shotSteps.size(), 13u);
        for (std::size_t i = 1; i < run.shotSteps.size(); ++i)
            EXPECT_EQ(run.shotSteps[i] - run.shotSteps[i - 1], c.stepsApart) << i;
        // MakeBarrage makes a new hero and enemy each time, so the old pair is removed and a step
        // run before the next case.
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

// The last of 13 missiles has index 12, and 12 % 3 = 0, so it leaves muzzle 0 at x -1. The second
// barrage opening at x 0 shows that neither StateExit nor StateEnter resets the turn.
TEST_F(BarrageTest, ThreeMuzzlesFireInTurnAndTheNextBarrageGoesOnFromTheNextMuzzle) {
    auto& attack = MakeBarrage(kThreeMuzzles);
    ASSERT_EQ(attack.Muzzles().Count(), 3u);
    attack.StateEnter();
    const Run first = Attack();
    ASSERT_EQ(first.shots.size(), 13u);
    for (std::size_t i = 0; i < first.shots.size(); ++i)
        EXPECT_NEAR(first.shots[i].x, static_cast<float>(i % 3) - 1.0f, 1e-3f) << i;  // ... ending on muzzle 0
    attack.StateExit();
    attack.StateEnter();
    const Run second = Attack();
    ASSERT_FALSE(second.shots.empty());
    EXPECT_NEAR(second.shots.front().x, 0.0f, 1e-3f);  // muzzle 1
}

TEST_F(BarrageTest, WithoutUsableMuzzlesEveryMissileLeavesFromTheEnemy) {
    // No list, and a list whose muzzles the model lacks.
    for (const std::string& fields : {std::string(""), std::string(R"("muzzleInformation": [{"key": "Nowhere"}])")}) {
        SCOPED_TRACE(fields);
        auto& attack = MakeBarrage(fields, 1.0f, true, fields.empty() ? "plain" : "lost");
        // In both cases one fallback entry stands in, so the count is 1 and not 0.
        ASSERT_EQ(attack.Muzzles().Count(), 1u);
        attack.StateEnter();
        const glm::vec3 before = enemy->GetTransform().Position();
        const Run run = Attack();
        ASSERT_EQ(run.shots.size(), 13u);
        for (const glm::vec3 shot : run.shots) {
            EXPECT_NEAR(shot.x, before.x, 1e-3f);
            EXPECT_NEAR(shot.y, 2.0f, 1e-3f);  // aloft
        }
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(BarrageTest, ItTurnsInTakeoffHoverAndFiringOnly) {
    // The slow rotation keeps the quarter turn unfinished, and the half-second times give the
    // hover and the firing cooldown steps in which turning could show.
    auto& attack = MakeBarrage(R"("tuning": {"rotationSpeed": 0.2, "postTakeoffTime": 0.5, "firingCooldown": 0.5})");
    heroObject->GetTransform().SetPosition({10, 0, 0});  // to the side: it is still turning throughout
    attack.StateEnter();
    const Run run = Attack();
    for (const int value : {Barrage::Takeoff, Barrage::PostTakeoff, Barrage::Firing})
        EXPECT_TRUE(run.turned.count(value)) << value;
    for (const int value : {Barrage::Start, Barrage::FiringCooldown, Barrage::Landing, Barrage::Cooldown})
        EXPECT_FALSE(run.turned.count(value)) << value;
}

// (The model's own lookup logs its error as well.)
TEST_F(BarrageTest, MissingJetpackPartsAreLoggedAsPlainLinesAndItStillFlies) {
    MakeBarrage("", 1.0f, false, "bare");
    // Checked before StateEnter: the parts are looked up while the enemy is being set up, not when
    // the attack starts.
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Info, "No reference with tag Jetpack found on Model"));
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Info, "No reference with tag JetpackBoost found on Model"));
    barrage->StateEnter();
    EXPECT_EQ(Attack().shots.size(), 13u);
}

TEST_F(BarrageTest, TheJetpackShowsForTheFlightAndThePackHidesOnLanding) {
    auto& attack = MakeBarrage("");
    ASSERT_NE(attack.Jetpack(), nullptr);
    EXPECT_FALSE(attack.Jetpack()->ActiveSelf());
    attack.StateEnter();
    // One update takes the barrage from Start to Takeoff, and that is when the parts appear.
    attack.StateUpdate();
    ASSERT_EQ(attack.SubStateValue(), Barrage::Takeoff);
    EXPECT_TRUE(attack.Jetpack()->ActiveSelf());
    EXPECT_TRUE(attack.JetpackBoost()->ActiveSelf());
    EXPECT_TRUE(AnimatorOf(*enemy).GetBool("Fly"));
    // Carries on from Takeoff to the end, as Attack does not enter the state again.
    Attack();
    EXPECT_FALSE(attack.Jetpack()->ActiveSelf());
}

TEST_F(BarrageTest, ATakeoffTakenOverByAPushStillLands) {
    auto& attack = MakeBarrage("");
    attack.StateEnter();
    // Ten steps are well inside the 64 of the climb, so the push arrives while the tween is still
    // running.
    for (int step = 0; step < 10; ++step) {
        attack.StateUpdate();
        Steps(1);
    }
    ASSERT_EQ(attack.SubStateValue(), Barrage::Takeoff);
    enemy->GetGameObject().GetComponent<Quor::AI::RigidbodyMover>()->AddShockwaveForce({1, 0, 0}, [] {});
    // A barrage left waiting on the interrupted climb would use up the budget and fail the
    // Finished check.
    Attack(4000);
    EXPECT_EQ(attack.SubStateValue(), Barrage::Finished);
    EXPECT_NEAR(enemy->GetTransform().Position().y, 0.0f, 1e-3f);
}

TEST_F(BarrageTest, LeftDuringTakeoffTheTweenStillEndsAloftAndMovesTheSequenceOn) {
    auto& attack = MakeBarrage("");
    attack.StateEnter();
    attack.StateUpdate();
    ASSERT_EQ(attack.SubStateValue(), Barrage::Takeoff);
    attack.StateExit();
    // Longer than the 64-step climb, with no StateUpdate: the tween's own completion sets
    // PostTakeoff, and nothing then moves the sequence further or brings the enemy down.
    Steps(80);
    EXPECT_EQ(attack.SubStateValue(), Barrage::PostTakeoff);
    EXPECT_NEAR(enemy->GetTransform().Position().y, 2.0f, 1e-3f);
}

TEST_F(BarrageTest, AnEmptyMissileTemplateIsLoggedOnceAndTheBarrageStillRunsItsCount) {
    auto& attack = MakeBarrage(R"("projectilePrefab": null)", 1.0f, true, "unarmed");
    attack.StateEnter();
    const Run run = Attack();
    EXPECT_TRUE(run.shots.empty());
    // Shots are counted even when no missile can be leased; otherwise the barrage would never
    // reach its 13 and land.
    EXPECT_EQ(attack.ShotsFired(), 13);
    EXPECT_EQ(CountContaining(Engine::Log::Level::Error, "has no projectilePrefab template"), 1u);
    EXPECT_EQ(attack.SubStateValue(), Barrage::Finished);
}

}  // namespace
}  // namespace RangedKindsTesting
