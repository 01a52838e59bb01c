// A fighter's run abilities: one tier per gain, a timer per timed kind that
// removes one tier when it runs out, and the gained and lost notices.

#include "combat_fixture.h"

#include "engine/runtime/time.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::Pair;

namespace CombatTesting {
namespace {

// Makes one fighter and writes its gained and lost notices to a single list, so a test can check
// their text and their order together.
class CombatAbilitiesTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        fighter = &MakeFighter(Data(100));
        // A gain reads as a plus, the number of the kind and the duration, with a mark when
        // notifications are hidden. std::to_string prints six decimals, so a duration of 0 gives
        // +8 0.000000 for kind 8.
        gained = fighter->AbilityGained.Subscribe([this](const Combatant::AbilityGainedData& data) {
            events.push_back("+" + std::to_string(static_cast<int>(data.abilityType)) + " " +
                             std::to_string(data.duration) + (data.hideNotifications ? " hidden" : ""));
        });
        lost = fighter->AbilityLost.Subscribe(
            [this](CombatAbilityType type) { events.push_back("-" + std::to_string(static_cast<int>(type))); });
    }
    // Physics steps of 0.02 s.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }

    Combatant* fighter = nullptr;
    std::vector<std::string> events;
    // Held as members so that the listening lasts for the whole test.
    Engine::Subscription gained;
    Engine::Subscription lost;
};

// A duration of 0 grants a tier without a timer, so the kind shows up among the abilities and not
// among the powerups. It is listed once however many tiers it has.
TEST_F(CombatAbilitiesTest, ASecondGrantRaisesTheTierAndEachLossLowersIt) {
    fighter->AddCombatAbility(CombatAbilityType::DamageBoost, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::DamageBoost, 0.0f, true);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::DamageBoost), 2);
    EXPECT_THAT(fighter->GetCurrentAbilities(), ElementsAre(CombatAbilityType::DamageBoost));
    EXPECT_TRUE(fighter->GetCurrentPowerups().empty());
    fighter->RemoveCombatAbility(CombatAbilityType::DamageBoost);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::DamageBoost), 1);
    fighter->RemoveCombatAbility(CombatAbilityType::DamageBoost);
    fighter->RemoveCombatAbility(CombatAbilityType::DamageBoost);  // gone: no notice
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::DamageBoost), 0);
    EXPECT_TRUE(fighter->GetCurrentAbilities().empty());
    // Three removals give only two loss notices, because the third found no tier left to take.
    EXPECT_THAT(events, ElementsAre("+8 0.000000", "+8 0.000000 hidden", "-8", "-8"));
}

// The refused grant leaves no trace but the warning: no tier, no timer despite the 5 seconds asked
// for, and no notice.
TEST_F(CombatAbilitiesTest, NoneIsRefusedWithItsLog) {
    fighter->AddCombatAbility(CombatAbilityType::None, 5.0f, false);
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "Fighter has CombatAbility of type None. Will be ignored."));
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::None), 0);
    EXPECT_TRUE(fighter->GetCurrentPowerups().empty());
    EXPECT_TRUE(events.empty());
}

// The kind has one timer however many tiers it has. A further grant adds its time to what is left
// and adds a tier, but the expiry takes back only one.
TEST_F(CombatAbilitiesTest, ASecondTimedGrantExtendsTheTimerAndTheExpiryRemovesOneTier) {
    fighter->AddCombatAbility(CombatAbilityType::Invulnerable, 2.0f, true);
    Seconds(1.0);
    fighter->AddCombatAbility(CombatAbilityType::Invulnerable, 3.0f, true);
    ASSERT_EQ(fighter->GetCurrentPowerups().size(), 1u);
    // One of the first 2 seconds has passed, so 1 + 3 = 4 seconds remain.
    EXPECT_NEAR(fighter->GetCurrentPowerups()[0].second, 4.0f, 1e-3f);
    EXPECT_TRUE(fighter->GetCurrentAbilities().empty());  // timed kinds are not permanent
    // Stops about 0.1 s short of the end, where both tiers must still be there. The next 0.2 s
    // carry it past.
    Seconds(3.9);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Invulnerable), 2);
    Seconds(0.2);
    // One tier goes with the timer; the other stays for good.
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Invulnerable), 1);
    EXPECT_TRUE(fighter->GetCurrentPowerups().empty());
    EXPECT_THAT(fighter->GetCurrentAbilities(), ElementsAre(CombatAbilityType::Invulnerable));
    // The tier left over has no timer, so more time does not remove it and the list below holds a
    // single loss.
    Seconds(5.0);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Invulnerable), 1);
    EXPECT_THAT(events, ElementsAre("+9 2.000000 hidden", "+9 3.000000 hidden", "-9"));
}

// Three seconds of frames at time scale 0 would be enough to end a timer of 1 second three times
// over, yet it must not move. Once the scale is back at 1, it runs out within 1.1 s.
TEST_F(CombatAbilitiesTest, TimersStandStillWhileTheGameIsPaused) {
    fighter->AddCombatAbility(CombatAbilityType::Haste, 1.0f, false);
    Engine::Time::SetTimeScale(0.0);
    Seconds(3.0);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Haste), 1);
    Engine::Time::SetTimeScale(1.0);
    Seconds(1.1);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Haste), 0);
}

// The listener adds a timer from inside the expiry of another one, so the fighter's timers change
// while they are being worked through.
TEST_F(CombatAbilitiesTest, AListenerGrantingOnExpiryGetsItsOwnTimer) {
    auto regrant = fighter->AbilityLost.Subscribe([this](CombatAbilityType type) {
        // Answers only to Haste, so the end of Berserk does not start a new round.
        if (type == CombatAbilityType::Haste) fighter->AddCombatAbility(CombatAbilityType::Berserk, 1.0f, false);
    });
    fighter->AddCombatAbility(CombatAbilityType::Haste, 0.5f, false);
    // Runs out together with Haste, so a timer is added while this one is also due. It must still
    // expire, neither skipped nor mixed up with the new one.
    fighter->AddCombatAbility(CombatAbilityType::Trebmor, 0.5f, false);
    Seconds(0.6);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Haste), 0);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Trebmor), 0);
    ASSERT_EQ(fighter->GetCurrentPowerups().size(), 1u);
    EXPECT_EQ(fighter->GetCurrentPowerups()[0].first, CombatAbilityType::Berserk);
    // Berserk began when Haste ran out at about 0.5 s, so roughly 0.9 s of it is left, and 1.1 s
    // is enough to end it.
    Seconds(1.1);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Berserk), 0);
}

}  // namespace
}  // namespace CombatTesting
