// The three character menus and the UI root's character screens: pause on
// start, the cards as state, the first click winning, the encounter's end
// raised while still paused before the flow resumes, the devil's price, the
// wheel's turns, the prize and the close one real second after the win.

#include "npcs_fixture.h"

#include "combat/combat_ability_data.h"
#include "combat/combatant.h"
#include "engine/content/instantiate.h"
#include "engine/object/transform.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/ui/text_label.h"
#include "gameplay/npc_config.h"
#include "presentation/localization/localizer.h"
#include "server/attributes/brakk_attributes.h"
#include "server/data/combatant_attributes.h"
#include "ui_run/ability_select_card.h"
#include "ui_run/angel_menu.h"
#include "ui_run/devil_menu.h"
#include "ui_run/gameplay_ui.h"
#include "ui_run/gizmet_menu.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace NpcsTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Quor::Combat::CombatAbilityType;
using Quor::UI::NpcEncounters::AngelMenu;
using Quor::UI::NpcEncounters::DevilMenu;
using Quor::UI::NpcEncounters::GizmetMenu;

// Each test opens menus from their templates, drives them with clicks and frames, and reads the
// outcome from the hero, the gameplay controller and the recorded events. The helpers leave the
// frames to the caller, except OpenWheelDrawing, which runs its own.
class NpcMenuTest : public NpcsFixture {
protected:
    static constexpr int kInitialHealth = 250;
    // The authored hero has 600: the menus' numbers below assume an initial maximum of 250.
    void BeforeEnteringArena() override {
        // This takes a flat 600 - 250 = 350 off the hero's maximum, and it must be in place before
        // the arena is entered so that 250 counts as the initial maximum and not as a later
        // change.
        loadout->HeroAttributes()->DecreaseCombatAttribute(Quor::Combat::CombatantAttributes::MaxHealth,
                                                           Quor::Combat::CombatantAttributeModType::Flat,
                                                           600.0f - static_cast<float>(kInitialHealth));
    }
    void SetUp() override {
        NpcsFixture::SetUp();
        // The cut is a fixed 350, so another authored health would no longer give 250. A fatal
        // failure here keeps the test body from running on numbers that cannot hold.
        ASSERT_EQ(HeroHealth().InitialMaxHealth(), kInitialHealth);
    }
    // The returned menu has not started yet: the pause, the offer and the wheel's draw come with
    // the next frame, so callers run Frames(1) before reading them. The checks are EXPECT because
    // gtest's ASSERT cannot be used in a function that returns a value.
    template <class Menu>
    Menu& Open(const char* path) {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(path));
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
    // The prize is drawn when the wheel's menu starts: opens wheels (closing
    // the others) until one has drawn an outcome the predicate accepts.
    GizmetMenu* OpenWheelDrawing(const std::function<bool(Quor::UI::NpcEncounters::GizmetWheelOutcomes)>& wanted) {
        // The draw cannot be chosen from outside, so wheels are opened until one suits. The limit
        // of 100 turns an outcome that never comes into a null result, which callers must check.
        for (int attempt = 0; attempt < 100; ++attempt) {
            GizmetMenu& candidate = Open<GizmetMenu>("templates/ui/npcs/gizmet_menu");
            Frames(1);
            // TargetIndex is the section the wheel will stop on, so the outcome of that section is
            // the prize, known before any spin.
            if (wanted(candidate.Sections()[static_cast<std::size_t>(candidate.TargetIndex())].Get()->WheelOutcome()))
                return &candidate;
            // A rejected wheel is closed and given a frame before the next one opens. Callers that
            // check the events clear them after this search, so that nothing from the rejected
            // wheels is counted.
            candidate.Close();
            Frames(1);
        }
        return nullptr;
    }
    static std::string WinText(GizmetMenu& menu) {
        return menu.GetTransform().Find("WinText")->GetGameObject().GetComponent<Engine::UI::TextLabel>()->Text();
    }
    // Builds a whole new config, so each call starts from the defaults and carries over nothing
    // from an earlier one. Call it before opening the menu that should use the value.
    void SetConfig(std::function<void(Quor::NpcConfig&)> change) {
        auto config = std::make_shared<Quor::NpcConfig>();
        change(*config);
        Gameplay().SetNpcConfig(config);
    }
};

TEST_F(NpcMenuTest, TheAngelPausesOnStartAndItsEndIsSeenPausedBeforeTheFlowResumes) {
    AngelMenu& menu = Open<AngelMenu>("templates/ui/npcs/angel_menu");
    // The reference turns false once the menu is destroyed, which lets the test ask about the menu
    // after its end without touching the dead object.
    Engine::Ref<AngelMenu> alive(&menu);
    EXPECT_FALSE(Gameplay().IsPaused());  // before its first frame
    Frames(1);
    EXPECT_TRUE(Gameplay().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0);
    // Opens from scale 0 to 1 in 0.25 s of real time while the game stands still.
    EXPECT_LT(menu.GetTransform().LocalScale().x, 1.0f);
    // 0.3 s is 18 frames at 60 Hz, just past the 0.25 s opening. It only finishes if the animation
    // runs on real time, as the time scale is 0 here.
    RunReal(0.3);
    EXPECT_FLOAT_EQ(menu.GetTransform().LocalScale().x, 1.0f);

    menu.AbilityOption()->PointerClick();
    // No frame runs between the click and this check, so the end must be raised from inside the
    // click itself, with the game still paused. The resume and the destruction are looked for only
    // after the next two frames.
    EXPECT_THAT(events, ElementsAre("end Angel paused"));
    Frames(2);
    EXPECT_FALSE(Gameplay().IsPaused());
    EXPECT_FALSE(alive);
}

TEST_F(NpcMenuTest, TheAngelsHealCardShowsTheCurrentMaximumCutButHealsOnTheInitialOneRoundingHalvesAway) {
    // Health: initial maximum 250, current maximum 137. Armour: initial maximum 100, current 137.
    struct Case {
        const char* menu;
        float fraction;
        const char* name;
        const char* tip;
        Quor::UI::AbilitySelectCard::Frame frame;
        int gained;
    };
    using Frame = Quor::UI::AbilitySelectCard::Frame;
    // The card's text takes the fraction of the current 137 and cuts it: 0.4 gives 54.8, shown as
    // 54, and 0.125 gives 17.125, shown as 17. The gain takes it of the initial maximum, 250 for
    // health or 100 for armour. The fractions 0.25 and 0.125 land exactly on 62.5 and 12.5, where
    // rounding halves to even would give 62 and 12 instead of 63 and 13.
    for (const Case& c : {
             Case{"templates/ui/npcs/angel_menu", 0.4f, "Heal", "Restore 54 health", Frame::Healing, 100},  // 54.8 cut
             Case{"templates/ui/npcs/angel_menu", 0.25f, "Heal", "Restore 34 health", Frame::Healing, 63},  // 62.5 up
             Case{"templates/ui/npcs/angel_menu_armour", 0.4f, "Recover armor", "Gain 54 armor", Frame::Brakk, 40},
             Case{"templates/ui/npcs/angel_menu_armour", 0.125f, "Recover armor", "Gain 17 armor", Frame::Brakk, 13},
         }) {
        SCOPED_TRACE(std::string(c.menu) + " " + std::to_string(c.fraction));
        SetConfig([&](Quor::NpcConfig& config) { config.angelNormalizedHealValue = c.fraction; });
        // Starting from 1 leaves room for the largest gain: 1 + 100 = 101 stays under the maximum
        // of 137, so the cap never hides a wrong amount.
        SetHeroHealth(1, 137);
        Quor::Combat::Health& health = HeroHealth();
        ASSERT_EQ(health.InitialMaxArmor(), 100);
        // The step is worked out from the present maximum, because all the cases share one hero:
        // it is 37 from 100 and 0 if the maximum already stands at 137.
        health.IncreaseMaxArmor(137 - health.MaxArmor());
        ASSERT_EQ(health.MaxArmor(), 137);
        ASSERT_EQ(health.CurrentHealth(), 1);
        ASSERT_EQ(health.CurrentArmor(), 0);

        AngelMenu& menu = Open<AngelMenu>(c.menu);
        Frames(1);
        EXPECT_FLOAT_EQ(menu.NormalizedHealAmount(), c.fraction);
        Quor::UI::AbilitySelectCard& heal = *menu.HealOption();
        EXPECT_EQ(heal.AbilityName(), c.name);
        EXPECT_EQ(heal.Description(), c.tip);
        EXPECT_EQ(heal.SelectionIndex(), 2);
        EXPECT_EQ(heal.CardFrame(), c.frame);
        EXPECT_TRUE(heal.EmbeddedToolTipUsed());

        heal.PointerClick();
        const bool armour = std::string(c.name) != "Heal";
        // Both pools are checked in each case, so a card that filled the wrong one, or both, would
        // fail.
        EXPECT_EQ(health.CurrentHealth(), armour ? 1 : 1 + c.gained);
        EXPECT_EQ(health.CurrentArmor(), armour ? c.gained : 0);
        Frames(2);  // the menu is gone and the flow runs again
        ASSERT_FALSE(Gameplay().IsPaused());
    }
}

TEST_F(NpcMenuTest, TheFirstAngelCardWinsAndASecondClickGrantsNothing) {
    SetHeroHealth(10, 100);
    AngelMenu& menu = Open<AngelMenu>("templates/ui/npcs/angel_menu");
    Frames(1);
    const CombatAbilityType offered = menu.OfferedAbility();
    // The count is read before any click, since the hero might already hold the offered ability;
    // only the difference tells whether the second card was granted.
    const int before = AbilityCount(offered);
    Quor::UI::AbilitySelectCard& heal = *menu.HealOption();
    Quor::UI::AbilitySelectCard& ability = *menu.AbilityOption();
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
    // The hero holds the fallback before the menus start, so the offers below show that holding it
    // does not rule it out. The count is kept as the base for the pick.
    const int held = AbilityCount(CombatAbilityType::DamageBoostMinor);
    ASSERT_GE(held, 1);
    AngelMenu& angel = Open<AngelMenu>("templates/ui/npcs/angel_menu");
    DevilMenu& devil = Open<DevilMenu>("templates/ui/npcs/devil_menu");
    Frames(1);
    EXPECT_EQ(angel.OfferedAbility(), CombatAbilityType::DamageBoostMinor);
    EXPECT_EQ(angel.AbilityOption()->Type(), CombatAbilityType::DamageBoostMinor);
    EXPECT_EQ(devil.OfferedAbilityType(), CombatAbilityType::DamageBoost);
    // The pick goes to the hero's fighter.
    angel.AbilityOption()->PointerClick();
    EXPECT_EQ(AbilityCount(CombatAbilityType::DamageBoostMinor), held + 1);
    // Both menus are open at once and each closes on its own: the angel's pick ended only the
    // angel's encounter, and this refusal brings the second event.
    devil.AbilityRefused();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events.front(), "end Angel paused");
}

TEST_F(NpcMenuTest, TheDevilShowsItsPriceOnTheInitialMaximumAndTakesAQuarterOfTheMaximum) {
    // The default cost of 0.25 on an initial maximum of 250, the current maximum 300.
    SetHeroHealth(300, 300);
    DevilMenu& menu = Open<DevilMenu>("templates/ui/npcs/devil_menu");
    Frames(1);
    EXPECT_TRUE(Gameplay().IsPaused());
    // The cost is 0.25 x 250 = 62.5, cut to 62. Taken of the current maximum of 300 it would be
    // 75, so the two maxima are kept apart on purpose.
    EXPECT_EQ(menu.HealthCost(), 62);  // 62.5 cut
    auto text = [&](const char* child) {
        return menu.GetTransform().Find(child)->GetGameObject().GetComponent<Engine::UI::TextLabel>()->Text();
    };
    EXPECT_EQ(text("HealthLoss"), "Lose 62 maximum health");
    // The second number is the current maximum less the shown cost, 300 - 62 = 238.
    EXPECT_EQ(text("HealthDiff"), "300 <sprite=7> 238");
    EXPECT_EQ(text("AbilityText"), "Acquire this ability");
    // The offer is shown on the display-only card, tooltip slot 1.
    auto& shown = *menu.GetTransform().Find("OfferedAbility")->GetGameObject().GetComponent<Quor::UI::AbilitySelectCard>();
    EXPECT_EQ(shown.Type(), menu.OfferedAbilityType());
    EXPECT_EQ(shown.SelectionIndex(), 1);

    const int before = AbilityCount(menu.OfferedAbilityType());
    Engine::UI::Button& accept =
        *menu.GetTransform().Find("AcceptButton")->GetGameObject().GetComponent<Engine::UI::Button>();
    ASSERT_TRUE(accept.Click());
    accept.Click();  // a second press pays nothing more
    // Two presses must leave one modifier. It is recorded as a percentage, 0.25 x 100 = 25 with a
    // minus sign, and not as the flat 62 of the text.
    ASSERT_EQ(hero->GainedModifiers().size(), 1u);
    const auto& cut = hero->GainedModifiers().front();
    EXPECT_EQ(cut.statType, static_cast<int>(Quor::Combat::CombatantAttributes::MaxHealth));
    EXPECT_EQ(cut.modType, static_cast<int>(Quor::Combat::CombatantAttributeModType::Percent));
    EXPECT_FLOAT_EQ(cut.amount, -25.0f);
    EXPECT_EQ(AbilityCount(menu.OfferedAbilityType()), before + 1);
    EXPECT_THAT(events, ElementsAre("end Devil paused"));
}

TEST_F(NpcMenuTest, RefusingTheDevilCostsNothing) {
    SetHeroHealth(100, 100);
    DevilMenu& menu = Open<DevilMenu>("templates/ui/npcs/devil_menu");
    Frames(1);
    menu.GetTransform().Find("RefuseButton")->GetGameObject().GetComponent<Engine::UI::Button>()->Click();
    // Refusing still ends the encounter, but no modifier reaches the hero and the maximum stays at
    // 100.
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
        // For a turn about z alone the quaternion holds z = sin(a/2) and w = cos(a/2), so twice
        // atan2(z, w) gives the angle back with its sign. Half of -300 is -150, still inside
        // atan2's range, so the last section reads -300 and not 60.
        const float z = glm::degrees(2.0f * std::atan2(section->GetTransform().LocalRotation().z,
                                                       section->GetTransform().LocalRotation().w));
        EXPECT_NEAR(z, -60.0f * static_cast<float>(i), 1e-3f);
    }
    // Sorting removes the random order; matching 0 to 5 then proves that each outcome stands on
    // the wheel exactly once.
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
    // Section 2 lies at 2 x 60 = 120 degrees. Forward adds one turn and the four asked for: 120 +
    // 360 + 1440 = 1920. In reverse the same five turns are taken off: 120 - 1800 = -1680. Both
    // are 120 once whole turns are dropped, so both cases share the final angle below.
    for (const Case& c : {Case{false, 1920.0f}, Case{true, -1680.0f}}) {
        SCOPED_TRACE(c.reverse);
        GizmetMenu& menu = Open<GizmetMenu>("templates/ui/npcs/gizmet_menu");
        Frames(1);
        menu.SpinWheel(2, 2.0f, 4, Engine::Ease::OutCubic, c.reverse);
        EXPECT_FLOAT_EQ(menu.LastSpinDegrees(), c.turn);
        RunReal(1.0);
        EXPECT_FALSE(menu.Won());  // two real seconds, the game paused
        // This brings the total to 123 frames, or 2.05 s: the spin of 2.0 s is over, but the menu
        // has not yet closed itself and can still be read.
        RunReal(1.05);
        EXPECT_TRUE(menu.Won());
        EXPECT_NEAR(menu.WheelAngle(), 120.0f, 1e-2f);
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
    // The layout ignores the authored 8: the sixth section still sits at -5 x 60 = -300 degrees.
    // Only the spin uses 360 / 8 = 45.
    const auto& last = wheel.Sections().back().Get()->GetTransform().LocalRotation();
    EXPECT_NEAR(glm::degrees(2.0f * std::atan2(last.z, last.w)), -300.0f, 1e-3f);
    wheel.SpinWheel(2, 2.0f, 4, Engine::Ease::OutCubic, false);
    EXPECT_FLOAT_EQ(wheel.DegreesPerSection(), 45.0f);
    EXPECT_FLOAT_EQ(wheel.LastSpinDegrees(), 360.0f + 90.0f + 1440.0f);
    RunReal(2.1);
    EXPECT_NEAR(wheel.WheelAngle(), 90.0f, 1e-2f);
    // The pointer counts 45-degree sections too: 90 + 22.5 lies in the third.
    EXPECT_EQ(wheel.ActiveIndex(), 2);
    wheel.Close();
    Frames(1);

    // A second wheel stopped on section 3 ends at 135: the fourth 45-degree tick
    // (with 60-degree ticks it would read the third).
    GizmetMenu& again = *Engine::Instantiate(eight)->GetComponent<GizmetMenu>();
    Frames(1);
    // The first wheel cannot tell the two section sizes apart: with half a section added, 90 gives
    // index 2 by 45 degrees (112.5 / 45 = 2.5) and also by 60 (120 / 60 = 2). At 135 they differ:
    // 157.5 / 45 = 3.5 gives 3, while 165 / 60 = 2.75 gives 2.
    again.SpinWheel(3, 2.0f, 4, Engine::Ease::OutCubic, false);
    RunReal(2.1);
    EXPECT_NEAR(again.WheelAngle(), 135.0f, 1e-2f);
    EXPECT_EQ(again.ActiveIndex(), 3);
}

TEST_F(NpcMenuTest, AWheelAuthoredWithNoSectionsSaysSoAndTurnsBySixtyDegrees) {
    GizmetMenu& menu = Open<GizmetMenu>("templates/ui/npcs/gizmet_menu_no_sections");
    Frames(1);
    // A count of 0 leaves nothing to divide the circle by, so the menu reports it on its first
    // frame and falls back to 60 degrees. The spin then matches the normal wheel's 1920.
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "numberOfSections is 0"));
    menu.SpinWheel(2, 2.0f, 4, Engine::Ease::OutCubic, false);
    EXPECT_FLOAT_EQ(menu.DegreesPerSection(), 60.0f);
    EXPECT_FLOAT_EQ(menu.LastSpinDegrees(), 1920.0f);
    RunReal(2.1);
    EXPECT_NEAR(menu.WheelAngle(), 120.0f, 1e-2f);
}

TEST_F(NpcMenuTest, AListenerOfTheEndThatClicksAgainGetsNoSecondPrizeOrEnd) {
    SetHeroHealth(300, 300);
    // Each end makes the listener press the open menu's buttons once more, from inside the close.
    std::function<void(NpcType)> pressAgain;
    int ends = 0;
    // The listener reads pressAgain at the time of the event, so each menu below can put in its
    // own presses without a new subscription. The test for an empty function matters because
    // calling an empty std::function throws.
    Engine::Subscription again = Quor::GameplayEvents::NpcEncounterEnd.Subscribe([&](NpcType type) {
        ++ends;
        if (pressAgain) pressAgain(type);
    });

    DevilMenu& devil = Open<DevilMenu>("templates/ui/npcs/devil_menu");
    Frames(1);
    Engine::UI::Button& accept =
        *devil.GetTransform().Find("AcceptButton")->GetGameObject().GetComponent<Engine::UI::Button>();
    pressAgain = [&](NpcType) { accept.Click(); };
    // The listener presses Accept again while this click is still running. The menu must therefore
    // count itself as answered before it raises the end, or the inner press would pay a second
    // time and raise another end.
    ASSERT_TRUE(accept.Click());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hero->GainedModifiers().size(), 1u);
    Frames(2);

    AngelMenu& angel = Open<AngelMenu>("templates/ui/npcs/angel_menu");
    Frames(1);
    Quor::UI::AbilitySelectCard& heal = *angel.HealOption();
    Quor::UI::AbilitySelectCard& ability = *angel.AbilityOption();
    // Replaced before the angel is clicked: the earlier function refers to the devil's button,
    // which must not be pressed once that menu is gone.
    pressAgain = [&](NpcType) {
        heal.PointerClick();
        ability.PointerClick();
    };
    const CombatAbilityType offered = angel.OfferedAbility();
    const int before = AbilityCount(offered);
    const int health = HeroHealth().CurrentHealth();
    ability.PointerClick();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(AbilityCount(offered), before + 1);
    // The heal card was pressed from inside the end of the ability card's click. Unchanged health
    // shows that the other card is shut by then too, not just the one clicked.
    EXPECT_EQ(HeroHealth().CurrentHealth(), health);
    EXPECT_THAT(events, ElementsAre("end Devil paused", "end Angel paused"));
}

TEST_F(NpcMenuTest, TheWinIsGrantedWhenTheWheelStopsAndTheMenuClosesARealSecondLater) {
    SetHeroHealth(10, 100);
    GizmetMenu& menu = Open<GizmetMenu>("templates/ui/npcs/gizmet_menu");
    Engine::Ref<GizmetMenu> alive(&menu);
    Frames(1);
    // Experience and level are both noted, since a prize that completes a level may leave the
    // experience lower than before; a rise in either one counts.
    const int xpBefore = Gameplay().CurrentExperience();
    const int levelBefore = Gameplay().PlayerLevel();
    const auto outcome = menu.Sections()[static_cast<std::size_t>(menu.TargetIndex())].Get()->WheelOutcome();
    Engine::UI::Button& spin =
        *menu.GetTransform().Find("SpinButton")->GetGameObject().GetComponent<Engine::UI::Button>();
    ASSERT_TRUE(spin.Click());
    EXPECT_FALSE(spin.Interactable());
    RunReal(2.05);
    ASSERT_TRUE(menu.Won());
    const std::string win = menu.GetTransform().Find("WinText")->GetGameObject().GetComponent<Engine::UI::TextLabel>()->Text();
    using Outcome = Quor::UI::NpcEncounters::GizmetWheelOutcomes;
    // The prize is random here, so the checks follow the outcome read before the spin. The tests
    // with OpenWheelDrawing pin the exact amounts.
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
    EXPECT_TRUE(events.empty());
    // The win comes at about 2 s and the close one second later. This stops at 2.05 + 0.9 = 2.95
    // s, just short of it, and the next 0.15 s passes it at 3.1 s.
    RunReal(0.9);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(events.empty());
    RunReal(0.15);
    EXPECT_THAT(events, ElementsAre("end Gizmet paused"));
    Frames(2);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(Gameplay().IsPaused());
}

TEST_F(NpcMenuTest, ExperienceFromTheWheelIsAShareOfTheLevelCostAndNothingAtTheMaximumLevel) {
    using Outcome = Quor::UI::NpcEncounters::GizmetWheelOutcomes;
    // The arena's mode: a level costs 100.
    struct Case {
        bool major;
        bool atMaximumLevel;
        int gained;
        const char* text;
    };
    // With a level costing 100, the shares are 25 for either minor prize and 45 for the major one.
    // At the maximum level the gain is 0, yet the text is the same.
    for (const Case& c : {Case{false, false, 25, "You won some experience!"}, Case{true, false, 45, "You won lots of experience!"},
                          Case{false, true, 0, "You won some experience!"}, Case{true, true, 0, "You won lots of experience!"}}) {
        SCOPED_TRACE(std::string(c.major ? "major" : "minor") + (c.atMaximumLevel ? " at the maximum level" : ""));
        events.clear();
        // Setting the cap to the hero's own level puts the hero at the maximum without earning
        // anything; 10 leaves room above.
        mode->maxPlayerLevel = c.atMaximumLevel ? Gameplay().PlayerLevel() : 10;
        GizmetMenu* menu = OpenWheelDrawing([&](Outcome drawn) {
            return c.major ? drawn == Outcome::MajorXp : drawn == Outcome::MinorXp1 || drawn == Outcome::MinorXp2;
        });
        ASSERT_NE(menu, nullptr);
        events.clear();
        Engine::Ref<GizmetMenu> alive(menu);
        const int xpBefore = Gameplay().CurrentExperience();
        const int levelBefore = Gameplay().PlayerLevel();
        menu->Spin();
        RunReal(2.05);
        ASSERT_TRUE(menu->Won());
        EXPECT_EQ(Gameplay().CurrentExperience(), xpBefore + c.gained);
        // The cases share one hero, so the gains add up, but 25 + 45 = 70 is less than one level's
        // cost and the level should not move.
        EXPECT_EQ(Gameplay().PlayerLevel(), levelBefore);
        EXPECT_EQ(WinText(*menu), c.text);
        // Even a prize of nothing closes the menu a real second later.
        RunReal(1.05);
        EXPECT_THAT(events, ElementsAre("end Gizmet paused"));
        Frames(2);
        EXPECT_FALSE(alive);
    }
}

TEST_F(NpcMenuTest, TheWheelsHealIsOnTheInitialMaximumAndAnEmptyPoolWinsNoAbilityByName) {
    using Outcome = Quor::UI::NpcEncounters::GizmetWheelOutcomes;
    // The name the ability data gives None (the arena may have no data: then none).
    const Quor::Combat::CombatAbilityData* data = Quor::Combat::CombatAbilityData::Instance();
    // The expected text must be built from the same lookup the data offers, so it holds with or
    // without ability data; without it the name is empty.
    const std::string noAbility = data ? data->GetDisplayName(CombatAbilityType::None) : std::string();
    struct Case {
        Outcome outcome;
        int health;  // after the prize, from 10 of 300
        std::string text;
    };
    // 0.6 of the initial 250; the arena's run has no chapter, so both ability pools are empty.
    for (const Case& c : {Case{Outcome::Heal, 160, "You were healed!"},
                          Case{Outcome::MinorAbility, 10, "You won " + noAbility + "!"},
                          Case{Outcome::MajorAbility, 10, "You won " + noAbility + "!"}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        SetHeroHealth(10, 300);
        GizmetMenu* menu = OpenWheelDrawing([&](Outcome drawn) { return drawn == c.outcome; });
        ASSERT_NE(menu, nullptr);
        // Unlike the angel and the devil, the wheel has no fallback for an empty pool: the ability
        // stays None, and the win below must add nothing to the hero's gained abilities.
        EXPECT_EQ(menu->MinorAbility(), CombatAbilityType::None);
        EXPECT_EQ(menu->MajorAbility(), CombatAbilityType::None);
        const std::size_t gained = hero->GainedAbilities().size();
        menu->Spin();
        RunReal(2.05);
        ASSERT_TRUE(menu->Won());
        EXPECT_EQ(HeroHealth().CurrentHealth(), c.health);
        EXPECT_EQ(WinText(*menu), c.text);
        EXPECT_EQ(hero->GainedAbilities().size(), gained);  // None is no ability
        RunReal(1.05);
        Frames(2);
        ASSERT_FALSE(Gameplay().IsPaused());
    }
}

TEST_F(NpcMenuTest, EveryMenuKeyStandsInTheShippedStringTablesWithItsPlaceholders) {
    struct Case {
        const char* key;
        int placeholders;
    };
    for (const Case& c : {Case{"ui_npc_angel_healName", 0}, Case{"ui_npc_angel_healTip", 1},
                          Case{"ui_npc_angel_recoverArmorName", 0}, Case{"ui_npc_angel_recoverArmorTip", 1},
                          Case{"ui_npc_devil_loseHealth", 1}, Case{"ui_npc_devil_acquireAbility", 0},
                          Case{"ui_npc_wheel_onMinorXp", 0}, Case{"ui_npc_wheel_onMajorXp", 0},
                          Case{"ui_npc_wheel_onMinorAbility", 1}, Case{"ui_npc_wheel_onMajorAbility", 1},
                          Case{"ui_npc_wheel_onHealText", 0}}) {
        SCOPED_TRACE(c.key);
        // Emptied for each key, so that the log checks below see only what this lookup wrote.
        sink->Clear();
        const std::string text = Quor::Localization::Localizer::GetLocalizedString(c.key);
        EXPECT_FALSE(text.empty());
        // Catches a lookup that answers with the key itself in place of a translation, which the
        // check for empty text would let through.
        EXPECT_EQ(text.find(c.key), std::string::npos);
        // The count must match the values the menu fills in: the devil's price, for example, takes
        // one number, as in "Lose 62 maximum health".
        EXPECT_EQ(Quor::Localization::Localizer::CountPlaceholders(text), c.placeholders);
        EXPECT_FALSE(sink->Contains(Engine::Log::Level::Error, c.key));
        EXPECT_FALSE(sink->Contains(Engine::Log::Level::Warning, c.key));
    }
}

// In a window the menus' buttons are pressed by hand: each menu opened on a
// screen-space canvas as the UI root's layers are, a finger tapped on the
// middle of a button's rectangle does what its click does.
TEST_F(NpcMenuTest, EachMenusButtonsArePressedByHand) {
    Engine::UI::PointerClicks::Enable();
    Engine::GameObject& layer = Engine::GameObject::Create("ScreenLayer");
    layer.AddComponent<Engine::UI::Canvas>();
    layer.AddComponent<Engine::UI::CanvasScaler>().SetReferenceResolution({1080, 1920});
    const auto openOnLayer = [&](const char* path) -> Engine::GameObject& {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(path), &layer.GetTransform());
        Frames(1);
        // The menus grow from scale 0, so the buttons have their full rectangles only after the
        // 0.25 s opening. A tap aimed earlier could work from a shrunken one.
        RunReal(0.3);  // opened
        return *copy;
    };
    const auto tap = [&](Engine::GameObject& menu, const char* child) {
        Engine::GameObject& button = menu.GetTransform().Find(child)->GetGameObject();
        const std::optional<Engine::UI::UiRect> rect = Engine::UI::PointerClicks::ScreenRectOf(button);
        ASSERT_TRUE(rect) << child;
        ASSERT_GT(rect->Size().x, 0.0f) << child;
        const std::optional<Engine::UI::PointerTarget> hit = Engine::UI::PointerClicks::HitTest(rect->Center());
        ASSERT_TRUE(hit) << child << " is no raycast target";
        // The topmost target at the centre must lead to this very button, so a label or panel that
        // swallowed the tap would be noticed here and not as a missing event later.
        EXPECT_EQ(hit->clickTarget.Get(), &button) << child;
        // Press and release each get a frame of their own, at the same point, so that the input is
        // seen going down and then up as one tap.
        Engine::Input::ScriptedInput::FingerDown(1, rect->Center());
        Frames(1);
        Engine::Input::ScriptedInput::FingerUp(1);
        Frames(1);
    };
    tap(openOnLayer("templates/ui/npcs/angel_menu"), "AbilityCard");
    EXPECT_THAT(events, ElementsAre("end Angel paused"));
    // The closed menu needs these frames to go away; until then it would still lie on the same
    // layer as the next one.
    Frames(2);
    events.clear();
    tap(openOnLayer("templates/ui/npcs/devil_menu"), "RefuseButton");
    EXPECT_THAT(events, ElementsAre("end Devil paused"));
    Frames(2);
    Engine::GameObject& wheel = openOnLayer("templates/ui/npcs/gizmet_menu");
    tap(wheel, "SpinButton");
    // A spin raises no event at once, so the button turning non-interactable is the sign that the
    // tap was taken.
    EXPECT_FALSE(wheel.GetTransform().Find("SpinButton")->GetGameObject().GetComponent<Engine::UI::Button>()->Interactable())
        << "the wheel spins";
    // Pointer clicks are switched on for the whole process and not for this fixture, so they are
    // switched off again for the tests that follow.
    Engine::UI::PointerClicks::Disable();
}

class GameplayUiNpcTest : public NpcsFixture {};

TEST_F(GameplayUiNpcTest, EachTypeOpensItsMenuAndHidesTheCanvasesUntilAnyEnd) {
    Engine::GameObject& root = Engine::GameObject::Create("RunUi");
    // The root stays inactive while the screens and the canvas are handed over, so the component
    // wakes with everything set. Added to an active object without them, it reports each missing
    // screen, as the last test shows.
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
    // The menu is looked for below the root, since the UI opens its screens as its own children.
    EXPECT_NE(root.GetComponentInChildren<DevilMenu>(), nullptr);

    // An end of another type shows them again too.
    Quor::GameplayEvents::NpcEncounterEnded(NpcType::Gizmet);
    EXPECT_FALSE(ui.CanvasesHidden());
    EXPECT_TRUE(canvas.ActiveSelf());

    // This type has no screen of its own. The number of opened screens stays at 1 and the canvases
    // stay visible, so an unhandled type cannot leave the player without a HUD.
    Quor::GameplayEvents::NpcEncounterStart(NpcType::DevilOrGizmet);
    EXPECT_EQ(ui.OpenedScreens(), 1);
    EXPECT_FALSE(ui.CanvasesHidden());
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "No handler set for Npc type: DevilOrGizmet"));
}

TEST_F(GameplayUiNpcTest, MissingCharacterScreensAreNamedWhenTheRootIsCreated) {
    // The object is active from the start, so the errors come as soon as the component is added,
    // with no frame run. Each message carries the object's name.
    Engine::GameObject::Create("BareUi").AddComponent<Quor::UI::GameplayUi>();
    for (const char* text : {"AngelScreen has not been set on BareUi", "DevilScreen has not been set on BareUi",
                             "GizmetScreen has not been set on BareUi"})
        EXPECT_TRUE(Logged(Engine::Log::Level::Error, text)) << text;
}

}  // namespace
}  // namespace NpcsTesting
