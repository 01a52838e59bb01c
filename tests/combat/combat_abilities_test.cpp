// A fighter's run abilities: ability objects made by kind, one tier per gain
// with the modifiers applied once per tier, suspension with the hero's
// weapon, timers that take back what the timed gains added, plus rewards per
// room cleared without a hit, and the gained and lost notices.

#include "combat_fixture.h"
#include "test_weapon.h"

#include "combat/ability_factory.h"
#include "combat/base_combat_ability.h"
#include "combat/combat_ability_data.h"
#include "combat/i_ability_hero.h"
#include "combat/weapon_ability_kinds.h"
#include "engine/runtime/time.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace CombatTesting {
namespace {

using Attr = CombatantAttributes;
using Mod = CombatantAttributeModType;
using Quor::Weapons::PlayerWeaponType;
using Quor::Weapons::Launchers::PlayerLauncherType;

// What makes a fighter the hero for its abilities.
class TestHero : public Engine::Component, public IAbilityHero {
public:
    // Reads the public field, so a test changes the launcher by plain assignment and the fighter
    // hears nothing about it.
    PlayerLauncherType EquippedLauncherType() const override { return launcher; }
    PlayerLauncherType launcher = PlayerLauncherType::None;
};

class CombatAbilitiesTest : public CombatFixture {
protected:
    // Rows go in before the table is built from the config, and the table is installed before the
    // fighter exists, so each ability finds its row. Kinds used below without a row, such as Haste
    // or ExplosiveDamage, can still be gained; they just have no modifiers or weapon requirement
    // from here.
    void SetUp() override {
        CombatFixture::SetUp();
        config.abilityData.clear();
        AddRow(CombatAbilityType::DamageBoost).modifiers = {{Attr::Damage, Mod::Percent, 10.0f}};
        // This reference is good only until the next AddRow, because adding to the list may move
        // the rows already in it.
        auto& sideShot = AddRow(CombatAbilityType::SideShotShotgun);
        sideShot.requiredWeaponType = PlayerWeaponType::Shotgun;
        sideShot.modifiers = {{Attr::Damage, Mod::Flat, 1.0f}};
        AddRow(CombatAbilityType::BounceChaingun).requiredWeaponType = PlayerWeaponType::ChainGun;
        AddRow(CombatAbilityType::BounceShotgun).requiredWeaponType = PlayerWeaponType::Shotgun;
        AddRow(CombatAbilityType::FlameSkorlRangeBoost).requiredLauncherType = PlayerLauncherType::FlameSkorl;
        // The fourth value caps the reward at 3 times: 3 x 10 gives at most 30 extra health.
        AddRow(CombatAbilityType::HealthPlus).plusModifiers = {{Attr::MaxHealth, Mod::Flat, 10.0f, 3}};
        data = std::make_unique<CombatAbilityData>(&config);
        CombatAbilityData::Install(data.get());

        fighter = &MakeFighter(Data(100, 50, 50), 0.0f, 0.0f, 0.0f, 0.0f, "Hero");
        // The component must be on the fighter before its first ability is added, since it is what
        // makes weapon and launcher requirements count.
        hero = &fighter->GetGameObject().AddComponent<TestHero>();
        rifle = &MakeWeapon("Rifle", PlayerWeaponType::AssaultRifle);
        shotgun = &MakeWeapon("Shotgun", PlayerWeaponType::Shotgun);
        fighter->SetCurrentWeapon(*rifle);
        Frames(1);
        // Each notice becomes a short text: a plus sign, the kind's number, the duration with six
        // decimals and the hidden mark. A gain of kind 8 without a duration reads "+8 0.000000".
        // Subscribing comes last in the setup, so the list starts empty for each test.
        gained = fighter->AbilityGained.Subscribe([this](const Combatant::AbilityGainedData& gain) {
            events.push_back("+" + std::to_string(static_cast<int>(gain.abilityType)) + " " +
                             std::to_string(gain.duration) + (gain.hideNotifications ? " hidden" : ""));
        });
        lost = fighter->AbilityLost.Subscribe(
            [this](CombatAbilityType type) { events.push_back("-" + std::to_string(static_cast<int>(type))); });
    }
    // The subscriptions go first, so nothing that happens while the fixture is taken down writes
    // to the events list. The ability table goes last, after the base teardown, so that it is
    // still there for whatever runs during it.
    void TearDown() override {
        gained.Reset();
        lost.Reset();
        CombatFixture::TearDown();
        data.reset();
    }

    // The returned reference lets the caller fill in the rest of the row in place. The limit of 5
    // leaves room for the three tiers that the tests stack at most.
    Quor::AbilityConfig::AbilityData& AddRow(CombatAbilityType type) {
        Quor::AbilityConfig::AbilityData row;
        row.type = type;
        row.limit = 5;
        config.abilityData.push_back(row);
        return config.abilityData.back();
    }
    TestWeapon& MakeWeapon(const std::string& name, PlayerWeaponType type) {
        TestWeapon& weapon = Engine::GameObject::Create(name).AddComponent<TestWeapon>(calls);
        weapon.weaponType = type;
        return weapon;
    }
    // Physics steps of 0.02 s.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }
    // Reads the stored sum for one attribute and one way of modifying it. Percent and flat values
    // are kept apart, so a test must ask for the same pair that its row sets.
    float Stored(Attr attribute, Mod mod) const { return fighter->GetCombatAttributeModifier(attribute, mod); }
    // Lists the kinds held for good. A kind that is held only through timed gains does not appear
    // here, though GetAbilityCount still counts it.
    std::vector<CombatAbilityType> HeldKinds() const {
        std::vector<CombatAbilityType> kinds;
        for (const BaseCombatAbility* ability : fighter->GetCurrentAbilities()) kinds.push_back(ability->Type());
        return kinds;
    }
    void Hit(int damage) {
        CombatDamage hit(damage, DamageType::None, DamageSource::Enemy, DamageModifier::None, 0, 0);
        fighter->TakeDamage(hit);
    }
    // Plays one room through the static state event that abilities listen to: combat starts,
    // perhaps a hit lands, combat ends. The hit has to fall between the two raises, since that is
    // the span a clean room is judged on.
    void ClearRoom(bool hitDuringCombat, int damage = 10) {
        Quor::GameplayController::EnteredState.Raise(Quor::GameplayState::InCombat);
        if (hitDuringCombat) Hit(damage);
        Quor::GameplayController::EnteredState.Raise(Quor::GameplayState::PostCombat);
    }

    // The table is built on this object's address, so the config has to outlive it; being declared
    // before the table, it is also destroyed after it.
    Quor::AbilityConfig config;
    std::unique_ptr<CombatAbilityData> data;
    Combatant* fighter = nullptr;
    TestHero* hero = nullptr;
    TestWeapon* rifle = nullptr;
    TestWeapon* shotgun = nullptr;
    std::vector<std::string> calls;
    std::vector<std::string> events;
    Engine::Subscription gained;
    Engine::Subscription lost;
};

// One object stands for the kind however often it is gained, and its tier does the counting. Three
// gains of 10 percent store 30, and each loss takes off 10. The hidden gain still raises its
// notice, only marked as hidden. Four removals meet three tiers, so just three loss notices
// appear.
TEST_F(CombatAbilitiesTest, EachGainAppliesTheModifiersOnceMoreAndEachLossTakesOneTierOff) {
    BaseCombatAbility* first = fighter->AddCombatAbility(CombatAbilityType::DamageBoost, 0.0f, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fighter->AddCombatAbility(CombatAbilityType::DamageBoost, 0.0f, true), first);  // the same object
    fighter->AddCombatAbility(CombatAbilityType::DamageBoost, 0.0f, false);
    EXPECT_EQ(first->Tier(), 3);
    EXPECT_FLOAT_EQ(Stored(Attr::Damage, Mod::Percent), 30.0f);
    EXPECT_THAT(HeldKinds(), ElementsAre(CombatAbilityType::DamageBoost));

    fighter->RemoveCombatAbility(CombatAbilityType::DamageBoost);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::DamageBoost, false), 2);
    EXPECT_FLOAT_EQ(Stored(Attr::Damage, Mod::Percent), 20.0f);
    fighter->RemoveCombatAbility(CombatAbilityType::DamageBoost);
    fighter->RemoveCombatAbility(CombatAbilityType::DamageBoost);
    fighter->RemoveCombatAbility(CombatAbilityType::DamageBoost);  // gone: no notice
    EXPECT_FLOAT_EQ(Stored(Attr::Damage, Mod::Percent), 0.0f);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::DamageBoost, false), 0);
    EXPECT_THAT(HeldKinds(), IsEmpty());
    EXPECT_THAT(events, ElementsAre("+8 0.000000", "+8 0.000000 hidden", "+8 0.000000", "-8", "-8", "-8"));
}

// The fighter holds the rifle, so the shotgun kind is owned but has no effect. While it is
// suspended its tiers are kept in SavedTier.
TEST_F(CombatAbilitiesTest, AWeaponKindIsSuspendedWithoutItsWeaponAndAppliedInFullOnTheSwap) {
    BaseCombatAbility* sideShot = fighter->AddCombatAbility(CombatAbilityType::SideShotShotgun, 0.0f, false);
    ASSERT_NE(sideShot, nullptr);
    EXPECT_TRUE(sideShot->AbilitySuspended());
    EXPECT_EQ(sideShot->SavedTier(), 1);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::SideShotShotgun, false), 1);
    // The second argument asks for working abilities only: the suspended tier counts with false
    // and not with true.
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::SideShotShotgun, true), 0);
    EXPECT_THAT(fighter->WeaponAbilities(), IsEmpty());

    fighter->AddCombatAbility(CombatAbilityType::SideShotShotgun, 0.0f, false);  // a gain while suspended
    EXPECT_EQ(sideShot->SavedTier(), 2);
    EXPECT_FLOAT_EQ(Stored(Attr::Damage, Mod::Flat), 0.0f);

    fighter->SetCurrentWeapon(*shotgun);
    EXPECT_FALSE(sideShot->AbilitySuspended());
    EXPECT_EQ(sideShot->Tier(), 2);
    // Both saved tiers are applied at the swap, including the one gained while suspended: 2 x 1
    // flat damage. Applying just one would leave the damage short, and the next suspension would
    // then take off more than was added.
    EXPECT_FLOAT_EQ(Stored(Attr::Damage, Mod::Flat), 2.0f);
    EXPECT_THAT(fighter->WeaponAbilities(),
                ElementsAre(CombatAbilityType::SideShotShotgun, CombatAbilityType::SideShotShotgun));

    fighter->SetCurrentWeapon(*rifle);  // suspended again: everything off, the tier saved
    EXPECT_TRUE(sideShot->AbilitySuspended());
    EXPECT_EQ(sideShot->SavedTier(), 2);
    EXPECT_FLOAT_EQ(Stored(Attr::Damage, Mod::Flat), 0.0f);
    EXPECT_THAT(fighter->WeaponAbilities(), IsEmpty());
}

TEST_F(CombatAbilitiesTest, ASingleTierWeaponKindResumesAtTierOneAndALauncherKindNeedsItsLauncher) {
    BaseCombatAbility* sideShot = fighter->AddCombatAbility(CombatAbilityType::SideShotShotgun, 0.0f, false);
    fighter->SetCurrentWeapon(*shotgun);
    EXPECT_EQ(sideShot->Tier(), 1);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::SideShotShotgun, true), 1);

    BaseCombatAbility* range = fighter->AddCombatAbility(CombatAbilityType::FlameSkorlRangeBoost, 0.0f, false);
    EXPECT_TRUE(range->AbilitySuspended());
    hero->launcher = PlayerLauncherType::FlameSkorl;
    EXPECT_TRUE(range->AbilitySuspended());  // a launcher change alone does not re-check
    // Requirements are looked at again when the weapon changes. The fighter holds the shotgun at
    // this point, so going back to the rifle is a real change, and the launcher set above is
    // noticed only now.
    fighter->SetCurrentWeapon(*rifle);
    EXPECT_FALSE(range->AbilitySuspended());
    EXPECT_EQ(range->Tier(), 1);
}

// The enemy has no hero component and no weapon, yet its shotgun kind works at once. A requirement
// check that did not first ask whether the owner is the hero would leave enemy abilities
// suspended.
TEST_F(CombatAbilitiesTest, AFighterThatIsNotTheHeroMeetsEveryRequirement) {
    Combatant& enemy = MakeFighter(Data(50), 0.0f, 0.0f, 0.0f, 0.0f, "Enemy");
    Frames(1);
    BaseCombatAbility* sideShot = enemy.AddCombatAbility(CombatAbilityType::SideShotShotgun, 0.0f, false);
    EXPECT_FALSE(sideShot->IsPlayer());
    EXPECT_FALSE(sideShot->AbilitySuspended());
    EXPECT_EQ(sideShot->Tier(), 1);
}

// A second timed gain adds its time to what is left: 2 s minus 1 s played, plus 3 s, makes 4 s.
// After another 3.9 s both tiers still stand, and 0.2 s later the timer has run out. It removes
// each tier on its own, hence two loss notices for one timer.
TEST_F(CombatAbilitiesTest, TimedGainsExtendTheTimerAndItsEndTakesBackEveryTierTheyAdded) {
    fighter->AddCombatAbility(CombatAbilityType::Invulnerable, 2.0f, true);
    Seconds(1.0);
    fighter->AddCombatAbility(CombatAbilityType::Invulnerable, 3.0f, true);
    ASSERT_EQ(fighter->GetCurrentPowerups().size(), 1u);
    EXPECT_NEAR(fighter->GetCurrentPowerups()[0].second, 4.0f, 1e-3f);
    EXPECT_THAT(HeldKinds(), IsEmpty());  // timed kinds are not permanent
    Seconds(3.9);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Invulnerable, false), 2);
    Seconds(0.2);
    // Both timed tiers go with the timer: overlapping power-ups never last the run.
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Invulnerable, false), 0);
    EXPECT_TRUE(fighter->GetCurrentPowerups().empty());
    EXPECT_THAT(events, ElementsAre("+9 2.000000 hidden", "+9 3.000000 hidden", "-9", "-9"));
}

// One tier is for good and two share a timer of 1 + 1 = 2 s. When it ends, exactly those two go
// and the damage falls from 30 to 10 percent.
TEST_F(CombatAbilitiesTest, ATierGainedWithoutADurationOutlivesTheTimer) {
    fighter->AddCombatAbility(CombatAbilityType::DamageBoost, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::DamageBoost, 1.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::DamageBoost, 1.0f, false);
    EXPECT_FLOAT_EQ(Stored(Attr::Damage, Mod::Percent), 30.0f);
    Seconds(2.1);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::DamageBoost, false), 1);
    EXPECT_FLOAT_EQ(Stored(Attr::Damage, Mod::Percent), 10.0f);
    EXPECT_THAT(HeldKinds(), ElementsAre(CombatAbilityType::DamageBoost));
    // A later timed gain counts afresh.
    fighter->AddCombatAbility(CombatAbilityType::DamageBoost, 0.5f, false);
    // This expiry must remove one tier. If the count of timed tiers were not cleared at the first
    // expiry, it would still include the earlier two and the permanent tier would be lost as well.
    Seconds(0.6);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::DamageBoost, false), 1);
}

TEST_F(CombatAbilitiesTest, AGainHandlerThatTakesTheKindAwayLeavesNothingToReturn) {
    // The handler runs inside AddCombatAbility, so the ability is already removed when that call
    // comes to return it. The result has to be looked up again after the notice, or the caller
    // would receive a pointer to an object that no longer exists.
    auto takeBack = fighter->AbilityGained.Subscribe([this](const Combatant::AbilityGainedData& gain) {
        fighter->RemoveCombatAbility(gain.abilityType);
    });
    EXPECT_EQ(fighter->AddCombatAbility(CombatAbilityType::DamageBoost, 0.0f, false), nullptr);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::DamageBoost, false), 0);
    EXPECT_FLOAT_EQ(Stored(Attr::Damage, Mod::Percent), 0.0f);
}

TEST_F(CombatAbilitiesTest, TimersStandStillWhileTheGameIsPaused) {
    fighter->AddCombatAbility(CombatAbilityType::Haste, 1.0f, false);
    // At scale zero, 3 s of steps must not use up any of the 1 s timer. The scale is shared by the
    // whole program and has to be set back; the check in between is an EXPECT, so a failure there
    // still reaches the line that restores it.
    Engine::Time::SetTimeScale(0.0);
    Seconds(3.0);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Haste, false), 1);
    Engine::Time::SetTimeScale(1.0);
    Seconds(1.1);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Haste, false), 0);
}

// Haste and Trebmor run out in the same step, and the listener adds a timer for Berserk while that
// step is still dealing with them. The new timer must not be dropped, must not be counted down as
// one of the expired ones, and must not keep Trebmor from ending.
TEST_F(CombatAbilitiesTest, AListenerGrantingOnExpiryGetsItsOwnTimer) {
    auto regrant = fighter->AbilityLost.Subscribe([this](CombatAbilityType type) {
        if (type == CombatAbilityType::Haste) fighter->AddCombatAbility(CombatAbilityType::Berserk, 1.0f, false);
    });
    fighter->AddCombatAbility(CombatAbilityType::Haste, 0.5f, false);
    fighter->AddCombatAbility(CombatAbilityType::Trebmor, 0.5f, false);
    Seconds(0.6);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Haste, false), 0);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Trebmor, false), 0);
    ASSERT_EQ(fighter->GetCurrentPowerups().size(), 1u);
    EXPECT_EQ(fighter->GetCurrentPowerups()[0].first, CombatAbilityType::Berserk);
    Seconds(1.1);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Berserk, false), 0);
}

// Two steps of 0.02 s bring the 1 s timer to 0.96. The first runs with the switch off and must
// leave no line, so the value found at the end also shows that the silent step was counted.
TEST_F(CombatAbilitiesTest, AtimerLogsEachStepOnlyWhenAsked) {
    fighter->AddCombatAbility(CombatAbilityType::Haste, 1.0f, false);
    Seconds(0.02);
    EXPECT_FALSE(Logged(Engine::Log::Level::Info, "Haste: "));
    fighter->SetShowAbilityTimerDebug(true);
    Seconds(0.02);
    EXPECT_TRUE(Logged(Engine::Log::Level::Info, "Haste: 0.96"));
}

// Two clean rooms give 2 x 10 health. The third gives nothing, although health stays at 100,
// because a hit taken by the armor spoils the room too. Two more clean rooms bring the stored
// bonus to 30 and no further.
TEST_F(CombatAbilitiesTest, RoomsClearedWithoutAHitGrantThePlusUpToItsCapAndAbsorbedHitsCount) {
    BaseCombatAbility* plus = fighter->AddCombatAbility(CombatAbilityType::HealthPlus, 0.0f, false);
    ClearRoom(false);
    ClearRoom(false);
    EXPECT_FLOAT_EQ(Stored(Attr::MaxHealth, Mod::Flat), 20.0f);
    ClearRoom(true);  // 10 damage, all of it absorbed by the armor
    EXPECT_EQ(fighter->GetHealth()->CurrentHealth(), 100);
    EXPECT_FLOAT_EQ(Stored(Attr::MaxHealth, Mod::Flat), 20.0f);
    EXPECT_EQ(plus->RewardCount(), 2);
    ClearRoom(false);
    ClearRoom(false);  // the fourth rewarded room: over the cap
    EXPECT_FLOAT_EQ(Stored(Attr::MaxHealth, Mod::Flat), 30.0f);
    // RewardCount counts the clean rooms, not the rewards paid out, so it goes on to 4 while the
    // bonus stays at its cap of 3.
    EXPECT_EQ(plus->RewardCount(), 4);
    // A second PostCombat without an InCombat before it is not a room. Were it rewarded, one
    // cleared room could pay twice.
    Quor::GameplayController::EnteredState.Raise(Quor::GameplayState::PostCombat);  // no new room: nothing
    EXPECT_EQ(plus->RewardCount(), 4);

    // A plus reward is never taken back, also not with the ability.
    fighter->RemoveCombatAbility(CombatAbilityType::HealthPlus);
    EXPECT_FLOAT_EQ(Stored(Attr::MaxHealth, Mod::Flat), 30.0f);
    ClearRoom(false);  // and the gone ability no longer listens
    EXPECT_FLOAT_EQ(Stored(Attr::MaxHealth, Mod::Flat), 30.0f);
}

TEST_F(CombatAbilitiesTest, AHitOnHealthCountsAndADodgedOneDoesNot) {
    BaseCombatAbility* plus = fighter->AddCombatAbility(CombatAbilityType::HealthPlus, 0.0f, false);
    Quor::GameplayController::EnteredState.Raise(Quor::GameplayState::InCombat);
    // Calls the handler directly with a result marked as dodged. The 7 damage it carries must not
    // count as a hit, so the room is still rewarded.
    plus->OnHealthDecreased(CombatDamageResult(7, 7, DamageModifier::HasDodged, DamageSource::Enemy));  // reads 0
    Quor::GameplayController::EnteredState.Raise(Quor::GameplayState::PostCombat);
    EXPECT_EQ(plus->RewardCount(), 1);
    // The count stays at 1: this room adds nothing, and the earlier reward is not taken away.
    ClearRoom(true, 80);  // through the armor into the health
    EXPECT_EQ(plus->RewardCount(), 1);
}

// Pins the order inside AddCombatAbility: the timer is set first and the kind is refused
// afterwards. The refusal therefore leaves a powerup entry behind, with no tier and no gain notice
// to go with it.
TEST_F(CombatAbilitiesTest, NoneIsRefusedWithItsErrorAfterTheTimer) {
    EXPECT_EQ(fighter->AddCombatAbility(CombatAbilityType::None, 5.0f, false), nullptr);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Hero has CombatAbility of type None. Will be ignored."));
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::None, false), 0);
    // The timer was set before the refusal; it runs out doing nothing.
    ASSERT_EQ(fighter->GetCurrentPowerups().size(), 1u);
    Seconds(5.1);
    EXPECT_TRUE(fighter->GetCurrentPowerups().empty());
    // The end of that timer must raise no loss notice either, since nothing was ever gained.
    EXPECT_TRUE(events.empty());
}

TEST_F(CombatAbilitiesTest, KindsBeyondTheTableNeverReachTheMap) {
    // The values lie on both sides of the accepted range. A check of the upper end alone would let
    // -1 through.
    for (int value : {84, 200, -1}) {
        SCOPED_TRACE(value);
        const auto kind = static_cast<CombatAbilityType>(value);
        EXPECT_EQ(fighter->AddCombatAbility(kind, 0.0f, false), nullptr);
        EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Unhandled combat ability type: " + std::to_string(value)));
        EXPECT_EQ(fighter->GetAbilityCount(kind, false), 0);
        // Removing a kind that was refused must do nothing, neither creating an entry nor raising
        // a notice; the two checks after the loop confirm it.
        fighter->RemoveCombatAbility(kind);
    }
    EXPECT_THAT(HeldKinds(), IsEmpty());
    EXPECT_TRUE(events.empty());
}

// Three side shot tiers put three entries in the list, while two multishot tiers share one. Taking
// a tier from each therefore shortens the side shots from three to two but leaves the multishot
// entry standing. That entry goes only with the last multishot tier.
TEST_F(CombatAbilitiesTest, AShotKindPutsOneWeaponEntryPerTierAndAMultishotKindOneInAll) {
    fighter->SetCurrentWeapon(*shotgun);
    for (int i = 0; i < 3; ++i) fighter->AddCombatAbility(CombatAbilityType::SideShotShotgun, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::MultiShotShotgun, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::MultiShotShotgun, 0.0f, false);
    EXPECT_THAT(fighter->WeaponAbilities(),
                ElementsAre(CombatAbilityType::SideShotShotgun, CombatAbilityType::SideShotShotgun,
                            CombatAbilityType::SideShotShotgun, CombatAbilityType::MultiShotShotgun));
    fighter->RemoveCombatAbility(CombatAbilityType::SideShotShotgun);
    fighter->RemoveCombatAbility(CombatAbilityType::MultiShotShotgun);
    EXPECT_THAT(fighter->WeaponAbilities(),
                ElementsAre(CombatAbilityType::SideShotShotgun, CombatAbilityType::SideShotShotgun,
                            CombatAbilityType::MultiShotShotgun));
    fighter->RemoveCombatAbility(CombatAbilityType::MultiShotShotgun);
    EXPECT_THAT(fighter->WeaponAbilities(),
                ElementsAre(CombatAbilityType::SideShotShotgun, CombatAbilityType::SideShotShotgun));
}

// Both bounce kinds stand for the same Bounce responder, and here only the shotgun one has given
// it. Removing the suspended chaingun kind must leave it alone, so each ability has to remember
// whether it gave a responder instead of removing by type.
TEST_F(CombatAbilitiesTest, AResponderKindTakesBackOnlyTheResponderItGave) {
    fighter->SetCurrentWeapon(*shotgun);
    fighter->AddCombatAbility(CombatAbilityType::BounceShotgun, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::BounceShotgun, 0.0f, false);  // a second tier: still one
    fighter->AddCombatAbility(CombatAbilityType::BounceChaingun, 0.0f, false);  // suspended: none
    fighter->AddCombatAbility(CombatAbilityType::ExplosiveDamage, 0.0f, false);
    EXPECT_THAT(fighter->HitResponders(), ElementsAre(HitResponderType::Bounce, HitResponderType::ExplosiveDamage));
    fighter->RemoveCombatAbility(CombatAbilityType::BounceChaingun);
    EXPECT_THAT(fighter->HitResponders(), ElementsAre(HitResponderType::Bounce, HitResponderType::ExplosiveDamage));
    fighter->SetCurrentWeapon(*rifle);  // the shotgun kind is suspended and gives its responder back
    EXPECT_THAT(fighter->HitResponders(), ElementsAre(HitResponderType::ExplosiveDamage));
    fighter->SetCurrentWeapon(*shotgun);
    // Bounce now comes last: a resumed ability adds its responder at the end again and does not
    // return to its old place. ExplosiveDamage has no weapon requirement and stays put through
    // both swaps.
    EXPECT_THAT(fighter->HitResponders(), ElementsAre(HitResponderType::ExplosiveDamage, HitResponderType::Bounce));
}

struct FactoryCase {
    CombatAbilityType kind;
    const char* expected;
};

// Turns the object's real class into a word the table can compare. Fire and magic damage share one
// class and differ only in their responder, so that class is split by its value. "base" is the
// answer when no listed class fits, so a new ability class needs its own line here or it will pass
// as a plain one.
const char* ClassOf(const BaseCombatAbility* ability) {
    if (!ability) return "nothing";
    if (dynamic_cast<const CombatShotAbility*>(ability)) return "shot";
    if (dynamic_cast<const MultishotAbility*>(ability)) return "multishot";
    if (auto* dot = dynamic_cast<const DamageOverTimeAbility*>(ability))
        return dot->HitResponder() == HitResponderType::FireDamageEffect ? "fire" : "magic";
    if (dynamic_cast<const BounceAbility*>(ability)) return "bounce";
    if (dynamic_cast<const PierceAbility*>(ability)) return "pierce";
    if (dynamic_cast<const RicochetAbility*>(ability)) return "ricochet";
    if (dynamic_cast<const HeadshotAbility*>(ability)) return "headshot";
    if (dynamic_cast<const ExplosiveDamageAbility*>(ability)) return "explosive";
    return "base";
}

TEST_F(CombatAbilitiesTest, TheFactoryMakesTheClassOfEachKind) {
    using T = CombatAbilityType;
    const FactoryCase cases[] = {
        {T::None, "nothing"},           {T::SideShotShotgun, "shot"},      {T::RearShot, "shot"},
        {T::FrontShotHarvex, "shot"},   {T::RearShotChaingun, "shot"},     {T::BounceChaingun, "bounce"},
        {T::BouncePlasmaRifle, "bounce"}, {T::PierceMellox, "pierce"},     {T::PierceChainGun, "pierce"},
        {T::RicochetPlasmaRifle, "ricochet"}, {T::RicochetChaingun, "ricochet"},
        {T::FireDamageRocketLauncher, "fire"}, {T::FireDamageChaingun, "fire"}, {T::MagicalDamage, "magic"},
        {T::Headshot, "headshot"},      {T::ExplosiveDamage, "explosive"}, {T::MultishotRocketLauncher, "multishot"},
        {T::MultishotMellox, "multishot"}, {T::MultiShotChaingun, "multishot"}, {T::DamageBoost, "base"},
        {T::PowerShot, "base"},         {T::FlameSkorlAttackSpeedBoost, "base"},
        // A special kind whose maker is not registered here still applies its modifiers.
        {T::ExtraLife, "base"},         {T::FlameSkorlInferno, "base"},
        {static_cast<T>(84), "nothing"},
    };
    for (const FactoryCase& test : cases) {
        SCOPED_TRACE(CombatAbilityTypeName(test.kind));
        // Goes straight to the factory, so the ability is never added to the fighter and no tier
        // or notice comes into play. The pointer is null for the kinds expected to give "nothing",
        // which is why the type check below is guarded.
        const auto ability = AbilityFactory::Create(test.kind, *fighter);
        EXPECT_STREQ(ClassOf(ability.get()), test.expected);
        if (ability) {
            EXPECT_EQ(ability->Type(), test.kind);
        }
    }
}

// Records what the combatant does with it.
class RecordingAbility : public BaseCombatAbility {
public:
    RecordingAbility(CombatAbilityType type, Combatant& owner, std::vector<std::string>& log)
        : BaseCombatAbility(type, owner), log(log) {}
    // Writes its entry first and then hands on to the base class, whose own clean-up must still
    // run.
    void Dispose() override {
        log.push_back("dispose");
        BaseCombatAbility::Dispose();
    }
    // A reference to the test's own list, which must outlive the ability. The test makes sure of
    // that by destroying the fighter before the list goes out of scope.
    std::vector<std::string>& log;
};

TEST_F(CombatAbilitiesTest, ARegisteredMakerBuildsItsKindAndEveryAbilityIsDisposedWithItsFighter) {
    std::vector<std::string> log;
    // The registry is shared by the whole program, and this maker holds a reference to a local
    // list. It has to be taken out again before the test ends, or a later Trebmor gain would write
    // to a list that is gone.
    AbilityFactory::RegisterKind(CombatAbilityType::Trebmor, [&log](CombatAbilityType type, Combatant& owner) {
        return std::make_unique<RecordingAbility>(type, owner, log);
    });
    EXPECT_TRUE(AbilityFactory::HasRegisteredKind(CombatAbilityType::Trebmor));
    BaseCombatAbility* made = fighter->AddCombatAbility(CombatAbilityType::Trebmor, 0.0f, false);
    AbilityFactory::RegisterKind(CombatAbilityType::Trebmor, nullptr);  // later tests get the plain class
    // The object made earlier is unaffected by clearing the maker, which matters only for
    // abilities created afterwards.
    EXPECT_NE(dynamic_cast<RecordingAbility*>(made), nullptr);
    fighter->AddCombatAbility(CombatAbilityType::HealthPlus, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::SideShotShotgun, 0.0f, false);

    // The destruction is complete only once a frame has run. After it the log must hold exactly
    // one entry: none would mean the ability was dropped without Dispose, two that it was disposed
    // twice.
    Engine::Destroy(fighter->GetGameObject());
    Frames(1);
    EXPECT_THAT(log, ElementsAre("dispose"));
    // The static state and weapon events find no ability of the gone fighter (ASan guards the rest).
    ClearRoom(false);
    // HealthPlus was listening for cleared rooms when its fighter went. Raising the room events
    // and running another frame shows that its subscription went with it, and that no late second
    // Dispose follows.
    Frames(1);
    EXPECT_THAT(log, ElementsAre("dispose"));
}

}  // namespace
}  // namespace CombatTesting
