// The in-run screens in a chapter run: two pending level-ups open two
// screens one after the other, each pick closing its screen before the next
// opens and the room completing after the last; the results panel shows the
// chapter's stage and the run's saved loot.

#include "modes/chapter_fixture.h"

#include "core/gameplay_events.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "gameplay/gameplay_controller.h"
#include "server/data/resource_models.h"
#include "ui/framework/ui_controller.h"
#include "ui_run/chapter_result_screen.h"
#include "ui_run/i_level_up_choice_services.h"
#include "ui_run/level_up_slot_screen.h"
#include "ui/framework/loot_icon.h"
#include "ui_run/results_info_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RunScreensTesting {
namespace {

using Quor::Combat::CombatAbilityType;
using Quor::GameplayState;

// Offers the same ability on every card, so a test needs no knowledge of which card it picks, and
// records each grant. It ignores the flag of the request.
class CountingChoices final : public Quor::UI::ILevelUpChoiceServices {
public:
    std::vector<CombatAbilityType> GetLevelUpAbilitySet(int amount, bool) override {
        return std::vector<CombatAbilityType>(static_cast<std::size_t>(amount), CombatAbilityType::Haste);
    }
    void GainAbility(CombatAbilityType type) override { granted.push_back(type); }
    std::vector<CombatAbilityType> granted;
};

class ChapterScreensTest : public ModesTesting::ChapterFixture {
protected:
    // The base fixture comes first, then the UI root, then the choice services, so they are in
    // place before a test starts a run.
    void SetUp() override {
        ChapterFixture::SetUp();
        ASSERT_NE(Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root")), nullptr);
        Quor::UI::UseLevelUpChoiceServices(&choices);
    }
    // The services are registered as a plain pointer to a member, so it is withdrawn before the
    // fixture and that member go away.
    void TearDown() override {
        Quor::UI::UseLevelUpChoiceServices(nullptr);
        ChapterFixture::TearDown();
    }
    // Turns seconds into frames at 60 per second. Adding 0.5 rounds to the nearest frame: a
    // product such as 95.999 gives 96, where plain truncation would lose one.
    void RunReal(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    CountingChoices choices;
};

TEST_F(ChapterScreensTest, TwoPendingLevelUpsOpenTwoScreensOneAfterTheOtherThenTheRoomCompletes) {
    Start(MakeChapter({Room()}));
    ASSERT_TRUE(RunUntil(GameplayState::PreCombat));
    // Both level-ups are earned before the fight ends, so they are pending together when
    // PostCombat begins.
    controller->AddExperience(10);  // level 2
    controller->AddExperience(20);  // level 3
    ASSERT_TRUE(RunUntil(GameplayState::PostCombat));
    RunReal(0.8);  // the experience bar runs its 0.75 s first; the level-ups wait for it
    for (int screen = 1; screen <= 2; ++screen) {
        SCOPED_TRACE(screen);
        // Serves both rounds: the second screen has its own 0.8 s delay, counted after the first
        // has closed.
        RunReal(1.0);  // 0.8 s of game time before the screen
        // Exactly one: the second level-up must wait and not open on top of the first. It asserts,
        // because the click below needs the screen.
        ASSERT_EQ(Quor::UI::LevelUpSlotScreen::OpenCount(), 1);
        EXPECT_TRUE(controller->IsPaused());
        // The game is paused now, so this time passes only for the screen, whose card must accept
        // a click at the end of it.
        RunReal(1.6);
        ASSERT_TRUE(Engine::UI::Button::ClickPath("SlotMachine/Column0/FrontCard"));
        // Long enough for the screen to close, yet well under the 0.8 s before the next one, so
        // the count of 0 is seen between the two.
        RunReal(0.2);
        EXPECT_EQ(Quor::UI::LevelUpSlotScreen::OpenCount(), 0);
        EXPECT_FALSE(controller->IsPaused());
        EXPECT_EQ(choices.granted.size(), static_cast<std::size_t>(screen));
    }
    EXPECT_TRUE(RunUntil(GameplayState::LevelComplete, 10));
    EXPECT_EQ(controller->PendingLevelUps(), 0);
    EXPECT_EQ(levelUpScreens, 2);
}

TEST_F(ChapterScreensTest, TheResultsPanelShowsTheStageAndTheSavedLoot) {
    Quor::ChapterMode::ChapterRun saved;
    // Two of the four rooms count as done, so the run resumes midway and its stage number differs
    // from that of a fresh run.
    saved.Progress.StageCompleted = 2;
    saved.Progress.Loot = {std::make_shared<Quor::GameApi::DataObjects::CurrencyResourceModel>(1, 30)};
    Quor::ChapterMode& chapter = Resume(MakeChapter({Room(), Room(), Room(), Room()}), saved);
    Frames(30);
    // Victory is announced directly, with no room fought. The screen is looked up without a frame
    // in between, so it has to open during this call.
    Quor::GameplayEvents::Victory();
    Engine::GameObject* screen = Engine::GameObject::Find("VictoryScreen(Clone)");
    ASSERT_NE(screen, nullptr);
    Quor::UI::ResultsInfoAnimator* panel = screen->GetComponent<Quor::UI::ChapterResultScreen>()->Panel();
    // Guards the comparison below, which would also hold if the resume had lost the saved stage
    // and both sides showed the first.
    ASSERT_GE(chapter.CurrentStage(), 2);
    EXPECT_EQ(panel->RoomNumText(), std::to_string(chapter.CurrentStage()));
    ASSERT_EQ(panel->LootIcons().size(), 1u);
    EXPECT_EQ(panel->LootIcons()[0]->Label(), "x30");
}

}  // namespace
}  // namespace RunScreensTesting
