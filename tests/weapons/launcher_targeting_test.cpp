// The launcher's targeting: when it draws (no target, every changeTime under
// Time, only on a death under EnemyDeath), whom it may draw, what a target's
// death does, and how the launcher turns after each frame, locked or free.

#include "engine/object/programming_error.h"
#include "gameplay/gameplay_state.h"
#include "launcher_fixture.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace LauncherTesting {
namespace {

// Gives the tests a launcher whose targeting counts its draws. Random::Script fixes the index each
// draw takes, so the chosen enemy is known in advance, and Kill lets a target die between two
// steps.
class LauncherTargetingTest : public LauncherFixture {
protected:
    // A lob launcher that never shoots (no attack speed), so only its targeting acts.
    CountingTargeting& Targeting() {
        LauncherRecord idle;
        idle.shotRate = 0.0f;
        Initialized(MakeLauncher<LobLauncher>(), idle);
        return *targeting;
    }
    // The step numbers (from 1) at which the targeting drew, over `steps` steps.
    std::vector<int> DrawSteps(CountingTargeting& aim, int steps) {
        std::vector<int> at;
        for (int step = 1; step <= steps; ++step) {
            const int before = aim.selects;
            Steps(1);
            if (aim.selects != before) at.push_back(step);
        }
        return at;
    }
    // The tests check the targeting right after this call without another step, so the reaction to
    // a death has to happen inside it.
    static void Kill(Quor::AI::EnemyController& enemy) { enemy.GetHealth()->ReduceHealthToZero(true); }
};

TEST_F(LauncherTargetingTest, UnderTimeANewTargetIsDrawnEveryChangeTimeWhileTheOldOneLives) {
    auto& a = MakeEnemy("A", {0, 0, 5});
    auto& b = MakeEnemy("B", {5, 0, 0});
    CountingTargeting& aim = Targeting();
    // One index for each of the four expected draws: a, b, a, b. The draws are 100 steps apart,
    // which is 2 s.
    Engine::Random::Script({0, 1, 0, 1});
    EXPECT_EQ(DrawSteps(aim, 310), (std::vector<int>{1, 101, 201, 301}));
    EXPECT_EQ(aim.Target(), &b);  // drawn at 301 (index 1)
    EXPECT_TRUE(a.GetHealth()->CurrentHealth() > 0);
}

TEST_F(LauncherTargetingTest, UnderEnemyDeathTheTargetIsKeptUntilItDies) {
    auto& a = MakeEnemy("A", {0, 0, 5});
    auto& b = MakeEnemy("B", {5, 0, 0});
    CountingTargeting& aim = Targeting();
    aim.SetChangeCondition(ChangeConditions::EnemyDeath);
    // The first 0 picks a out of a and b. By the second draw a is dead and b alone is left, so 0
    // picks b.
    Engine::Random::Script({0, 0});
    EXPECT_EQ(DrawSteps(aim, 300), std::vector<int>{1});
    ASSERT_EQ(aim.Target(), &a);
    // The death itself triggers the second draw; no step runs before the checks.
    Kill(a);
    EXPECT_EQ(aim.selects, 2);
    EXPECT_EQ(aim.Target(), &b);
}

TEST_F(LauncherTargetingTest, WithoutTheSameTargetALoneEnemyIsClearedThenDrawnAgainNextStep) {
    auto& only = MakeEnemy("Only", {0, 0, 5});
    CountingTargeting& aim = Targeting();
    aim.SetCanSelectSameTarget(false);
    // The first draw is on step 1, so the timed one is due on step 101, the step after these.
    Steps(100);
    ASSERT_EQ(aim.Target(), &only);
    Steps(1);  // the timed re-draw has nobody else
    EXPECT_FALSE(aim.TargetSet());
    EXPECT_EQ(aim.Target(), nullptr);
    // With the target cleared there is no current target left to exclude, so the same enemy can be
    // drawn again.
    Steps(1);
    EXPECT_TRUE(aim.TargetSet());
    EXPECT_EQ(aim.Target(), &only);
}

// Describes which of three enemies are ruled out and the scripted indices for the draw. A negative
// expected value also hides the third enemy, so that nobody is left.
struct EligibilityCase {
    const char* name;
    bool staggerFirst;
    bool hideSecond;
    std::vector<double> draws;  // indices into what is left
    int expected;               // index of the chosen enemy, -1 for none
};

class LauncherEligibilityTest : public LauncherTargetingTest,
                                public ::testing::WithParamInterface<EligibilityCase> {};

// An enemy that is drawn but not eligible is taken off the candidates, and the draw repeats among
// the rest until one fits or none remain.
TEST_P(LauncherEligibilityTest, StaggeredAndUntargetableEnemiesAreSkippedAndTheDrawGoesOn) {
    const EligibilityCase& c = GetParam();
    std::vector<Quor::AI::EnemyController*> enemies{&MakeEnemy("E0", {0, 0, 5}), &MakeEnemy("E1", {5, 0, 0}),
                                                    &MakeEnemy("E2", {-5, 0, 0})};
    if (c.staggerFirst) {
        enemies[0]->InstantStagger();
        ASSERT_TRUE(enemies[0]->IsStaggered());
    }
    if (c.hideSecond) enemies[1]->SetTargetable(false);
    if (c.expected < 0) enemies[2]->SetTargetable(false);
    CountingTargeting& aim = Targeting();
    Engine::Random::Script(c.draws);
    Steps(1);
    if (c.expected < 0) {
        EXPECT_FALSE(aim.TargetSet());
    } else {
        EXPECT_EQ(aim.Target(), enemies[static_cast<std::size_t>(c.expected)]);
    }
    // All three indices must be used up, which shows that each skipped enemy cost one draw and
    // that the last candidate was drawn as well.
    EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);
    // Drawn freely, the skipped ones never come up either.
    Engine::Random::ClearScript();
    // 40 draws make it practically certain that a skipped enemy would turn up if it could still be
    // chosen. The case with nobody left does not enter the loop.
    for (int i = 0; i < 40 && c.expected >= 0; ++i) {
        aim.SelectTarget();
        EXPECT_EQ(aim.Target(), enemies[2]) << "draw " << i;
    }
}

// In the first case 0 hits E0, which is staggered, then 0 among E1 and E2 hits the hidden E1, then
// 0 gives E2. In the second, 1 hits E1 first, then 0 hits E0, and E2 is left again.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherEligibilityTest,
    ::testing::Values(EligibilityCase{"StaggeredThenUntargetable", true, true, {0, 0, 0}, 2},
                      EligibilityCase{"UntargetableDrawnFirst", true, true, {1, 0, 0}, 2},
                      EligibilityCase{"NobodyLeft", true, true, {0, 0, 0}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTargetingTest, AReDrawnTargetNoLongerDrawsWhenTheOldOneDies) {
    auto& a = MakeEnemy("A", {0, 0, 5});
    auto& b = MakeEnemy("B", {5, 0, 0});
    CountingTargeting& aim = Targeting();
    // Step 1 draws a and step 101 draws b, which must also end the interest in a's death.
    Engine::Random::Script({0, 1});
    Steps(101);
    ASSERT_EQ(aim.Target(), &b);
    const int draws = aim.selects;
    Kill(a);
    EXPECT_EQ(aim.Target(), &b);
    EXPECT_EQ(aim.selects, draws);
}

// Drawing the same enemy again must not listen to its death twice: that would make four draws here
// instead of three. The third finds nobody alive, so the target is cleared.
TEST_F(LauncherTargetingTest, OneEnemyDrawnTwiceDrawsOnceWhenItDies) {
    auto& only = MakeEnemy("Only", {0, 0, 5});
    CountingTargeting& aim = Targeting();
    Steps(101);  // drawn at 1 and again at 101
    ASSERT_EQ(aim.selects, 2);
    ASSERT_EQ(aim.Target(), &only);
    Kill(only);
    EXPECT_EQ(aim.selects, 3);
    EXPECT_FALSE(aim.TargetSet());
}

// No step is taken, so the only thing that could raise the draw count is a reaction to the death
// of the target that was given up.
TEST_F(LauncherTargetingTest, SetNoTargetForgetsTheDeathOfTheOldTarget) {
    auto& a = MakeEnemy("A", {0, 0, 5});
    CountingTargeting& aim = Targeting();
    aim.SetTarget(a);
    aim.SetNoTarget();
    const int draws = aim.selects;
    Kill(a);
    EXPECT_EQ(aim.selects, draws);
}

TEST_F(LauncherTargetingTest, TeardownClearsTheTarget) {
    MakeEnemy("A", {0, 0, 5});
    CountingTargeting& aim = Targeting();
    Steps(1);
    ASSERT_TRUE(aim.TargetSet());
    // The enemy is still alive, so it is the state change alone that clears the target.
    Quor::GameplayController::EnteredState.Raise(Quor::GameplayState::Teardown);
    EXPECT_FALSE(aim.TargetSet());
    EXPECT_EQ(aim.Target(), nullptr);
}

TEST_F(LauncherTargetingTest, AnImpossibleChangeConditionIsAnArgumentOutOfRangeError) {
    auto& a = MakeEnemy("A", {0, 0, 5});
    CountingTargeting& aim = Targeting();
    aim.SetTarget(a);
    // 7 is not one of the enum's values. A target has to be set first, because the condition is
    // looked at only when there is one.
    aim.SetChangeCondition(static_cast<ChangeConditions>(7));
    // The error is caught by hand so that its text can be checked, including the name of the
    // parameter.
    try {
        aim.ShouldChangeTarget();
        FAIL() << "no error";
    } catch (const Engine::ProgrammingError& error) {
        EXPECT_NE(std::string(error.what()).find("out of the range"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("(Parameter 'changeCondition')"), std::string::npos);
    }
    // Without a target the question never reaches the condition.
    aim.SetNoTarget();
    // True even though the condition is still 7, since having no target already calls for a draw.
    EXPECT_TRUE(aim.ShouldChangeTarget());
}

// --- Aim ---------------------------------------------------------------------------------

TEST_F(LauncherTargetingTest, TheLauncherTurnsTowardsItsTargetAtTrackingSpeedAndFollowsTheHeroWithoutOne) {
    auto& a = MakeEnemy("A", {5, 0, 0});  // 90° to the right of the hero's forward (+z)
    CountingTargeting& aim = Targeting();
    aim.SetChangeCondition(ChangeConditions::EnemyDeath);
    Steps(1);
    ASSERT_EQ(aim.Target(), &a);
    const glm::vec3 start = glm::vec3(0, 0, 1);
    // 25 frames at 1 rad/s make 0.5 rad. The tolerance of 0.021 allows for one frame's turn of
    // 0.02 more or less, depending on whether the frame of the draw already turns.
    Steps(24);  // 25 frames of 0.02 s at 1 rad/s since the draw
    EXPECT_NEAR(YawBetween(aim.GetTransform().Forward(), start), 0.5f, 0.021f);
    // About 1.07 rad of the 90° are left and 100 steps could turn 2, so the aim has to stop on the
    // target and not run past it.
    Steps(100);
    EXPECT_NEAR(YawBetween(aim.GetTransform().Forward(), {1, 0, 0}), 0.0f, 1e-3f);
    aim.SetNoTarget();
    aim.SetChangeCondition(ChangeConditions::EnemyDeath);
    // Without this the next step would simply draw the same enemy again.
    a.SetTargetable(false);
    hero->GetTransform().LookAt({-3, 0, -3});
    // One step is enough for a turn of 135°, far beyond the 0.02 rad a frame allows when tracking,
    // so without a target the launcher takes the hero's direction at once.
    Steps(1);
    EXPECT_NEAR(YawBetween(aim.GetTransform().Forward(), hero->GetTransform().Forward()), 0.0f, 1e-3f);
}

// A modifier other than 1 locks the aim at the direction it has at that moment, and the locked
// direction then turns along with the launcher. A modifier of 1 releases the lock and resets the
// stored direction to zero.
TEST_F(LauncherTargetingTest, ALockedAimTurnsAtTheModifiedSpeedFromTheLockedDirectionUntilReleased) {
    auto& a = MakeEnemy("A", {5, 0, 0});
    CountingTargeting& aim = Targeting();
    aim.SetChangeCondition(ChangeConditions::EnemyDeath);
    aim.SetTarget(a);
    aim.SetTrackingSpeedMod(0.5f);
    ASSERT_TRUE(aim.DirectionLock());
    EXPECT_NEAR(glm::length(aim.LockedDirection() - glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
    Steps(50);  // 1 s at 0.5 rad/s
    EXPECT_NEAR(YawBetween(aim.GetTransform().Forward(), {0, 0, 1}), 0.5f, 1e-3f);
    EXPECT_NEAR(YawBetween(aim.LockedDirection(), {0, 0, 1}), 0.5f, 1e-3f);
    aim.SetTrackingSpeedMod(1.0f);
    EXPECT_FALSE(aim.DirectionLock());
    EXPECT_EQ(aim.LockedDirection(), glm::vec3(0.0f));
    // The aim goes on from the 0.5 rad it had reached and comes to 1.0, still short of the target
    // at about 1.57.
    Steps(25);  // 0.5 s at the full 1 rad/s
    EXPECT_NEAR(YawBetween(aim.GetTransform().Forward(), {0, 0, 1}), 1.0f, 1e-3f);
    // A modifier of 0 holds the aim still.
    aim.SetTrackingSpeedMod(0.0f);
    const glm::vec3 held = aim.GetTransform().Forward();
    // The target is still about 0.57 rad away, so only the modifier can be holding the aim.
    Steps(25);
    EXPECT_NEAR(YawBetween(aim.GetTransform().Forward(), held), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace LauncherTesting
