// The finisher stat boost in the arena: its modifiers hold for the boost's
// 4 s after a finisher; a second finisher during a boost restarts the timer
// without a second application, and the boost takes off exactly the tier it
// put on, whatever the tier does meanwhile.

#include "kinds_fixture.h"

#include "abilities/kinds/fenwo_kill_stat_boost_ability.h"

namespace KindsTesting {
namespace {

using Quor::Combat::FenwoKillStatBoostAbility;

class FenwoKillBoostTest : public KindsArena {
protected:
    void SetUpBoost() {
        EnterArena();
        AuthorModifiers(CombatAbilityType::FenwoKillRush, {{CombatantAttributes::Damage, CombatantAttributeModType::Percent, 10.0f}});
        base = Bonus();
        boost = Gain<FenwoKillStatBoostAbility>(*fighter, CombatAbilityType::FenwoKillRush);
        ASSERT_NE(boost, nullptr);
        ASSERT_EQ(boost->Modifiers().size(), 1u);
    }
    float Bonus() const { return fighter->GetCombatAttributeModifier(CombatantAttributes::Damage, CombatantAttributeModType::Percent); }
    static void Finisher() { Quor::GameplayEvents::FinishFenwoKill(nullptr); }

    FenwoKillStatBoostAbility* boost = nullptr;
    float base = 0.0f;
};

TEST_F(FenwoKillBoostTest, GainingItAloneChangesNoStat) {
    SetUpBoost();
    fighter->AddCombatAbility(CombatAbilityType::FenwoKillRush, 0.0f, false);
    EXPECT_FLOAT_EQ(Bonus(), base);
}

TEST_F(FenwoKillBoostTest, TwoFinishersTwoSecondsApartApplyOnceAndEndFourSecondsAfterTheSecond) {
    SetUpBoost();
    Finisher();
    EXPECT_FLOAT_EQ(Bonus(), base + 10.0f);
    RunFor(2.0);
    Finisher();
    EXPECT_FLOAT_EQ(Bonus(), base + 10.0f);
    RunFor(3.9);
    EXPECT_TRUE(boost->BoostActive());
    EXPECT_FLOAT_EQ(Bonus(), base + 10.0f);
    RunFor(0.2);
    EXPECT_FALSE(boost->BoostActive());
    EXPECT_FLOAT_EQ(Bonus(), base);
}

TEST_F(FenwoKillBoostTest, ATierGainedDuringABoostLeavesNothingBehindAndCountsFromTheNextFinisher) {
    SetUpBoost();
    Finisher();
    fighter->AddCombatAbility(CombatAbilityType::FenwoKillRush, 0.0f, false);
    EXPECT_FLOAT_EQ(Bonus(), base + 10.0f);
    RunFor(4.1);
    EXPECT_FLOAT_EQ(Bonus(), base);  // taken off as put on, not as tier 2
    Finisher();
    EXPECT_FLOAT_EQ(Bonus(), base + 20.0f);
    RunFor(4.1);
    EXPECT_FLOAT_EQ(Bonus(), base);
}

TEST_F(FenwoKillBoostTest, RemovalDuringABoostTakesTheStatsOffOnceAndEndsTheListening) {
    SetUpBoost();
    fighter->AddCombatAbility(CombatAbilityType::FenwoKillRush, 0.0f, false);
    Finisher();
    EXPECT_FLOAT_EQ(Bonus(), base + 20.0f);
    fighter->RemoveCombatAbility(CombatAbilityType::FenwoKillRush);
    EXPECT_FLOAT_EQ(Bonus(), base + 20.0f);  // a tier lost mid-boost: the boost keeps what it put on
    fighter->RemoveCombatAbility(CombatAbilityType::FenwoKillRush);
    EXPECT_FLOAT_EQ(Bonus(), base);  // gone: tier 2's stats come off, once
    RunFor(4.1);
    Finisher();
    EXPECT_FLOAT_EQ(Bonus(), base);
}

}  // namespace
}  // namespace KindsTesting
