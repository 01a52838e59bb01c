// Hit resolution as one table: each row sends one hit (with scripted rolls)
// through the fighter's Combatant or straight into its Health, and checks
// the damage, true damage, health, armor, modifiers and events in order.
// Then the critical-hit rules.

#include "combat_fixture.h"

#include "gameplay/gameplay_controller.h"
#include "engine/object/game_object.h"
#include "combat/crit_calculator.h"
#include "gameplay/crit_config.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace CombatTesting {
namespace {

using Attr = CombatantAttributes;

// Rows fill these fields by position, so a new field has to be added to each row in the same
// place. throughCombatant picks the entry point: Combatant::TakeDamage, where the dodge rolls are
// drawn, or Health::TakeDamage, where the rows script no rolls at all.
struct HitCase {
    const char* name;
    bool throughCombatant;
    HealthData target;
    // For a hit that is both projectile and melee, the projectile chance decides: with projectile
    // 100 a roll of 0.99 dodges, while with melee 100 and projectile 0 a roll of 0.01 hits. A
    // typeless hit uses neither chance, so 0.5 hits against 100 and 100. A roll of exactly 0 still
    // dodges when the chance is 0.
    float meleeDodge, projectileDodge;
    InvulnerabilitySources invulnerable;
    bool hidden;
    int base, critical;
    float multiplier;
    DamageType type;
    DamageModifier modifiers;
    // Must list exactly the draws the hit makes, because the test fails if a scripted roll is left
    // over.
    std::vector<double> rolls;
    // Expected:
    std::vector<std::string> events;
    int health, armor;
    // damage is what the hit amounts to after resistances and armor; trueDamage is capped by the
    // health that was there. A hit of 100 on 30 health gives 100 and 30.
    int damage, trueDamage;  // of the result, when one is made (-1: none)
    // Compared only when damage is not -1, so its value in a dodge row has no effect.
    DamageModifier resultModifiers;
};

// GoogleTest finds this overload through the namespace of HitCase and prints the row's name in
// failures instead of its raw bytes.
void PrintTo(const HitCase& row, std::ostream* out) { *out << row.name; }

// Works on its own copy of the data and replaces the whole resistance list, so resistances already
// in the argument are lost.
HealthData With(HealthData data, std::vector<HealthData::Resistance> resistances) {
    data.resistances = std::move(resistances);
    return data;
}

const auto Fire = DamageType::FireDamage;
const auto Melee = DamageType::MeleeDamage;
const auto Projectile = DamageType::ProjectileDamage;
const auto Global = DamageType::GlobalDamage;
const auto NoMod = DamageModifier::None;
const auto NoSource = InvulnerabilitySources::None;

// Resistances add up before they apply: 50 × (1 - 0.2 - 0.3 - 0.1) = 20. A sum above one stops at
// zero damage, and the event is still raised. Armor absorbs a rounded share and health gets the
// rest: 9 at 0.5 gives 5 to armor and 4 to health. What the armor cannot cover is not passed on:
// with 3 armor, health still loses 4, and at full absorb a hit of 40 on 5 armor costs no health.
const HitCase kHits[] = {
    {"CriticalPartAndMultiplier", false, Data(100), 0, 0, NoSource, false, 10, 5, 1.5f, DamageType::None,
     DamageModifier::CriticalDamage, {}, {"HealthReduced(23)"}, 77, 0, 23, 23, DamageModifier::CriticalDamage},
    {"FireMeleeAgainstThreeResistances", false, With(Data(100), {{Fire, 0.2f}, {Melee, 0.3f}, {Global, 0.1f}}), 0, 0,
     NoSource, false, 50, 0, 1, Fire | Melee, NoMod, {}, {"HealthReduced(20)"}, 80, 0, 20, 20, NoMod},
    {"TypelessIgnoresTheGlobalResistance", false, With(Data(100), {{Global, 0.5f}}), 0, 0, NoSource, false, 10, 0, 1,
     DamageType::None, NoMod, {}, {"HealthReduced(10)"}, 90, 0, 10, 10, NoMod},
    {"ResistancesAboveOneStillReport", false, With(Data(100), {{Fire, 0.8f}, {Global, 0.5f}}), 0, 0, NoSource, false,
     10, 0, 1, Fire, NoMod, {}, {"HealthReduced(0)"}, 100, 0, 0, 0, NoMod},
    {"NegativeResistanceRaisesDamage", false, With(Data(100), {{Fire, -0.5f}}), 0, 0, NoSource, false, 10, 0, 1, Fire,
     NoMod, {}, {"HealthReduced(15)"}, 85, 0, 15, 15, NoMod},
    {"HalfAbsorbBreaksThreeArmor", false, Data(100, 10, 3, 0.5f), 0, 0, NoSource, false, 9, 0, 1, DamageType::None,
     NoMod, {}, {"ArmorDecreased(3)", "ArmorDepleted", "HealthReduced(4)"}, 96, 0, 4, 4, NoMod},
    {"FullAbsorbTakesTheWholeHit", false, Data(100, 10, 5, 1.0f), 0, 0, NoSource, false, 40, 0, 1, DamageType::None,
     NoMod, {}, {"ArmorDecreased(5)", "ArmorDepleted", "HealthReduced(0)"}, 100, 0, 0, 0, NoMod},
    {"ArmorLeftAfterAbsorb", false, Data(100, 10, 8, 0.5f), 0, 0, NoSource, false, 9, 0, 1, DamageType::None, NoMod,
     {}, {"ArmorDecreased(5)", "HealthReduced(4)"}, 96, 3, 4, 4, NoMod},
    {"ProjectileMeleeDodgedAtRollZero", true, Data(100), 100, 0, NoSource, false, 10, 0, 1, Projectile | Melee, NoMod,
     {0.0}, {"Special(Dodge!)"}, 100, 0, -1, -1, NoMod},
    {"ProjectileMeleeHitAboveRollZero", true, Data(100), 100, 0, NoSource, false, 10, 0, 1, Projectile | Melee, NoMod,
     {0.01}, {"HealthReduced(10)"}, 90, 0, 10, 10, NoMod},
    {"ProjectileDodgeWinsOverMelee", true, Data(100), 0, 100, NoSource, false, 10, 0, 1, Projectile | Melee, NoMod,
     {0.99}, {"Special(Dodge!)"}, 100, 0, -1, -1, NoMod},
    {"TypelessDodgedAtRollZero", true, Data(100), 100, 100, NoSource, false, 10, 0, 1, DamageType::None, NoMod, {0.0},
     {"Special(Dodge!)"}, 100, 0, -1, -1, NoMod},
    {"TypelessHitAboveRollZero", true, Data(100), 100, 100, NoSource, false, 10, 0, 1, DamageType::None, NoMod, {0.5},
     {"HealthReduced(10)"}, 90, 0, 10, 10, NoMod},
    {"MarkedDodgedOnlyShowsTheText", false, Data(100, 10, 10), 0, 0, NoSource, false, 10, 0, 1, Fire,
     DamageModifier::HasDodged, {}, {"Special(Dodge!)"}, 100, 10, -1, -1, NoMod},
    {"LethalHitDies", true, Data(30), 0, 0, NoSource, false, 100, 0, 1, Fire, NoMod, {0.5},
     {"HealthReduced(100)", "HealthDepleted", "Dying"}, 0, 0, 100, 30, NoMod},
    {"InvulnerableIgnoresWithItsSources", false, Data(30, 10, 10), 0, 0,
     InvulnerabilitySources::Powerup | InvulnerabilitySources::Teleport, false, 50, 0, 1, Fire, NoMod, {},
     {"DamageIgnored(10)"}, 30, 10, 50, 30, NoMod},
    {"HiddenOnlyReportsNone", false, Data(30), 0, 0, NoSource, true, 10, 0, 1, Fire, NoMod, {}, {"DamageIgnored(0)"},
     30, 0, 10, 10, NoMod},
};

class HitResolution : public CombatFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitResolution, Row) {
    const HitCase& row = GetParam();
    Combatant& fighter = MakeFighter(row.target, row.meleeDodge, row.projectileDodge);
    Frames(1);
    Health& health = *fighter.GetHealth();
    // Both switches are set before the log follows the health, so the log holds only what the hit
    // itself raises.
    if (row.invulnerable != NoSource) health.SetInvulnerability(true, row.invulnerable);
    if (row.hidden) health.HideHealth();
    EventLog log;
    log.Follow(health);
    // Filled by either handler below, since an ignored hit carries a result as well. A dodge
    // raises neither event and leaves it empty.
    std::optional<CombatDamageResult> result;
    auto reduced = health.HealthReduced.Subscribe([&](const CombatDamageResult& r, Engine::Transform&) { result = r; });
    auto ignored = health.DamageIgnored.Subscribe(
        [&](const CombatDamageResult& r, Engine::Transform&, InvulnerabilitySources) { result = r; });

    // The entity id 7 is arbitrary; it is looked for again in the final blow of a lethal row.
    CombatDamage hit(row.base, row.type, DamageSource::Enemy, row.modifiers, row.critical, 7);
    hit.AddDamageMultiplier(row.multiplier);
    // Scripted after the fighter is set up, so the list describes the draws of the hit alone.
    Engine::Random::Script(row.rolls);
    if (row.throughCombatant) fighter.TakeDamage(hit);
    else health.TakeDamage(hit);

    EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u) << "every scripted roll is drawn";
    EXPECT_EQ(log.names, row.events);
    EXPECT_EQ(health.CurrentHealth(), row.health);
    EXPECT_EQ(health.CurrentArmor(), row.armor);
    // A negative expected damage marks the dodge rows, where no result may have been made.
    if (row.damage < 0) {
        EXPECT_FALSE(result.has_value());
    } else {
        // Fatal on failure, because the lines after it dereference the optional.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->GetTotalDamage(), row.damage);
        EXPECT_EQ(result->TrueDamage(), row.trueDamage);
        EXPECT_EQ(result->Modifiers(), row.resultModifiers);
        EXPECT_EQ(result->Source(), DamageSource::Enemy);
    }
    // Runs for rows that end at zero health. The first hit must be kept as the final blow, with
    // its entity id.
    if (row.health == 0) {
        ASSERT_TRUE(health.FinalBlow().has_value());
        EXPECT_EQ(health.FinalBlow()->EntityId(), 7);
        // A dead object takes no further hits.
        log.names.clear();
        health.TakeDamage(5, DamageSource::Enemy);
        EXPECT_TRUE(log.names.empty());
    }
}

// The row name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, HitResolution, ::testing::ValuesIn(kHits),
                         [](const auto& info) { return std::string(info.param.name); });

// The dodge flag masks the stored 12 when the total is read; another flag such as HeadShot leaves
// the 12 visible.
TEST(CombatDamageResultTest, DodgedResultReportsNoDamage) {
    EXPECT_EQ(CombatDamageResult(12, 12, DamageModifier::HasDodged | DamageModifier::HeadShot, DamageSource::Player)
                  .GetTotalDamage(),
              0);
    EXPECT_EQ(CombatDamageResult(12, 12, DamageModifier::HeadShot, DamageSource::Player).GetTotalDamage(), 12);
}

TEST(CombatDamageTest, AddModifiersKeepsPresentFlagsOnce) {
    CombatDamage hit(1, DamageType::None, DamageSource::None, DamageModifier::HeadShot, 0, 0);
    // HeadShot is already set and HideEffect comes twice. The flags have to be merged as bits:
    // adding them as numbers would carry into other flags.
    hit.AddModifiers({DamageModifier::HeadShot, DamageModifier::HideEffect, DamageModifier::HideEffect});
    EXPECT_EQ(hit.Modifiers(), DamageModifier::HeadShot | DamageModifier::HideEffect);
    hit.AddDamageMultiplier(2);
    hit.AddDamageMultiplier(1.25f);
    // The two multipliers combine as 2 × 1.25, and the half rounds up; rounding half to even would
    // give 2.
    EXPECT_EQ(hit.Damage(), 3);  // round(2.5)
}

// --- Critical hits ------------------------------------------------------------------

class CritTest : public CombatFixture {
protected:
    // Creates the controller on the first call and reuses it afterwards, so a second call only
    // swaps the configuration.
    void UseWeights(int low, int mid, int high) {
        auto config = std::make_shared<Quor::CritConfig>();
        config->minDamageChanceWeight = low;
        config->midDamageChanceWeight = mid;
        config->maxDamageChanceWeight = high;
        if (!controller) controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        controller->SetCritConfig(config);
    }
    // Stays null until UseWeights runs, which is how a test gets the situation without a
    // controller.
    Quor::GameplayController* controller = nullptr;
};

// drawsLeft tells whether the single scripted roll was used: 0 when the tier was drawn, 1 when the
// weights allowed no draw.
struct TierCase {
    int low, mid, high;
    double roll;
    float tier;
    std::size_t drawsLeft;
};

void PrintTo(const TierCase& c, std::ostream* out) {
    *out << c.low << "/" << c.mid << "/" << c.high << " r=" << c.roll;
}

class CritTiers : public CritTest, public ::testing::WithParamInterface<TierCase> {};

// The draw is compared with running sums, limits included: up to low gives 0.33, up to low + mid
// gives 0.66, above that 1.0. With 50/35/15 the second limit is 85, so 85 gives 0.66 and 86 gives
// 1.0.
TEST_P(CritTiers, TierOfTheIntegerDraw) {
    const TierCase& c = GetParam();
    UseWeights(c.low, c.mid, c.high);
    Engine::Random::Script({c.roll});
    EXPECT_FLOAT_EQ(CritCalculator::GetCritPercentTier(), c.tier);
    EXPECT_EQ(Engine::Random::ScriptedLeft(), c.drawsLeft);
}

// The last row shows why the comparisons still matter without a draw: with -3/1/1 the limits are
// -3 and -2, r = 0 lies above both, and the tier is 1.0.
INSTANTIATE_TEST_SUITE_P(Weights, CritTiers,
                         ::testing::Values(TierCase{1, 1, 1, 0, 0.33f, 0}, TierCase{1, 1, 1, 1, 0.33f, 0},
                                           TierCase{1, 1, 1, 2, 0.66f, 0}, TierCase{50, 35, 15, 86, 1.0f, 0},
                                           TierCase{50, 35, 15, 85, 0.66f, 0},
                                           // Weights summing to 0 or less draw nothing: r = 0, then the usual comparisons.
                                           TierCase{0, 0, 0, 2, 0.33f, 1}, TierCase{-3, 1, 1, 2, 1.0f, 1}));

// A roll equal to the chance counts as a crit, so 0.0 passes at chance 0 and 1.0 passes at chance
// 1. Each call takes one roll, in the order scripted.
TEST_F(CritTest, CritChanceZeroCritsOnlyAtRollZeroAndOneAlways) {
    UseWeights(1, 1, 1);
    Combatant& never = MakeFighter(Data(10), 0, 0, 0.0f, 1.5f, "Never");
    Combatant& always = MakeFighter(Data(10), 0, 0, 1.0f, 1.5f, "Always");
    Frames(1);
    Engine::Random::Script({0.0, 0.0001, 1.0});
    EXPECT_TRUE(CritCalculator::ShouldApplyCrit(never));
    EXPECT_FALSE(CritCalculator::ShouldApplyCrit(never));
    EXPECT_TRUE(CritCalculator::ShouldApplyCrit(always));
}

TEST_F(CritTest, CritDamageIsTheRoundedTierOfDamageTimesCritDamage) {
    UseWeights(1, 1, 1);
    Combatant& attacker = MakeFighter(Data(10), 0, 0, 0.5f, 1.5f);
    Frames(1);
    // Crit roll 0.2 passes, tier draw 2 -> 0.66: round(0.66 × 10 × 1.5) = round(9.9) = 10.
    Engine::Random::Script({0.2, 2});
    EXPECT_EQ(CritCalculator::CalculateCritDamage(10, attacker), 10);
    // Crit roll 0.7 fails: no tier draw.
    Engine::Random::Script({0.7, 2});
    EXPECT_EQ(CritCalculator::CalculateCritDamage(10, attacker), 0);
    EXPECT_EQ(Engine::Random::ScriptedLeft(), 1u);
    // Drops the 2 that the failed crit left behind, so it cannot serve as the tier draw of the
    // guaranteed crit. That one makes no crit roll and draws its tier first.
    Engine::Random::ClearScript();
    // Guaranteed: tier 0.33 × 7 × 1.5 = 3.465 -> 3.
    Engine::Random::Script({0});
    EXPECT_EQ(CritCalculator::CalculateGuaranteedCritDamage(7, attacker), 3);
}

// UseWeights is not called at first, so there is no controller. All weights read 0, nothing is
// drawn, and r = 0 gives the lowest tier.
TEST_F(CritTest, WithoutControllerOrConfigurationWeightsReadZeroLoggedOnce) {
    EXPECT_EQ(CritCalculator::MinDamageChance(), 0);
    EXPECT_EQ(CritCalculator::MaxDamageChance(), 0);
    Engine::Random::Script({2});
    EXPECT_FLOAT_EQ(CritCalculator::GetCritPercentTier(), 0.33f);
    std::size_t errors = 0;
    for (const auto& line : sink->Lines())
        if (line.message.find("No CritConfig") != std::string::npos) ++errors;
    // Several weights were read by now, yet the message must appear a single time.
    EXPECT_EQ(errors, 1u);
    // A configuration that arrives after the failed reads must still be picked up.
    UseWeights(2, 3, 4);
    EXPECT_EQ(CritCalculator::MidDamageChance(), 3);
}

}  // namespace
}  // namespace CombatTesting
