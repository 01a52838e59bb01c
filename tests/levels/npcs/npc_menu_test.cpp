// The three character menus and the UI root's character screens: pause on
// start, the cards as state, the first click winning, the encounter's end
// raised while still paused before the flow resumes, the devil's price, the
// wheel's turns, the prize and the close one real second after the win.

#include "npcs_fixture.h"

#include "core/gameplay/npc_config.h"
#include "engine/content/instantiate.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "hero/combatant.h"
#include "server/data/combatant_attributes.h"
#include "ui_run/ability_select_card.h"
#include "ui_run/angel_menu.h"
#include "ui_run/devil_menu.h"
#include "ui_run/gameplay_ui.h"
#include "ui_run/gizmet_menu.h"

#include <gmock/gmock.h>

#include <cmath>

namespace NpcsTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Quor::Combat::CombatAbilityType;
using Quor::UI::NpcEncounters::AngelMenu;
using Quor::UI::NpcEncounters::DevilMenu;
using Quor::UI::NpcEncounters::GizmetMenu;

// Opens a menu from its template and drives it by real time. The hero and the list of encounter
// ends come from the base fixture.
class NpcMenuTest : public NpcsFixture {
protected:
    template <class Menu>
    Menu& Open(const char* path) {
        // The copy has not started when this returns: the pause, the cards and the wheel appear
        // with its first frame, so tests run Frames(1) before they look at them.
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(path));
        // These are EXPECT checks because the fatal ASSERT forms can be used only in functions
        // that return void.
        EXPECT_NE(copy, nullptr);
        Menu* menu = copy->GetComponent<Menu>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // Frames of real time at 60 Hz, whatever the time scale.
    void RunReal(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5), 1.0 / 60.0); }
    Quor::GameplayController& Gameplay() { return *Quor::GameplayController::Instance(); }
    Quor::Combat::Health& HeroHealth() { return *hero->GetHealth(); }
    int AbilityCount(CombatAbilityType type) { return hero->GetCombatant()->GetAbilityCount(type, false); }
    void SetConfig(std::function<void(Quor::NpcConfig&)> change) {
        // Each call begins with a default-built config, so the change names just the values a test
        // cares about and nothing carries over from an earlier call.
        auto config = std::make_shared<Quor::NpcConfig>();
        change(*config);
        Gameplay().SetNpcConfig(config);
    }
};

TEST_F(NpcMenuTest, TheAngelPausesOnStartAndItsEndIsSeenPausedBeforeTheFlowResumes) {
    AngelMenu& menu = Open<AngelMenu>("templates/ui/npcs/angel_menu");
    // The plain reference cannot tell whether the menu still exists. This one turns false once the
    // menu is destroyed, which the end of the test relies on.
    Engine::Ref<AngelMenu> alive(&menu);
    EXPECT_FALSE(Gameplay().IsPaused());  // before its first frame
    Frames(1);
    EXPECT_TRUE(Gameplay().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0);
    // Opens from scale 0 to 1 in 0.25 s of real time while the game stands still.
    EXPECT_LT(menu.GetTransform().LocalScale().x, 1.0f);
    RunReal(0.3);
    EXPECT_FLOAT_EQ(menu.GetTransform().LocalScale().x, 1.0f);

    menu.AbilityOption()->PointerClick();
    // The entry is there right after the click, with no frame in between. Its last word records
    // that the game was still paused when the end was raised, so listeners run before play goes
    // on.
    EXPECT_THAT(events, ElementsAre("end Angel paused"));
    Frames(2);
    EXPECT_FALSE(Gameplay().IsPaused());
    EXPECT_FALSE(alive);
}

TEST_F(NpcMenuTest, TheAngelsHealCardShowsTheCurrentMaximumCutButHealsOnTheInitialOne) {
    const int initial = HeroHealth().InitialMaxHealth();
    // Raising the maximum to 137 sets it apart from the initial maximum, so the test can tell
    // which of the two the text uses and which the heal uses.
    SetHeroHealth(1, 137);
    AngelMenu& menu = Open<AngelMenu>("templates/ui/npcs/angel_menu");
    Frames(1);
    Quor::UI::AbilitySelectCard& heal = *menu.HealOption();
    EXPECT_EQ(heal.AbilityName(), "Heal");
    EXPECT_EQ(heal.Description(), "Restore 54 health");  // 0.4 x 137 = 54.8, cut
    EXPECT_EQ(heal.SelectionIndex(), 2);
    EXPECT_EQ(heal.CardFrame(), Quor::UI::AbilitySelectCard::Frame::Healing);
    EXPECT_TRUE(heal.EmbeddedToolTipUsed());

    heal.PointerClick();
    // The heal is rounded to the nearest number, while the text is cut: 0.4 of 137 would heal 55
    // but be shown as 54. The hero's current maximum still caps the result.
    const int healed = static_cast<int>(std::lround(0.4 * initial));
    EXPECT_EQ(HeroHealth().CurrentHealth(), std::min(137, 1 + healed));
}

TEST_F(NpcMenuTest, TheFirstAngelCardWinsAndASecondClickGrantsNothing) {
    SetHeroHealth(10, 100);
    AngelMenu& menu = Open<AngelMenu>("templates/ui/npcs/angel_menu");
    Frames(1);
    const CombatAbilityType offered = menu.OfferedAbility();
    const int before = AbilityCount(offered);
    Quor::UI::AbilitySelectCard& heal = *menu.HealOption();
    Quor::UI::AbilitySelectCard& ability = *menu.AbilityOption();
    // The three clicks come within one frame, while the menu still exists. Both the other card and
    // a repeat on the winning one must be ignored, and the encounter may end just once.
    heal.PointerClick();
    ability.PointerClick();
    heal.PointerClick();
    EXPECT_GT(HeroHealth().CurrentHealth(), 10);
    EXPECT_EQ(AbilityCount(offered), before);
    EXPECT_THAT(events, ElementsAre("end Angel paused"));
}

TEST_F(NpcMenuTest, AnEmptyPoolOffersTheFallbackEvenWhenTheHeroHoldsIt) {
    // The arena's run has no chapter, so every pool is empty.
    hero->GainAbility(CombatAbilityType::DamageBoostMinor);
    const int held = AbilityCount(CombatAbilityType::DamageBoostMinor);
    ASSERT_GE(held, 1);
    AngelMenu& angel = Open<AngelMenu>("templates/ui/npcs/angel_menu");
    // Both menus are open together, because the two fallbacks differ: the angel offers the minor
    // damage boost and the devil the full one.
    DevilMenu& devil = Open<DevilMenu>("templates/ui/npcs/devil_menu");
    Frames(1);
    EXPECT_EQ(angel.OfferedAbility(), CombatAbilityType::DamageBoostMinor);
    EXPECT_EQ(angel.AbilityOption()->Type(), CombatAbilityType::DamageBoostMinor);
    EXPECT_EQ(devil.OfferedAbilityType(), CombatAbilityType::DamageBoost);
    // The pick goes to the hero's fighter.
    angel.AbilityOption()->PointerClick();
    EXPECT_EQ(AbilityCount(CombatAbilityType::DamageBoostMinor), held + 1);
    // Refusing is the quickest way to end the second encounter, so that the list then holds one
    // end for each menu, the angel's first.
    devil.AbilityRefused();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events.front(), "end Angel paused");
}

TEST_F(NpcMenuTest, TheDevilShowsItsPriceOnTheInitialMaximumAndTakesAQuarterOfTheMaximum) {
    // Cost 0.25 of the initial maximum; a fraction that gives the pinned numbers on this hero.
    const int initial = HeroHealth().InitialMaxHealth();
    ASSERT_GT(initial, 0);
    // Multiplied by the initial maximum, this fraction gives 62.5 whatever the hero's own number
    // is, and the fraction of a point shows that the price is cut and not rounded up.
    SetConfig([&](Quor::NpcConfig& config) { config.devilNormalizedHealthCost = 62.5f / static_cast<float>(initial); });
    SetHeroHealth(300, 300);
    DevilMenu& menu = Open<DevilMenu>("templates/ui/npcs/devil_menu");
    Frames(1);
    EXPECT_TRUE(Gameplay().IsPaused());
    EXPECT_EQ(menu.HealthCost(), 62);  // 62.5 cut
    // The labels are found by the names of the menu's children, so renaming a child in the
    // template breaks these lookups.
    auto text = [&](const char* child) {
        return menu.GetTransform().Find(child)->GetGameObject().GetComponent<Engine::UI::TextLabel>()->Text();
    };
    EXPECT_EQ(text("HealthLoss"), "Lose 62 maximum health");
    // The price comes from the initial maximum, but it is taken off the current one in the text:
    // 300 - 62 = 238.
    EXPECT_EQ(text("HealthDiff"), "300 <sprite=7> 238");
    EXPECT_EQ(text("AbilityText"), "Acquire this ability");

    const int before = AbilityCount(menu.OfferedAbilityType());
    Engine::UI::Button& accept =
        *menu.GetTransform().Find("AcceptButton")->GetGameObject().GetComponent<Engine::UI::Button>();
    ASSERT_TRUE(accept.Click());
    accept.Click();  // a second press pays nothing more
    // The size is asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(hero->GainedModifiers().size(), 1u);
    const auto& cut = hero->GainedModifiers().front();
    EXPECT_EQ(cut.statType, static_cast<int>(Quor::Combat::CombatantAttributes::MaxHealth));
    EXPECT_EQ(cut.modType, static_cast<int>(Quor::Combat::CombatantAttributeModType::Percent));
    // The modifier carries the uncut fraction as a negative percentage, not the 62 points shown.
    // With an initial maximum of 250, for example, it would be -25.
    EXPECT_FLOAT_EQ(cut.amount, -100.0f * 62.5f / static_cast<float>(initial));
    EXPECT_EQ(AbilityCount(menu.OfferedAbilityType()), before + 1);
    EXPECT_THAT(events, ElementsAre("end Devil paused"));
}

TEST_F(NpcMenuTest, RefusingTheDevilCostsNothing) {
    SetHeroHealth(100, 100);
    DevilMenu& menu = Open<DevilMenu>("templates/ui/npcs/devil_menu");
    Frames(1);
    menu.GetTransform().Find("RefuseButton")->GetGameObject().GetComponent<Engine::UI::Button>()->Click();
    EXPECT_TRUE(hero->GainedModifiers().empty());
    EXPECT_EQ(HeroHealth().MaxHealth(), 100);
    EXPECT_THAT(events, ElementsAre("end Devil paused"));
}

TEST_F(NpcMenuTest, TheWheelHoldsSixSectionsOfEveryOutcomeInRandomOrder) {
    GizmetMenu& menu = Open<GizmetMenu>("templates/ui/npcs/gizmet_menu");
    Frames(1);
    EXPECT_TRUE(Gameplay().IsPaused());
    ASSERT_EQ(menu.Sections().size(), 6u);
    std::vector<int> outcomes;
    for (std::size_t i = 0; i < menu.Sections().size(); ++i) {
        Quor::UI::NpcEncounters::PrizeWheelSection* section = menu.Sections()[i].Get();
        outcomes.push_back(static_cast<int>(section->WheelOutcome()));
        // For a turn about z alone the quaternion holds sin and cos of half the angle in z and w.
        // Doubling atan2 gives the whole angle back without folding it, so the last section reads
        // -300 and not 60.
        const float z = glm::degrees(2.0f * std::atan2(section->GetTransform().LocalRotation().z,
                                                       section->GetTransform().LocalRotation().w));
        EXPECT_NEAR(z, -60.0f * static_cast<float>(i), 1e-3f);
    }
    // The order is random, so the outcomes are sorted before the comparison, which then shows that
    // each of the six appears once.
    std::sort(outcomes.begin(), outcomes.end());
    EXPECT_EQ(outcomes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_GE(menu.TargetIndex(), 0);
    EXPECT_LT(menu.TargetIndex(), 6);
}

TEST_F(NpcMenuTest, TheWheelTurnsToItsSectionForwardOrInReverse) {
    struct Case {
        bool reverse;
        float turn;
    };
    // Section 2 lies at 2 x 60 = 120 degrees. Forward, the turn is 360 + 120 + 4 x 360 = 1920; in
    // reverse it is 120 - 360 - 4 x 360 = -1680. Both leave the wheel at 120.
    for (const Case& c : {Case{false, 1920.0f}, Case{true, -1680.0f}}) {
        SCOPED_TRACE(c.reverse);
        GizmetMenu& menu = Open<GizmetMenu>("templates/ui/npcs/gizmet_menu");
        Frames(1);
        menu.SpinWheel(2, 2.0f, 4, Engine::Ease::OutCubic, c.reverse);
        EXPECT_FLOAT_EQ(menu.LastSpinDegrees(), c.turn);
        RunReal(1.0);
        EXPECT_FALSE(menu.Won());  // two real seconds, the game paused
        RunReal(1.05);
        EXPECT_TRUE(menu.Won());
        EXPECT_NEAR(menu.WheelAngle(), 120.0f, 1e-2f);
        // Closes this menu and lets a frame pass, so that the next case opens its own without the
        // first one still running.
        menu.Close();
        Frames(1);
    }
}

TEST_F(NpcMenuTest, EightSectionsOfSpinKeepSixSixtyDegreeSectionsButTurnInFortyFiveDegreeSteps) {
    // The robot's menu authored with numberOfSections 8.
    auto eight = Engine::Content::LoadTemplate("templates/ui/npcs/gizmet_menu_eight");
    ASSERT_NE(eight, nullptr);
    GizmetMenu& wheel = *Engine::Instantiate(eight)->GetComponent<GizmetMenu>();
    Frames(1);
    ASSERT_EQ(wheel.Sections().size(), 6u);
    // The last of the six sections is at -5 x 60 = -300 degrees, so the authored count of 8 has no
    // effect on how the sections are laid out.
    const auto& last = wheel.Sections().back().Get()->GetTransform().LocalRotation();
    EXPECT_NEAR(glm::degrees(2.0f * std::atan2(last.z, last.w)), -300.0f, 1e-3f);
    wheel.SpinWheel(2, 2.0f, 4, Engine::Ease::OutCubic, false);
    EXPECT_FLOAT_EQ(wheel.DegreesPerSection(), 45.0f);
    // The step of the spin does use the count: 360 / 8 = 45, so section 2 means 90 degrees. The
    // turn of 1890 is five full turns and 90 over, which is where the wheel stops.
    EXPECT_FLOAT_EQ(wheel.LastSpinDegrees(), 360.0f + 90.0f + 1440.0f);
    RunReal(2.1);
    EXPECT_NEAR(wheel.WheelAngle(), 90.0f, 1e-2f);
}

TEST_F(NpcMenuTest, TheWinIsGrantedWhenTheWheelStopsAndTheMenuClosesARealSecondLater) {
    SetHeroHealth(10, 100);
    GizmetMenu& menu = Open<GizmetMenu>("templates/ui/npcs/gizmet_menu");
    Engine::Ref<GizmetMenu> alive(&menu);
    Frames(1);
    // Experience can show up as a higher amount or as a new level, so both are noted and a rise in
    // either one passes.
    const int xpBefore = Gameplay().CurrentExperience();
    const int levelBefore = Gameplay().PlayerLevel();
    // The target section is already chosen before the spin, so its outcome can be read here and
    // tells which prize to expect below.
    const auto outcome = menu.Sections()[static_cast<std::size_t>(menu.TargetIndex())].Get()->WheelOutcome();
    Engine::UI::Button& spin =
        *menu.GetTransform().Find("SpinButton")->GetGameObject().GetComponent<Engine::UI::Button>();
    ASSERT_TRUE(spin.Click());
    // The button locks with the first press, so a running spin cannot be started over.
    EXPECT_FALSE(spin.Interactable());
    RunReal(2.05);
    ASSERT_TRUE(menu.Won());
    const std::string win = menu.GetTransform().Find("WinText")->GetGameObject().GetComponent<Engine::UI::TextLabel>()->Text();
    using Outcome = Quor::UI::NpcEncounters::GizmetWheelOutcomes;
    // The outcome is random, so a single run goes through one of these branches and checks the
    // prize that belongs to it.
    switch (outcome) {
        case Outcome::MinorXp1:
        case Outcome::MinorXp2:
        case Outcome::MajorXp:
            EXPECT_TRUE(Gameplay().CurrentExperience() > xpBefore || Gameplay().PlayerLevel() > levelBefore);
            EXPECT_THAT(win, HasSubstr("experience"));
            break;
        case Outcome::Heal:
            EXPECT_GT(HeroHealth().CurrentHealth(), 10);
            EXPECT_EQ(win, "You were healed!");
            break;
        case Outcome::MinorAbility:
        case Outcome::MajorAbility: EXPECT_THAT(win, HasSubstr("You won")); break;
    }
    // The prize is granted by now, but the encounter has not ended: the player gets time to read
    // the text.
    EXPECT_TRUE(events.empty());
    // The wheel stops about 2 s after the click and the menu closes about 3 s after it. This
    // brings the time to 2.95 s, just before the close, and the next wait to 3.1 s, just after it.
    RunReal(0.9);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(events.empty());
    RunReal(0.15);
    EXPECT_THAT(events, ElementsAre("end Gizmet paused"));
    Frames(2);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(Gameplay().IsPaused());
}

class GameplayUiNpcTest : public NpcsFixture {};

TEST_F(GameplayUiNpcTest, EachTypeOpensItsMenuAndHidesTheCanvasesUntilAnyEnd) {
    Engine::GameObject& root = Engine::GameObject::Create("RunUi");
    // The root stays inactive until its screens and canvas are set, because the UI reports missing
    // screens as soon as it is created on an active object.
    root.SetActive(false);
    auto& ui = root.AddComponent<Quor::UI::GameplayUi>();
    ui.SetNpcScreens(Engine::Content::LoadTemplate("templates/ui/npcs/angel_menu"),
                     Engine::Content::LoadTemplate("templates/ui/npcs/devil_menu"),
                     Engine::Content::LoadTemplate("templates/ui/npcs/gizmet_menu"));
    Engine::GameObject& canvas = Engine::GameObject::Create("HudCanvas");
    ui.AddCanvas(canvas);
    root.SetActive(true);

    Quor::GameplayEvents::NpcEncounterStart(NpcType::Devil);
    EXPECT_EQ(ui.OpenedScreens(), 1);
    EXPECT_TRUE(ui.CanvasesHidden());
    EXPECT_FALSE(canvas.ActiveSelf());
    // The menu is found below the UI root, so it is opened as a child of the root and not as an
    // object of its own.
    EXPECT_NE(root.GetComponentInChildren<DevilMenu>(), nullptr);

    // An end of another type shows them again too.
    Quor::GameplayEvents::NpcEncounterEnded(NpcType::Gizmet);
    EXPECT_FALSE(ui.CanvasesHidden());
    EXPECT_TRUE(canvas.ActiveSelf());

    // The combined type has no menu of its own. The start must be refused before the canvases are
    // hidden, since no menu would open whose end could show them again.
    Quor::GameplayEvents::NpcEncounterStart(NpcType::DevilOrGizmet);
    EXPECT_EQ(ui.OpenedScreens(), 1);
    EXPECT_FALSE(ui.CanvasesHidden());
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "No handler set for Npc type: DevilOrGizmet"));
}

TEST_F(GameplayUiNpcTest, MissingCharacterScreensAreNamedWhenTheRootIsCreated) {
    // The object is active, so adding the component runs its checks at once and no frame is
    // needed. Each missing screen gets its own message; the first one does not stop the others.
    Engine::GameObject::Create("BareUi").AddComponent<Quor::UI::GameplayUi>();
    for (const char* text : {"AngelScreen has not been set on BareUi", "DevilScreen has not been set on BareUi",
                             "GizmetScreen has not been set on BareUi"})
        EXPECT_TRUE(Logged(Engine::Log::Level::Error, text)) << text;
}

}  // namespace
}  // namespace NpcsTesting
