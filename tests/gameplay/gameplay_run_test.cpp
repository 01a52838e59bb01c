// Run experience and level-ups, finisher points and the enemy lists.

#include "enemies/enemy_controller.h"
#include "gameplay/gameplay_fixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

using ::testing::ElementsAre;
using Quor::AI::EnemyController;

namespace QuorTesting {
namespace {

// Starts a run whose mode does not move through the rooms by itself, so the state changes only
// when a test asks for it.
class GameplayRunTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // Has to come before StartRun, because the mode otherwise answers the Setup state by
        // deferring the next one.
        mode->autoAdvance = false;
        StartRun();
    }
    // Builds an enemy without announcing it: it enters the controller's lists only when a test
    // raises EnemySpawn.
    EnemyController& Enemy(int points, int xp = 5, bool boss = false) {
        auto& enemy = Engine::GameObject::Create("Enemy").AddComponent<EnemyController>();
        enemy.SetPointValue(points);
        enemy.SetExperienceDropped(xp);
        enemy.SetIsBoss(boss);
        return enemy;
    }
};

// One run of AddExperience calls. The gains are given one call at a time, and the last three
// fields are what must hold after the final call.
struct XpCase {
    const char* name;
    int startLevel;
    std::vector<int> gains;
    int level;
    int experience;
    // Levels granted whose level-up screen has not been finished yet.
    int pending;
};

class ExperienceTest : public GameplayRunTest, public ::testing::WithParamInterface<XpCase> {};

// A call grants one level at most and keeps the rest. With a cost of 100, a gain of 250 from level
// 1 gives level 2 and leaves 150, though 150 would pay for another level. The next call, even with
// a gain of 0, grants level 3 and leaves 50.
TEST_P(ExperienceTest, GrantsAtMostOneLevelPerCall) {
    const XpCase& c = GetParam();
    // Lowered to 3 so that the last case can start at the top level, where experience still adds
    // up but buys nothing.
    mode->maxPlayerLevel = 3;  // cost 100 per level
    controller->SetPlayerLevelForResume(c.startLevel, 0);
    for (int gain : c.gains) controller->AddExperience(gain);
    EXPECT_EQ(controller->PlayerLevel(), c.level);
    EXPECT_EQ(controller->CurrentExperience(), c.experience);
    EXPECT_EQ(controller->PendingLevelUps(), c.pending);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Gains, ExperienceTest,
    ::testing::Values(XpCase{"BelowCost", 1, {99}, 1, 99, 0}, XpCase{"ExactlyCost", 1, {100}, 2, 0, 1},
                      XpCase{"TwoLevelsAtOnceWait", 1, {250}, 2, 150, 1},
                      XpCase{"ZeroGainGrantsTheWaitingLevel", 1, {250, 0}, 3, 50, 2},
                      XpCase{"MaxLevelStillAccumulates", 3, {500}, 3, 500, 0}),
    [](const ::testing::TestParamInfo<XpCase>& info) { return std::string(info.param.name); });

// The value is a share of the level cost: 0.255 of 100 is 25.5, and the fraction is dropped.
TEST_F(GameplayRunTest, NormalizedExperienceIsAShareOfTheLevelCostAndNothingAtMaxLevel) {
    controller->AddNormalizedXp(0.255f);  // 25.5 truncated
    EXPECT_EQ(controller->CurrentExperience(), 25);
    // Turning a NaN into an int is undefined in C++, so it must be caught before the conversion;
    // it adds nothing.
    controller->AddNormalizedXp(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(controller->CurrentExperience(), 25);
    // Level 10 is the mode's default maximum. There a share adds nothing, unlike a plain
    // AddExperience, which still accumulates.
    controller->SetPlayerLevelForResume(10, 0);
    controller->AddNormalizedXp(0.5f);
    EXPECT_EQ(controller->CurrentExperience(), 0);
}

// A level below 1 becomes 1 and negative experience becomes 0, with a separate warning for the two
// values.
TEST_F(GameplayRunTest, ResumeValuesOutOfRangeAreCorrected) {
    controller->SetPlayerLevelForResume(0, -4);
    EXPECT_EQ(controller->PlayerLevel(), 1);
    EXPECT_EQ(controller->CurrentExperience(), 0);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Invalid level value 0"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Invalid xp value -4"));
    controller->SetPlayerLevelForResume(4, 250);  // stored as given, no level-up check
    EXPECT_EQ(controller->PlayerLevel(), 4);
    EXPECT_EQ(controller->CurrentExperience(), 250);
    EXPECT_EQ(controller->PendingLevelUps(), 0);
}

// The controller passes the end of a level-up screen and the end of the experience bar on to the
// mode, which counts them.
TEST_F(GameplayRunTest, LevelUpScreensAndTheExperienceBarReachTheMode) {
    // Exactly the cost of one level, so one level-up is waiting before the first finish.
    controller->AddExperience(100);
    Quor::GameplayEvents::FinishLevelUp();
    EXPECT_EQ(controller->PendingLevelUps(), 0);
    Quor::GameplayEvents::FinishLevelUp();  // no floor
    EXPECT_EQ(controller->PendingLevelUps(), -1);
    EXPECT_EQ(mode->postLevelUps, 2);

    // The flag holds from the start notice to the finish notice, and only the finish reaches the
    // mode.
    Quor::GameplayEvents::XpUpdateStarted();
    EXPECT_TRUE(controller->ProcessingXpGain());
    Quor::GameplayEvents::XpUpdateFinished();
    EXPECT_FALSE(controller->ProcessingXpGain());
    EXPECT_EQ(mode->postGainedXps, 1);
}

// Points already gathered, the points of the enemy being asked about, and whether it should
// stagger.
struct StaggerCase {
    int gathered;
    int enemyPoints;
    bool staggers;
};

class StaggerTest : public GameplayRunTest, public ::testing::WithParamInterface<StaggerCase> {};

// The enemy's own points count along with those gathered, and the threshold of 100 is inclusive:
// 99 + 1 staggers, 98 + 1 does not.
TEST_P(StaggerTest, StaggersWhenThePointsReachTheThreshold) {
    controller->AddFenwoKillPoints(GetParam().gathered);
    // ShouldStagger is called on the class, yet its answer depends on the points gathered by the
    // live controller.
    EXPECT_EQ(Quor::GameplayController::ShouldStagger(Enemy(GetParam().enemyPoints)), GetParam().staggers);
}

// The last case shows that an enemy worth 0 staggers too once the gathered points alone are past
// the threshold.
INSTANTIATE_TEST_SUITE_P(Points, StaggerTest,
                         ::testing::Values(StaggerCase{99, 1, true}, StaggerCase{98, 1, false},
                                           StaggerCase{0, 100, true}, StaggerCase{150, 0, true}));

// Two deaths gather 60 + 30 = 90, so an enemy worth 10 reaches 100. After a stagger the count is 0
// again and the same 10 points fall short.
TEST_F(GameplayRunTest, DeathsGatherFinisherPointsAndAStaggerResetsThem) {
    EnemyController& a = Enemy(60);
    EnemyController& b = Enemy(30);
    Quor::GameplayEvents::EnemyDeath(&a);
    Quor::GameplayEvents::EnemyDeath(&b);
    EXPECT_EQ(controller->FenwoKillPoints(), 90);
    EXPECT_TRUE(Quor::GameplayController::ShouldStagger(Enemy(10)));
    Quor::GameplayEvents::EnemyStaggered(&a);
    EXPECT_EQ(controller->FenwoKillPoints(), 0);
    EXPECT_FALSE(Quor::GameplayController::ShouldStagger(Enemy(10)));
    // With nothing gathered and an enemy worth 0, only this switch can make the answer true. It is
    // set on the class, so it is turned off again before other tests run.
    Quor::GameplayController::SetDebugGuaranteedStagger(true);
    EXPECT_TRUE(Quor::GameplayController::ShouldStagger(Enemy(0)));
    Quor::GameplayController::SetDebugGuaranteedStagger(false);
}

// The controller follows the hub only while enabled, and once per enabling.
TEST_F(GameplayRunTest, ADisabledControllerHearsNothingFromTheHubAndOnceWhenEnabledAgain) {
    EnemyController& enemy = Enemy(30);
    controller->SetEnabled(false);
    // What is raised while the controller is disabled is lost, not kept for later: the final count
    // is 30, not 60.
    Quor::GameplayEvents::EnemyDeath(&enemy);
    Quor::GameplayEvents::XpUpdateStarted();
    EXPECT_EQ(controller->FenwoKillPoints(), 0);
    EXPECT_FALSE(controller->ProcessingXpGain());

    // Enabled twice in a row of switches. A subscription left over from the first time would count
    // the death below twice and give 60.
    controller->SetEnabled(true);
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    Quor::GameplayEvents::EnemyDeath(&enemy);
    EXPECT_EQ(controller->FenwoKillPoints(), 30);
    Quor::GameplayEvents::XpUpdateStarted();
    EXPECT_TRUE(controller->ProcessingXpGain());
}

// Spawns and stagger checks both read the enemy through the installed reader, and without one they
// throw instead of carrying on with made-up values.
TEST_F(GameplayRunTest, ReadingAnEnemyWithoutTheEnemiesReaderIsAProgrammingError) {
    EnemyController& grunt = Enemy(10);
    Quor::GameplayController::UseEnemyReader(nullptr);
    EXPECT_THROW(Quor::GameplayEvents::EnemySpawn(&grunt), Engine::ProgrammingError);
    EXPECT_THROW(Quor::GameplayController::ShouldStagger(grunt), Engine::ProgrammingError);
    // Registering the enemies content installs the reader again, so the same spawn now goes
    // through.
    Quor::AI::RegisterEnemiesContent(Engine::Content::Registry::Get());
    Quor::GameplayEvents::EnemySpawn(&grunt);
    EXPECT_THAT(controller->Enemies(), ElementsAre(&grunt));
}

// Spawns and deaths keep the lists of enemies and bosses, while the mode is told of each report,
// including the repeated one that the list ignores.
TEST_F(GameplayRunTest, EnemyListsFollowSpawnsAndDeaths) {
    // The two experience values differ, so the 70 found below can only come from the boss. It also
    // stays under the cost of 100, so no level-up takes any of it away.
    EnemyController& grunt = Enemy(10, 40);
    EnemyController& boss = Enemy(50, 70, true);
    Quor::GameplayEvents::EnemySpawn(&grunt);
    Quor::GameplayEvents::EnemySpawn(&grunt);  // listed once, reported twice
    Quor::GameplayEvents::EnemySpawn(&boss);
    EXPECT_THAT(controller->Enemies(), ElementsAre(&grunt, &boss));
    EXPECT_THAT(controller->Bosses(), ElementsAre(&boss));
    EXPECT_THAT(mode->spawned, ElementsAre(&grunt, &grunt, &boss));
    EXPECT_TRUE(controller->InBossRoom());

    Quor::GameplayEvents::EnemyDeath(&boss);
    EXPECT_THAT(controller->Enemies(), ElementsAre(&grunt));
    EXPECT_TRUE(controller->Bosses().empty());
    EXPECT_TRUE(controller->InBossRoom());  // until the next room
    EXPECT_EQ(controller->CurrentExperience(), 70);
    EXPECT_THAT(mode->died, ElementsAre(&boss));

    // Moving on to the next level ends the boss room; the boss's death alone did not.
    controller->StartGameplayTransition(Quor::GameplayTransition::GoToNextLevel);
    EXPECT_FALSE(controller->InBossRoom());
}

}  // namespace
}  // namespace QuorTesting
