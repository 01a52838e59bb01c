// Health: set-up from its provider, maxima and healing, death locks, the
// companions that forward hits, and the bar it creates.

#include "combat_fixture.h"

#include "combat/damage_delegator.h"
#include "combat/health_passthrough.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"

#include <gtest/gtest.h>

#include <limits>

namespace CombatTesting {
namespace {

// Exercises Health from its first frame to its death. Targets get their numbers from a provider
// and are ready after one frame; tests then change health and armor directly and compare the
// values and the events raised. When health runs out, HealthDepleted is raised first and Dying
// follows, unless a death lock holds it back until the lock is returned or a timed check finds it
// invalid. The last tests cover components that pass hits on to another Health, and the
// resistances event, which waits for the end of the frame.
class HealthTest : public CombatFixture {};

TEST_F(HealthTest, TakesItsStartingValuesAtTheEndOfTheCreationFrame) {
    // In order: maximum health 80, maximum armor 40, starting armor 10, and half of the damage
    // absorbed.
    HealthData data = Data(80, 40, 10, 0.5f);
    data.initialHealth = 30;
    // One entry with two flags joined gives both types the 0.25, while a type outside the mask
    // stays at 0.
    data.resistances = {{DamageType::FireDamage | DamageType::MeleeDamage, 0.25f}};
    auto& object = Engine::GameObject::Create("Crate");
    object.AddComponent<PropHealthProvider>().SetHealthData(data);
    auto& health = object.AddComponent<Health>();
    // Before the frame ends the defaults hold: hits are refused.
    EXPECT_EQ(health.MaxHealth(), 0);
    EXPECT_EQ(health.CurrentHealth(), 1);
    EXPECT_EQ(health.MaxArmor(), 100);
    Frames(1);
    EXPECT_EQ(health.InitialMaxHealth(), 80);
    EXPECT_EQ(health.MaxHealth(), 80);
    EXPECT_EQ(health.CurrentHealth(), 30);
    EXPECT_EQ(health.MaxArmor(), 40);
    EXPECT_EQ(health.CurrentArmor(), 10);
    EXPECT_FLOAT_EQ(health.DamagePercentAbsorbed(), 0.5f);
    EXPECT_FLOAT_EQ(health.GetResistance(DamageType::FireDamage), 0.25f);
    EXPECT_FLOAT_EQ(health.GetResistance(DamageType::MeleeDamage), 0.25f);
    EXPECT_FLOAT_EQ(health.GetResistance(DamageType::MagicDamage), 0.0f);
}

TEST_F(HealthTest, WithoutProviderLogsAndStaysInert) {
    auto& object = Engine::GameObject::Create("Bare");
    auto& health = object.AddComponent<Health>();
    Frames(1);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "No HealthDataProvider found on object Bare"));
    // Without data the Health keeps its defaults of 1 health and maximum 0, and in that state it
    // refuses hits.
    health.TakeDamage(5, DamageSource::Enemy);
    EXPECT_EQ(health.CurrentHealth(), 1);
    EXPECT_EQ(health.MaxHealth(), 0);
}

TEST_F(HealthTest, StartsDeadWhenItsInitialHealthIsZero) {
    HealthData data = Data(10);
    data.initialHealth = 0;
    auto& object = Engine::GameObject::Create("Wreck");
    object.AddComponent<PropHealthProvider>().SetHealthData(data);
    auto& health = object.AddComponent<Health>();
    int dying = 0;
    // Subscribed before the frame runs, because the death is reported during set-up itself.
    auto sub = health.Dying.Subscribe([&](Health&) { ++dying; });
    Frames(1);
    EXPECT_EQ(dying, 1);
}

// One change of the maximum. The name becomes part of the gtest name, so it must be unique and
// hold no spaces. The keep flag matters for reductions only; increases always scale.
struct MaxHealthCase {
    const char* name;
    int max, current;
    bool increase;
    int amount;
    bool keep;
    int expectedMax, expectedCurrent;
};

class MaxHealthChanges : public HealthTest, public ::testing::WithParamInterface<MaxHealthCase> {};

TEST_P(MaxHealthChanges, KeepTheRatioOrTheCurrentHealth) {
    const MaxHealthCase& c = GetParam();
    HealthData data = Data(c.max);
    data.initialHealth = c.current;
    Health& health = MakeTarget(data);
    // Reductions are stored as negative numbers, so one value checks both which event came and its
    // amount.
    int raised = 0;
    auto up = health.MaxHealthIncreased.Subscribe([&](int amount, Engine::Transform&) { raised = amount; });
    auto down = health.MaxHealthReduced.Subscribe([&](int amount, Engine::Transform&) { raised = -amount; });
    if (c.increase) health.IncreaseMaxHealth(c.amount);
    else health.ReduceMaxHealth(c.amount, c.keep);
    EXPECT_EQ(health.MaxHealth(), c.expectedMax);
    EXPECT_EQ(health.CurrentHealth(), c.expectedCurrent);
    // The event carries the amount asked for, not the real change: reducing 8 by 10 stops at 1 but
    // still reports 10.
    EXPECT_EQ(raised, c.increase ? c.amount : -c.amount);
}

// Scaling keeps current over maximum: 50 of 100 becomes 75 of 150, and 55 of 100 becomes 27.5 of
// 50, cut to 27. Keeping leaves 40 alone when the maximum falls to 50. The maximum never goes
// below 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaxHealthChanges,
    ::testing::Values(MaxHealthCase{"ReduceKeepingFloorsAtOne", 8, 8, false, 10, true, 1, 1},
                      MaxHealthCase{"IncreaseKeepsRatio", 100, 50, true, 50, false, 150, 75},
                      MaxHealthCase{"ReduceScalesAndTruncates", 100, 55, false, 50, false, 50, 27},
                      MaxHealthCase{"ReduceKeepingLeavesLowerHealth", 100, 40, false, 50, true, 50, 40},
                      // No data yet (maximum 0): the ratio is 1, no division by zero.
                      MaxHealthCase{"ReduceFromZeroMaximum", 0, 1, false, 5, false, 1, 1},
                      MaxHealthCase{"IncreaseFromZeroMaximum", 0, 1, true, 20, false, 20, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthTest, MaxArmorChangesFollowTheSameRatioRulesWithoutAFloor) {
    Health& health = MakeTarget(Data(10, 40, 20));
    // The ratio of one half is kept: 20 of 40 becomes 40 of 80.
    health.IncreaseMaxArmor(40);
    EXPECT_EQ(health.MaxArmor(), 80);
    EXPECT_EQ(health.CurrentArmor(), 40);
    // Keeping the current armor still cannot leave it above the new maximum, so 40 is cut to 20.
    health.ReduceMaxArmor(60, true);
    EXPECT_EQ(health.MaxArmor(), 20);
    EXPECT_EQ(health.CurrentArmor(), 20);
    // Unlike health, the armor maximum may reach 0.
    health.ReduceMaxArmor(20, false);
    EXPECT_EQ(health.MaxArmor(), 0);
    EXPECT_EQ(health.CurrentArmor(), 0);
}

TEST_F(HealthTest, HealReportsTheAmountAskedAndStopsAtTheMaximum) {
    HealthData data = Data(100);
    data.initialHealth = 95;
    Health& health = MakeTarget(data);
    EventLog log;
    log.Follow(health);
    // From 95 only 5 can be gained, yet the event reports the 20 asked for. Zero and negative
    // heals raise no event.
    health.Heal(20);
    health.Heal(0);
    health.Heal(-5);
    EXPECT_EQ(health.CurrentHealth(), 100);
    EXPECT_EQ(log.names, (std::vector<std::string>{"HealthIncreased(20)"}));
}

// Values at the int range's end, as a resumed run with a record from outside
// can bring them: a saved health above the maximum starts at the maximum, a
// hit of the int maximum fully absorbed, a heal and an armor gain of the int
// maximum and a maximum scaled far past the range all stay ints.
TEST_F(HealthTest, ValuesAtTheIntMaximumAreHeldWithinTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    HealthData data = Data(100, 50, 50, 1.0f);
    data.initialHealth = kMax;
    Health& health = MakeTarget(data);
    EXPECT_EQ(health.CurrentHealth(), 100);

    // With full absorption the 50 armor is used up and health stays whole, although the hit is far
    // larger than the armor.
    health.TakeDamage(kMax, DamageSource::Enemy);
    EXPECT_EQ(health.CurrentArmor(), 0);
    EXPECT_EQ(health.CurrentHealth(), 100) << "the whole hit was absorbed";
    health.GainArmor(kMax);
    EXPECT_EQ(health.CurrentArmor(), 50);
    // Here armor is already at 50, so adding the int maximum before limiting the sum would
    // overflow.
    health.GainArmor(kMax);
    EXPECT_EQ(health.CurrentArmor(), 50);
    health.Heal(kMax);
    EXPECT_EQ(health.CurrentHealth(), 100);

    // The factor is close to the largest float, so the gain has to be limited before it is turned
    // into an int.
    health.IncreaseMaxHealthNormalized(3.4e38f);
    EXPECT_EQ(health.MaxHealth(), kMax) << "100 + the int maximum, held there";
    health.StaggerRecovery();
    EXPECT_LE(health.CurrentHealth(), health.MaxHealth());
}

TEST_F(HealthTest, NormalizedGainsRoundFromTheirBase) {
    HealthData data = Data(90, 50);
    data.initialHealth = 10;
    Health& health = MakeTarget(data);
    health.IncreaseMaxHealth(10);  // 100 now; the initial maximum stays 90
    // Raising the maximum has scaled the current health too, so it is read back and not assumed to
    // be 10.
    int current = health.CurrentHealth();
    // The base is the initial maximum of 90; a quarter of the present 100 would have been 25.
    health.NormalizedHeal(0.25f, true);  // round(22.5) = 23
    EXPECT_EQ(health.CurrentHealth(), current + 23);
    // The base is the maximum armor of 50, and the half is rounded up.
    health.NormalizedArmorGain(0.11f);  // round(5.5) = 6
    EXPECT_EQ(health.CurrentArmor(), 6);
    health.NormalizedHeal(0.0f, false);
    EXPECT_EQ(health.CurrentHealth(), current + 23);
}

TEST_F(HealthTest, ReduceHealthToZeroIgnoresArmorAndInvulnerability) {
    Health& health = MakeTarget(Data(30, 10, 10));
    // Set on purpose: this way of dying must work on a target that refuses ordinary hits.
    health.SetInvulnerability(true, InvulnerabilitySources::Debug);
    EventLog log;
    log.Follow(health);
    health.ReduceHealthToZero(true);
    EXPECT_EQ(health.CurrentHealth(), 0);
    EXPECT_EQ(health.CurrentArmor(), 10);
    // No hit took the health, so there is no final blow to report even though the target died.
    EXPECT_FALSE(health.FinalBlow().has_value());
    EXPECT_EQ(log.names, (std::vector<std::string>{"HealthReduced(30)", "HealthDepleted", "Dying"}));
}

TEST_F(HealthTest, InvulnerabilityLastsWhileAnySourceBitIsSet) {
    Health& health = MakeTarget(Data(30));
    health.SetInvulnerability(true, InvulnerabilitySources::Powerup);
    health.SetInvulnerability(true, InvulnerabilitySources::FenwoKill);
    // Clears one bit and leaves the other. A plain on/off flag would end the protection here.
    health.SetInvulnerability(false, InvulnerabilitySources::Powerup);
    EXPECT_TRUE(health.IsInvulnerable());
    EXPECT_EQ(health.InvulnerabilityState(), InvulnerabilitySources::FenwoKill);
    health.TakeDamage(10, DamageSource::Enemy);
    EXPECT_EQ(health.CurrentHealth(), 30);
    health.SetInvulnerability(false, InvulnerabilitySources::FenwoKill);
    health.TakeDamage(10, DamageSource::Enemy);
    EXPECT_EQ(health.CurrentHealth(), 20);
}

TEST_F(HealthTest, ArmorGainsStopAtTheMaximumAndReportTheAmountGiven) {
    Health& health = MakeTarget(Data(30, 10, 8));
    std::vector<int> gains;
    auto sub = health.ArmorIncreased.Subscribe([&](int amount, bool hide, Engine::Transform&) {
        EXPECT_FALSE(hide);
        gains.push_back(amount);
    });
    health.GainArmor(5);
    health.GainArmor(0);
    EXPECT_EQ(health.CurrentArmor(), 10);
    // Only 2 of the 5 fit under the maximum, but the event gives the full 5, and the gain of 0
    // raises none.
    EXPECT_EQ(gains, std::vector<int>{5});
    health.ReduceArmorToZero();
    EXPECT_EQ(health.CurrentArmor(), 0);
    EXPECT_FLOAT_EQ(health.NormalizedArmor(), 0.0f);
}

// --- Death locks ----------------------------------------------------------------

TEST_F(HealthTest, ValidLockHoldsDyingUntilReturned) {
    Health& health = MakeTarget(Data(30));
    auto& holder = Engine::GameObject::Create("Holder");
    auto lock = health.RequestDeathLock(&holder);
    ASSERT_TRUE(lock);
    EventLog log;
    log.Follow(health);
    health.TakeDamage(100, DamageSource::Player);
    // Depletion is reported while the lock is held; only Dying waits. The reduction shows the
    // hit's 100, not the 30 health that were there.
    EXPECT_EQ(log.names, (std::vector<std::string>{"HealthReduced(100)", "HealthDepleted"}));
    Frames(150);  // 2.5 s: the lock check keeps a valid lock
    EXPECT_EQ(log.names.size(), 2u);
    // Returning the last lock raises Dying inside this call, with no frame needed.
    lock->Return();
    EXPECT_EQ(log.names.back(), "Dying");
    lock->Return();  // a second return changes nothing
    EXPECT_EQ(log.names.size(), 3u);
}

TEST_F(HealthTest, HealBeforeTheReturnMeansNoDying) {
    Health& health = MakeTarget(Data(30));
    auto& holder = Engine::GameObject::Create("Holder");
    auto lock = health.RequestDeathLock(&holder);
    int dying = 0;
    auto sub = health.Dying.Subscribe([&](Health&) { ++dying; });
    health.TakeDamage(30, DamageSource::Enemy);
    // Health is above zero again when the lock comes back, so the pending death is dropped.
    health.Heal(10);
    lock->Return();
    // Three seconds go past the two-second lock check, which must not bring the death back.
    Frames(180);
    EXPECT_EQ(dying, 0);
    EXPECT_EQ(health.CurrentHealth(), 10);
}

TEST_F(HealthTest, LockOfADestroyedHolderGivesDyingFromTheCheckTwoSecondsLater) {
    Health& health = MakeTarget(Data(30));
    auto& holder = Engine::GameObject::Create("Holder");
    auto lock = health.RequestDeathLock(&holder);
    int dying = 0;
    auto sub = health.Dying.Subscribe([&](Health&) { ++dying; });
    health.TakeDamage(30, DamageSource::Enemy);
    // The holder goes without returning its lock. Without the timed check the target would stay at
    // zero health and never die.
    Engine::Destroy(holder);
    Frames(60, 1.0 / 60.0);  // 1 s
    EXPECT_EQ(dying, 0);
    // The lock still counts although its holder is gone; it is cleared by the check, not by the
    // holder's end.
    EXPECT_EQ(health.DeathLockCount(), 1u);
    // Makes 130 frames, about 2.17 s in all.
    Frames(70, 1.0 / 60.0);  // past 2 s
    EXPECT_EQ(dying, 1);
    EXPECT_EQ(health.DeathLockCount(), 0u);
    EXPECT_FALSE(lock->IsValid());
    lock->Return();  // a stale lock returns harmlessly
    EXPECT_EQ(dying, 1);
}

TEST_F(HealthTest, LockOfADestroyedHealthIsInvalidAndReturnsHarmlessly) {
    Health& health = MakeTarget(Data(30));
    auto& holder = Engine::GameObject::Create("Holder");
    auto lock = health.RequestDeathLock(&holder);
    EXPECT_TRUE(lock->IsValid());
    // A lock needs a holder whose life can be watched, so a null holder gets none.
    EXPECT_FALSE(health.RequestDeathLock(nullptr));
    Engine::Destroy(health.GetGameObject());
    Frames(1);
    EXPECT_FALSE(lock->IsValid());
    // The lock outlives its Health, and returning it must not reach into the destroyed one.
    lock->Return();
}

TEST_F(HealthTest, LockCheckFollowsTheTimeScale) {
    Health& health = MakeTarget(Data(30));
    auto& holder = Engine::GameObject::Create("Holder");
    auto lock = health.RequestDeathLock(&holder);
    int dying = 0;
    auto sub = health.Dying.Subscribe([&](Health&) { ++dying; });
    health.TakeDamage(30, DamageSource::Enemy);
    Engine::Destroy(holder);
    Engine::Time::SetTimeScale(0.0);
    // Five real seconds with time stopped: the check counts game time, so a paused game does not
    // kill the target.
    Frames(300);
    EXPECT_EQ(dying, 0);
    Engine::Time::SetTimeScale(1.0);
    // About 2.17 s of game time, enough for the two-second check to run.
    Frames(130);
    EXPECT_EQ(dying, 1);
}

TEST_F(HealthTest, SubscriberMayTakeALockInsideDepletion) {
    Health& health = MakeTarget(Data(30));
    auto& holder = Engine::GameObject::Create("ExtraLife");
    // Declared outside the subscriber, so the lock is still held after the event has been handled.
    std::shared_ptr<Health::DeathLock> lock;
    // Whether to raise Dying is decided after HealthDepleted, which lets a subscriber step in at
    // this point.
    auto take = health.HealthDepleted.Subscribe([&](Health& h) { lock = h.RequestDeathLock(&holder); });
    int dying = 0;
    auto sub = health.Dying.Subscribe([&](Health&) { ++dying; });
    health.TakeDamage(50, DamageSource::Enemy);
    EXPECT_EQ(dying, 0);
    health.Revive();
    EXPECT_EQ(health.CurrentHealth(), 30);
    // The target was revived while the lock was held, so the return finds it alive and raises
    // nothing.
    lock->Return();
    EXPECT_EQ(dying, 0);
}

// --- Companions -----------------------------------------------------------------------

TEST_F(HealthTest, PassthroughForwardsTheSameHitWithItsEffectHidden) {
    Health& owner = MakeTarget(Data(100), "Owner");
    auto& object = Engine::GameObject::Create("Shield");
    // Kept inactive until provider, component and owner are connected, so set-up finds all of
    // them.
    object.SetActive(false);
    object.AddComponent<PropHealthProvider>().SetHealthData(Data(50));
    auto& shield = object.AddComponent<HealthPassthrough>();
    shield.SetPassthrough(&owner);
    object.SetActive(true);
    Frames(1);
    std::vector<DamageModifier> ownerModifiers;
    auto sub = owner.HealthReduced.Subscribe(
        [&](const CombatDamageResult& r, Engine::Transform&) { ownerModifiers.push_back(r.Modifiers()); });
    CombatDamage hit(12, DamageType::PhysicalDamage, DamageSource::Player, DamageModifier::None, 0, 3);
    shield.TakeDamage(hit);
    // Both take the full 12: the shield goes from 50 to 38 and the owner from 100 to 88. The hit
    // is not split between them.
    EXPECT_EQ(shield.CurrentHealth(), 38);
    EXPECT_EQ(owner.CurrentHealth(), 88);
    // The hit was made without modifiers, so the flag was added on the way to the owner.
    EXPECT_EQ(ownerModifiers, std::vector<DamageModifier>{DamageModifier::HideEffect});
    // A null owner ends the forwarding, and the shield goes on taking hits by itself.
    shield.SetPassthrough(nullptr);
    CombatDamage second(5, DamageType::None, DamageSource::Player, DamageModifier::None, 0, 3);
    shield.TakeDamage(second);
    EXPECT_EQ(shield.CurrentHealth(), 33);
    EXPECT_EQ(owner.CurrentHealth(), 88);
}

TEST_F(HealthTest, DelegatorScalesTheHitAndLogsWithoutATarget) {
    Health& owner = MakeTarget(Data(100), "Owner");
    auto& weakSpot = Engine::GameObject::Create("WeakSpot").AddComponent<DamageDelegator>();
    weakSpot.SetTarget(&owner, 2.5f);
    CombatDamage hit(10, DamageType::None, DamageSource::Player, DamageModifier::None, 0, 0);
    weakSpot.TakeDamage(hit);
    // The multiplier is written into the caller's hit, so the 10 reaches the owner as 25.
    EXPECT_FLOAT_EQ(hit.DamageMultiplier(), 2.5f);
    EXPECT_EQ(owner.CurrentHealth(), 75);

    auto& bare = Engine::GameObject::Create("Bare").AddComponent<DamageDelegator>();
    // The absent target is reported during the first frame, not when the component is added.
    Frames(1);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "This HealthDelegator has no Health component to delegate to"));
    CombatDamage dropped(10, DamageType::None, DamageSource::Player, DamageModifier::None, 0, 0);
    bare.TakeDamage(dropped);
    // With no target the hit is dropped and left as it was.
    EXPECT_FLOAT_EQ(dropped.DamageMultiplier(), 1.0f);
}

TEST_F(HealthTest, ResistancesChangedIsRaisedOnceAfterTheFrame) {
    Health& health = MakeTarget(Data(10));
    int changed = 0;
    auto sub = health.ResistancesChanged.Subscribe([&] { ++changed; });
    // Adds 0.1 to each single type, so the 0.3 taken from magic below leaves -0.2. Resistances may
    // go below zero.
    health.IncreaseResistance(DamageType::Everything, 0.1f);
    health.DecreaseResistance(DamageType::MagicDamage, 0.3f);
    // Both changes are gathered into one event after the frame, and the second frame shows that it
    // is not repeated.
    EXPECT_EQ(changed, 0);
    Frames(1);
    EXPECT_EQ(changed, 1);
    Frames(1);
    EXPECT_EQ(changed, 1);
    // Every single flag got its entry; Everything is never one itself.
    EXPECT_FLOAT_EQ(health.GetResistance(DamageType::GlobalDamage), 0.1f);
    EXPECT_FLOAT_EQ(health.GetResistance(DamageType::MagicDamage), -0.2f);
    EXPECT_FLOAT_EQ(health.GetResistance(DamageType::Everything), 0.0f);
}

}  // namespace
}  // namespace CombatTesting
