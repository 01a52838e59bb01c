// The in-run experience bar as the HUD authors it: leaving Setup shows the
// resumed run's level and share; after a fight it runs to the new share over
// 0.75 s while the gameplay flow holds pending level-ups, wraps past a level's
// end onto the new level, and once the run's last level is shown it stays full
// and raises nothing more. Missing references are named.

#include "run_screens_fixture.h"

#include "core/gameplay_events.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_run/experience_ui.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace RunScreensTesting {
namespace {

using Quor::GameplayController;
using Quor::GameplayState;
using Quor::UI::ExperienceUi;

class ExperienceBarTest : public RunScreensFixture {
protected:
    void SetUp() override {
        RunScreensFixture::SetUp();
        Engine::Transform* bar = gameplayUi->GetTransform().Find("ExperienceBar");
        ASSERT_NE(bar, nullptr);
        experience = bar->GetGameObject().GetComponent<ExperienceUi>();
        ASSERT_NE(experience, nullptr);
        fill = bar->Find("Fill")->GetGameObject().GetComponent<Engine::UI::Image>();
        level = bar->Find("Level")->GetGameObject().GetComponent<Engine::UI::TextLabel>();
        ASSERT_NE(fill, nullptr);
        ASSERT_NE(level, nullptr);
        subscriptions.push_back(Quor::GameplayEvents::XpUpdateStart.Subscribe([this] { ++started; }));
        subscriptions.push_back(Quor::GameplayEvents::XpUpdateFinish.Subscribe([this] { ++finished; }));
        Frames(1);
    }
    void TearDown() override {
        subscriptions.clear();
        RunScreensFixture::TearDown();
    }
    // The run as a resume left it, shown as the flow leaves Setup.
    void Resume(int runLevel, int xp) {
        controller->SetPlayerLevelForResume(runLevel, xp);
        GameplayController::ExitingState.Raise(GameplayState::Setup);
    }
    void FightEnds() { GameplayController::EnteredState.Raise(GameplayState::PostCombat); }

    ExperienceUi* experience = nullptr;
    Engine::UI::Image* fill = nullptr;
    Engine::UI::TextLabel* level = nullptr;
    int started = 0;
    int finished = 0;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(ExperienceBarTest, LeavingSetupShowsTheResumedRun) {
    Resume(3, 30);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f);
    EXPECT_EQ(level->Text(), "Level 3");
    EXPECT_EQ(started, 0);
}

TEST_F(ExperienceBarTest, AFightsGainRunsOverThreeQuartersOfASecondWhileTheFlowWaits) {
    Resume(1, 30);
    controller->AddExperience(40);
    FightEnds();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(controller->ProcessingXpGain());
    Frames(24);  // 0.4 s: part of the way
    EXPECT_GT(fill->FillAmount(), 0.35f);
    EXPECT_LT(fill->FillAmount(), 0.65f);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(controller->ProcessingXpGain());
    Frames(24);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.7f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(controller->ProcessingXpGain());
    EXPECT_EQ(level->Text(), "Level 1");
    Frames(30);  // nothing more once it has landed
    EXPECT_EQ(finished, 1);
}

// A gain of exactly the rest of the level wraps the bar and lands empty on the next.
TEST_F(ExperienceBarTest, AGainOfTheLevelsRestWrapsOntoTheNextLevelEmpty) {
    Resume(1, 30);
    controller->AddExperience(70);
    ASSERT_EQ(controller->PlayerLevel(), 2);
    FightEnds();
    Frames(24);
    EXPECT_EQ(level->Text(), "Level 1");  // the number changes when the run lands
    Frames(30);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_EQ(level->Text(), "Level 2");
}

TEST_F(ExperienceBarTest, TheLastLevelShowsAFullBarAndLaterGainsRaiseNothing) {
    Resume(9, 50);
    controller->AddExperience(50);
    ASSERT_EQ(controller->PlayerLevel(), controller->MaxPlayerLevel());
    FightEnds();
    Frames(60);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(experience->IsMaxLevel());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_EQ(level->Text(), "Max level");
    // A second fight, a forced update and an encounter's end leave it as it is.
    FightEnds();
    Quor::GameplayEvents::ForceXpUpdate.Raise();
    Quor::GameplayEvents::NpcEncounterEnd.Raise(Quor::LevelPieces::NpcType{});
    Frames(60);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
}

// A run resumed on its last level: the bar's first frame shows it full for
// good, and the run it began still ends, or the flow would wait forever.
TEST_F(ExperienceBarTest, ABarResumedOnTheLastLevelStillEndsItsRun) {
    Resume(controller->MaxPlayerLevel(), 0);
    controller->AddExperience(5);
    FightEnds();
    ASSERT_EQ(started, 1);
    Frames(60);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(controller->ProcessingXpGain());
    EXPECT_EQ(level->Text(), "Max level");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
}

// A resumed run may hold experience near the int maximum: running past the
// old level's end adds a level's cost to it, which must neither overflow
// nor keep the flow waiting.
TEST_F(ExperienceBarTest, ALevelGainedOnExperienceNearTheIntMaximumStillLands) {
    constexpr int kNearMax = std::numeric_limits<int>::max() - 10;
    Resume(1, kNearMax);
    controller->SetPlayerLevelForResume(2, kNearMax);
    FightEnds();
    Frames(90);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(controller->ProcessingXpGain());
    EXPECT_EQ(level->Text(), "Level 2");
    EXPECT_GE(fill->FillAmount(), 0.0f);
    EXPECT_LE(fill->FillAmount(), 1.0f);
}

TEST_F(ExperienceBarTest, ABarWithoutItsImageOrTextNamesWhatIsMissing) {
    Engine::GameObject& bare = Engine::GameObject::Create("BareBar");
    bare.AddComponent<ExperienceUi>();
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Fill image not set on BareBar"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Level text not set on BareBar"));
    // It still animates its own share without them.
    GameplayController::ExitingState.Raise(GameplayState::Setup);
    controller->AddExperience(50);
    FightEnds();
    Frames(60);
    EXPECT_FLOAT_EQ(bare.GetComponent<ExperienceUi>()->FillAmount(), 0.5f);
}

}  // namespace
}  // namespace RunScreensTesting
