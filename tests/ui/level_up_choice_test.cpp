// The level-up choice: the slot machine's timing on unscaled time while the
// game is paused, cards that are not clickable before the last column lands,
// one pick granted once (a second click, a re-entering grant and a long
// press ignored), the close that raises FinishLevelUp or, in the starting
// form, calls SelectAbilityFinished, and two screens at once keeping their
// own picks.

#include "run_screens_fixture.h"

#include "core/gameplay_events.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "ui_run/ability_select_card.h"
#include "ui_run/level_up_slot_screen.h"
#include "ui_run/slot_machine.h"

#include <gtest/gtest.h>

#include <string>

namespace RunScreensTesting {
namespace {

using Quor::UI::AbilitySelectCard;
using Quor::UI::LevelUpSlotScreen;
using Quor::UI::SlotMachine;

class LevelUpChoiceTest : public RunScreensFixture {
protected:
    void SetUp() override {
        RunScreensFixture::SetUp();
        subscriptions.push_back(Quor::GameplayEvents::OnStartLevelUp.Subscribe([this] { ++startLevelUps; }));
        subscriptions.push_back(Quor::GameplayEvents::OnFinishLevelUp.Subscribe([this] { ++finishLevelUps; }));
    }
    void TearDown() override {
        subscriptions.clear();
        RunScreensFixture::TearDown();
    }
    // The screen copied from its authored template, as the in-run root opens it.
    LevelUpSlotScreen& Open(const char* path = "templates/ui/level_up_slot_screen") {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(path), &gameplayUi->GetTransform());
        EXPECT_NE(copy, nullptr);
        return *copy->GetComponent<LevelUpSlotScreen>();
    }
    static Engine::UI::Button* Front(LevelUpSlotScreen& screen, int column) {
        Engine::Transform* card = screen.GetTransform().Find("SlotMachine/Column" + std::to_string(column) + "/FrontCard");
        return card ? card->GetGameObject().GetComponent<Engine::UI::Button>() : nullptr;
    }
    // Opens the screen and runs it until its cards are clickable.
    LevelUpSlotScreen& OpenAndSpin(const char* path = "templates/ui/level_up_slot_screen") {
        LevelUpSlotScreen& screen = Open(path);
        RunReal(1.6);
        return screen;
    }

    int startLevelUps = 0;
    int finishLevelUps = 0;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(LevelUpChoiceTest, TheColumnsLandOnRealTimeWhileTheGameIsPaused) {
    LevelUpSlotScreen& screen = Open();
    SlotMachine* machine = screen.GetSlotMachine();
    ASSERT_NE(machine, nullptr);
    // One unique draw of three for the offer, then a fresh unique twelve per column.
    EXPECT_EQ(choices.asked, (std::vector<std::pair<int, bool>>{{3, true}, {12, true}, {12, true}, {12, true}}));
    Engine::Transform* column = screen.GetTransform().Find("SlotMachine/Column1");
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->ChildCount(), 13u);
    EXPECT_EQ(Front(screen, 1)->GetGameObject().GetComponent<AbilitySelectCard>()->Type(), CombatAbilityType::RearShot);
    EXPECT_EQ(column->Find("Card12")->GetGameObject().GetComponent<AbilitySelectCard>()->Type(),
              CombatAbilityType::Haste);

    Frames(1);  // the first frame pauses the flow
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0);
    EXPECT_EQ(startLevelUps, 1);
    // Cards clickable 1.5 s after opening: 0.25 s of opening, 0.25 s until the
    // last column starts, 1 s of its drop, all while game time stands still.
    RunReal(1.45);
    EXPECT_FALSE(machine->Done());
    EXPECT_FALSE(Front(screen, 2)->Clickable());
    RunReal(0.1);
    EXPECT_TRUE(machine->Done());
    EXPECT_TRUE(screen.SpinCompleted());
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(Front(screen, c)->Clickable()) << c;
    EXPECT_FLOAT_EQ(column->LocalPosition().y, -13 * machine->BtnHeight() * 0.5f);  // landed
    EXPECT_FLOAT_EQ(screen.GetTransform().Find("SlotMachine")->LocalScale().x, 1.5f);
}

TEST_F(LevelUpChoiceTest, ClicksBeforeTheLastColumnLandsAreIgnored) {
    LevelUpSlotScreen& screen = Open();
    RunReal(1.2);  // the first columns are down, the last one is still falling
    EXPECT_FALSE(Engine::UI::Button::ClickPath("SlotMachine/Column0/FrontCard"));
    screen.GetSlotMachine()->OnClick(CombatAbilityType::DamageBoost);  // a card calling in early
    EXPECT_TRUE(choices.granted.empty());
    EXPECT_FALSE(screen.Closing());
    RunReal(0.4);
    EXPECT_TRUE(Engine::UI::Button::ClickPath("SlotMachine/Column0/FrontCard"));
    EXPECT_EQ(choices.granted, std::vector<CombatAbilityType>{CombatAbilityType::DamageBoost});
}

TEST_F(LevelUpChoiceTest, OnePickIsGrantedOnceAndTheScreenCloses) {
    struct Case {
        const char* name;
        const char* path;
        int finishLevelUps, abilitiesSelected;
    };
    for (const Case& c : {Case{"level-up", "templates/ui/level_up_slot_screen", 1, 0},
                          Case{"starting ability", "templates/ui/starting_ability_screen", 0, 1}}) {
        SCOPED_TRACE(c.name);
        finishLevelUps = 0;
        mode->abilitiesSelected = 0;
        choices.granted.clear();
        LevelUpSlotScreen& screen = OpenAndSpin(c.path);
        Engine::Ref<LevelUpSlotScreen> kept(&screen);
        // A grant that clicks again from inside its own notice.
        choices.onGrant = [&] { Front(screen, 1)->Click(); };
        ASSERT_TRUE(Front(screen, 2)->Click());
        choices.onGrant = nullptr;
        Front(screen, 0)->Click();  // a second card: the machine has picked already
        EXPECT_EQ(choices.granted, std::vector<CombatAbilityType>{CombatAbilityType::ExtraLife});
        EXPECT_TRUE(controller->IsPaused());
        RunReal(0.1);
        EXPECT_EQ(finishLevelUps, 0);
        RunReal(0.05);  // the background has shrunk (0.12 s)
        EXPECT_EQ(finishLevelUps, c.finishLevelUps);
        EXPECT_EQ(mode->abilitiesSelected, c.abilitiesSelected);
        EXPECT_FALSE(controller->IsPaused());
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0);
        EXPECT_EQ(kept.Get(), nullptr);
        EXPECT_EQ(choices.granted.size(), 1u);
    }
}

TEST_F(LevelUpChoiceTest, ALongPressShowsTheTooltipAndDoesNotPick) {
    LevelUpSlotScreen& screen = OpenAndSpin();
    auto* card = Front(screen, 0)->GetGameObject().GetComponent<AbilitySelectCard>();
    card->PointerDown();
    card->PointerEnter();
    EXPECT_TRUE(screen.TooltipShown());
    RunReal(0.6);  // real time: the game is paused
    Front(screen, 0)->Click();
    EXPECT_TRUE(choices.granted.empty());
    card->PointerExit();
    EXPECT_FALSE(screen.TooltipShown());
    card->PointerDown();
    RunReal(0.2);
    EXPECT_TRUE(Front(screen, 0)->Click());
    EXPECT_EQ(choices.granted, std::vector<CombatAbilityType>{CombatAbilityType::DamageBoost});
}

TEST_F(LevelUpChoiceTest, TheTooltipWaitsForTheSpin) {
    LevelUpSlotScreen& screen = Open();
    RunReal(0.5);
    Front(screen, 0)->GetGameObject().GetComponent<AbilitySelectCard>()->PointerEnter();
    EXPECT_FALSE(screen.TooltipShown());
}

TEST_F(LevelUpChoiceTest, TwoScreensOpenAtOnceKeepTheirOwnPicks) {
    LevelUpSlotScreen& first = OpenAndSpin();
    Engine::Ref<LevelUpSlotScreen> second(&OpenAndSpin());
    ASSERT_TRUE(Front(first, 0)->Click());
    RunReal(0.2);
    EXPECT_EQ(finishLevelUps, 1);
    ASSERT_NE(second.Get(), nullptr);
    EXPECT_FALSE(second->Closing());
    EXPECT_TRUE(controller->IsPaused());  // the second choice still holds the game
    ASSERT_TRUE(Front(*second, 1)->Click());
    RunReal(0.2);
    EXPECT_EQ(finishLevelUps, 2);
    EXPECT_EQ(choices.granted, (std::vector<CombatAbilityType>{CombatAbilityType::DamageBoost, CombatAbilityType::RearShot}));
    EXPECT_FALSE(controller->IsPaused());
}

TEST_F(LevelUpChoiceTest, EachLevelUpOpensItsOwnScreenAfterTheDelayInGameTime) {
    Quor::GameplayEvents::PlayerLevelUp();
    Quor::GameplayEvents::PlayerLevelUp();
    RunReal(0.78);
    EXPECT_EQ(gameplayUi->OpenedScreens(), 0);
    RunReal(0.05);
    EXPECT_EQ(gameplayUi->OpenedScreens(), 2);
    EXPECT_EQ(LevelUpSlotScreen::OpenCount(), 2);
}

}  // namespace
}  // namespace RunScreensTesting
