// The chapter's result screens: what opens on victory and on the delayed
// death (by mode), the results panel's contents for a given run (room,
// experience, one icon per loot item), its reveal on real time with the game
// frozen, and the exit button's ExitToMenu through its click path.

#include "run_screens_fixture.h"

#include "core/gameplay_events.h"
#include "engine/object/transform.h"
#include "engine/tween/tween_sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "server/data/server_fixture.h"
#include "ui_run/chapter_result_screen.h"
#include "ui_run/i_loot_display_source.h"
#include "ui/framework/loot_icon.h"
#include "ui_run/results_info_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RunScreensTesting {
namespace {

using Quor::GameApi::DataObjects::CurrencyResourceModel;
using Quor::GameApi::DataObjects::EquipmentResourceModel;
using Quor::GameApi::DataObjects::LauncherResourceModel;
using Quor::UI::ChapterResultScreen;
using Quor::UI::ResultsInfoAnimator;

// The tests set up the run through mode and controller, raise a gameplay event and then look for
// the screen by the name its instance carries in the world, "(Clone)" included. Both the screen's
// panel and its reveal sequence are reached from there.
class ResultsScreensTest : public RunScreensFixture {
protected:
    // Null when there is no such object and also when it lacks the component, so a test can use it
    // to show that a screen did not open.
    ChapterResultScreen* Shown(const char* name) {
        Engine::GameObject* screen = Engine::GameObject::Find(name);
        return screen ? screen->GetComponent<ChapterResultScreen>() : nullptr;
    }
    // The text a label under root shows; "<none>" when there is no label there.
    static std::string LabelText(const Engine::GameObject& root, const char* path) {
        Engine::Transform* at = root.GetTransform().Find(path);
        const auto* label = at ? at->GetGameObject().GetComponent<Engine::UI::TextLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
};

TEST_F(ResultsScreensTest, VictoryAndDeathOpenTheChapterScreensOnlyInAChapterRun) {
    struct Case {
        const char* name;
        Quor::ModeType type;
        bool victory;
        bool opens;
    };
    // The other modes first: the chapter's screens stay open once shown.
    for (const Case& c : {Case{"testbed victory", Quor::ModeType::Testbed, true, false},
                          Case{"testbed defeat", Quor::ModeType::Testbed, false, false},
                          Case{"chapter victory", Quor::ModeType::Chapters, true, true},
                          Case{"chapter defeat", Quor::ModeType::Chapters, false, true}}) {
        // The screen count only makes sense as a difference, as the rows run in one world and
        // earlier screens remain.
        SCOPED_TRACE(c.name);
        mode->type = c.type;
        const int before = gameplayUi->OpenedScreens();
        // Undoes the freeze a defeat row leaves behind. Without it "chapter victory", which
        // follows "testbed defeat", would read a playing scale of 0 where 1 is expected.
        controller->ChangeTimeScale(1.0f);
        if (c.victory) Quor::GameplayEvents::Victory();
        else Quor::GameplayEvents::PlayerDeathDelayed();
        EXPECT_EQ(gameplayUi->OpenedScreens() - before, c.opens ? 1 : 0);
        // A death freezes the playing scale in every mode, so a later resume stays still.
        EXPECT_EQ(controller->PlayingTimeScale(), c.victory ? 1.0f : 0.0f);
        Frames(1);
        EXPECT_EQ(Shown(c.victory ? "VictoryScreen(Clone)" : "DeathScreen(Clone)") != nullptr, c.opens);
    }
}

TEST_F(ResultsScreensTest, ThePanelShowsTheRunsExperienceAndOneIconPerLootItem) {
    // Experience and loot are set before the event because the panel is filled while the screen
    // opens: no frame runs between the event and the checks below.
    controller->AddExperience(40);
    mode->loot = {std::make_shared<CurrencyResourceModel>(1, 30), std::make_shared<CurrencyResourceModel>(2, 5),
                  std::make_shared<EquipmentResourceModel>(9)};
    Quor::GameplayEvents::PlayerDeathDelayed();
    ChapterResultScreen* screen = Shown("DeathScreen(Clone)");
    ASSERT_NE(screen, nullptr);
    ResultsInfoAnimator* panel = screen->Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->XpAcquiredText(), "Experience gained: 40");
    EXPECT_EQ(panel->LootAcquiredText(), "Loot Acquired:");
    // Without a chapter mode the badge keeps its authored number.
    EXPECT_EQ(panel->RoomNumText(), "0");
    const auto icons = panel->LootIcons();
    // The equipment item cannot be looked up, yet it still gets an icon, so the count follows the
    // loot list and not the successful lookups.
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->Label(), "x30");
    EXPECT_EQ(icons[1]->Label(), "x5");
    EXPECT_EQ(icons[2]->Label(), "");  // without its registry the helmet keeps the template's content
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "No equipment with rid 9"));
    // Box, four captions and three icons, 0.35 s each.
    EXPECT_FLOAT_EQ(panel->GetSequence().Duration(), 0.35f * 8);
    // One step for the box, four for the captions and three for the icons, 2.8 s in all.
    EXPECT_EQ(panel->GetSequence().StepCount(), 8);
}

// Reads how loot looks from the small test catalogue's registries.
class FixtureLootSource final : public Quor::UI::ILootDisplaySource {
public:
    // Keeps only a reference, so the services must outlive this source.
    explicit FixtureLootSource(QuorTest::Services& services) : services(services) {}
    // Unregisters itself, so the global pointer does not dangle when a test ends, even if a failed
    // ASSERT leaves it early.
    ~FixtureLootSource() override { Quor::UI::UseLootDisplaySource(nullptr); }
    // Like the two getters below, hands out a plain pointer that the services still own.
    const Quor::Registries::PlayerWeaponRegistry* Weapons() override { return services.weapons.get(); }
    const Quor::Registries::CurrencyRegistry* Currencies() override { return services.currencies.get(); }
    const Quor::Registries::EquipmentRegistry* Equipment() override { return services.equipment.get(); }

private:
    QuorTest::Services& services;
};

// What a player reads on both screens: the panel's captions in its labels,
// the caption set when the screen shows, and the loot labels in one centred row.
TEST_F(ResultsScreensTest, TheScreensLabelsShowThePanelsTextsAndTheLootStandsInARow) {
    // Only a chapter run opens these screens, and the loop needs both.
    mode->type = Quor::ModeType::Chapters;
    controller->AddExperience(25);
    mode->loot = {std::make_shared<CurrencyResourceModel>(1, 30), std::make_shared<CurrencyResourceModel>(2, 5),
                  std::make_shared<CurrencyResourceModel>(3, 7)};
    struct Case {
        const char* name;
        bool victory;
        const char* caption;
    };
    for (const Case& c : {Case{"DeathScreen(Clone)", false, "Room reached"},
                          Case{"VictoryScreen(Clone)", true, "Chapter complete!"}}) {
        SCOPED_TRACE(c.name);
        if (c.victory) Quor::GameplayEvents::Victory();
        else Quor::GameplayEvents::PlayerDeathDelayed();
        Frames(1);  // the screen's Start writes the caption
        ChapterResultScreen* screen = Shown(c.name);
        ASSERT_NE(screen, nullptr);
        // The texts are read from the panel's child labels and not from its accessors, so a text
        // that is stored but not shown would fail here.
        const Engine::GameObject& panel = screen->Panel()->GetGameObject();
        EXPECT_EQ(LabelText(panel, "RoomReachedText"), c.caption);
        EXPECT_EQ(LabelText(panel, "RoomNumIcon/RoomNumText"), "0");
        EXPECT_EQ(LabelText(panel, "XpAcquiredText"), "Experience gained: 25");
        EXPECT_EQ(LabelText(panel, "LootAcquiredText"), "Loot Acquired:");
        const auto icons = screen->Panel()->LootIcons();
        ASSERT_EQ(icons.size(), 3u);
        std::vector<float> xs;
        for (const Quor::UI::LootIcon* icon : icons) {
            // The x positions are relative to the icons' anchors. For three icons a centred row
            // reads -s, 0, s, where s is the spacing and has to exceed the icon width.
            xs.push_back(icon->GetGameObject().GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().x);
            EXPECT_EQ(LabelText(icon->GetGameObject(), "Label"), icon->Label());
        }
        // A fixed text beside the comparison in the loop, which two empty strings would also pass.
        EXPECT_EQ(LabelText(icons[1]->GetGameObject(), "Label"), "x5");
        EXPECT_FLOAT_EQ(xs[1], 0.0f);
        EXPECT_FLOAT_EQ(xs[0], -xs[2]);
        EXPECT_LT(xs[0], -150.0f);  // the icons (150 wide) do not overlap
    }
}

TEST_F(ResultsScreensTest, EquipmentShowsItsIconAndOtherGearIsNamedByItsKind) {
    // Declared before the source, so it is destroyed after it: the source unregisters while the
    // registries still exist.
    QuorTest::Services services(QuorTest::ParseSmallCatalogue());
    FixtureLootSource source(services);
    // Has to be in place before the event, since the icons look up their content as the screen
    // opens.
    Quor::UI::UseLootDisplaySource(&source);
    // Item 100 is found in the small catalogue and shows its picture. The launcher has no display
    // of its own, so it is reported by kind and rid but still counts as one of the two icons.
    mode->loot = {std::make_shared<EquipmentResourceModel>(100), std::make_shared<LauncherResourceModel>(40)};
    Quor::GameplayEvents::PlayerDeathDelayed();
    const auto icons = Shown("DeathScreen(Clone)")->Panel()->LootIcons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->Icon(), "icons/helmet");
    // No level is given, so a message about rid 100 at any level fails.
    EXPECT_FALSE(sink.Contains("with rid 100"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Unhandled loot type launcher with rid 40"));
}

// Eight steps of 0.35 s: the box until 0.35 s, the captions until 1.75 s, then the icons, which
// end at 2.10, 2.45 and 2.80 s.
TEST_F(ResultsScreensTest, TheRevealPlaysOnRealTimeWithTheGameFrozen) {
    mode->loot = {std::make_shared<CurrencyResourceModel>(1, 30), std::make_shared<CurrencyResourceModel>(1, 2),
                  std::make_shared<CurrencyResourceModel>(1, 7)};
    Quor::GameplayEvents::PlayerDeathDelayed();
    ResultsInfoAnimator* panel = Shown("DeathScreen(Clone)")->Panel();
    Engine::Transform* box = panel->GetTransform().Find("DisplayBox");
    // The box starts at zero size, so the panel is not visible before the reveal runs.
    EXPECT_FLOAT_EQ(box->LocalScale().x, 0.0f);
    EXPECT_FALSE(panel->GetSequence().IsPlaying());  // prepared paused
    Frames(1);  // the screen starts the reveal
    EXPECT_TRUE(panel->GetSequence().IsPlaying());
    // The game's clock stands still from here on, so whatever moves below runs on real time.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0);
    RunReal(2.7);
    // The third icon has been growing since 2.45 s but has made no sound yet: an icon's sound
    // belongs to the end of its step, not to its start.
    EXPECT_EQ(panel->LootSoundsPlayed(), 2);
    EXPECT_LT(panel->LootIcons()[2]->GetTransform().LocalScale().x, 1.0f);
    // Reaches 2.85 s, just past the end of the last step.
    RunReal(0.15);
    EXPECT_EQ(panel->LootSoundsPlayed(), 3);
    for (const char* part : {"DisplayBox", "RoomReachedText", "RoomNumIcon", "XpAcquiredText", "LootAcquiredText"})
        EXPECT_FLOAT_EQ(panel->GetTransform().Find(part)->LocalScale().x, 1.0f) << part;
    for (auto* icon : panel->LootIcons()) EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(panel->GetSequence().IsActive());  // done once every step has run
    RunReal(1.0);
    EXPECT_EQ(panel->LootSoundsPlayed(), 3);  // no repeat
}

TEST_F(ResultsScreensTest, AnIconGoneBeforeItsTurnIsSkippedAndTheScreenGoneEndsTheReveal) {
    mode->loot = {std::make_shared<CurrencyResourceModel>(1, 30), std::make_shared<CurrencyResourceModel>(1, 2)};
    Quor::GameplayEvents::PlayerDeathDelayed();
    ChapterResultScreen* screen = Shown("DeathScreen(Clone)");
    ResultsInfoAnimator* panel = screen->Panel();
    // The sequence was built with this icon in it, so its step comes up with the target already
    // gone and must be passed over without a sound.
    Engine::Destroy(panel->LootIcons()[0]->GetGameObject());
    // In this frame the screen also starts the reveal.
    Frames(1);
    // Seven steps were prepared, one for the box, four for the captions and two for the icons;
    // 2.45 s plus a margin covers them even if the skipped step still takes its time.
    RunReal(0.35 * 7 + 0.1);
    EXPECT_EQ(panel->LootSoundsPlayed(), 1);  // only the icon still there
    EXPECT_FALSE(panel->GetSequence().IsActive());

    Quor::GameplayEvents::Victory();
    ChapterResultScreen* victory = Shown("VictoryScreen(Clone)");
    // Held by value, because the panel it came from no longer exists when it is asked again after
    // the destroy.
    Engine::TweenSequence reveal = victory->Panel()->GetSequence();
    Frames(1);
    ASSERT_TRUE(reveal.IsActive());
    Engine::Destroy(victory->GetGameObject());
    Frames(2);
    EXPECT_FALSE(reveal.IsActive());
    // Counts the sequences of the whole engine, so the death screen's finished reveal must be gone
    // as well.
    EXPECT_EQ(Engine::TweenSequence::ActiveCount(), 0);
}

// The loot caption keeps its step even with no loot: five steps of 0.35 s make 1.75 s.
TEST_F(ResultsScreensTest, WithoutLootTheRevealHasThePanelAndItsFourCaptions) {
    Quor::GameplayEvents::Victory();
    ResultsInfoAnimator* panel = Shown("VictoryScreen(Clone)")->Panel();
    EXPECT_FLOAT_EQ(panel->GetSequence().Duration(), 1.75f);
    EXPECT_TRUE(panel->LootIcons().empty());
    // The caption is written in the screen's Start, which has not run when the event returns.
    Frames(1);
    EXPECT_EQ(panel->RoomReachedText(), "Chapter complete!");
}

TEST_F(ResultsScreensTest, TheExitButtonAsksForTheWayToTheMenuThroughItsClickPath) {
    int exits = 0;
    // The handler captures exits by reference; leaving is declared after it and so is destroyed
    // first.
    auto leaving = Quor::GameplayController::EnteredState.Subscribe([&](Quor::GameplayState state) {
        if (state == Quor::GameplayState::LevelDestruction) ++exits;
    });
    Quor::GameplayEvents::PlayerDeathDelayed();
    Frames(1);
    ASSERT_TRUE(Engine::UI::Button::ClickPath(ChapterResultScreen::ExitButtonPath));
    // Read straight after the click with no frame between, so the press itself must restore the
    // time scale.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0);  // the way out runs again
    Frames(3);
    EXPECT_EQ(exits, 1);
    // Three frames are enough to pass through LevelDestruction, counted above, and arrive at
    // Teardown.
    EXPECT_EQ(controller->CurrentState(), Quor::GameplayState::Teardown);
    // The return value is left unchecked, since the press may find no button or be ignored; what
    // matters is that the count stays at one.
    Engine::UI::Button::ClickPath(ChapterResultScreen::ExitButtonPath);  // a second press while leaving
    Frames(3);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace RunScreensTesting
