// The launcher's cached values from its record and when they refresh, and the
// lob launcher's timer: the first attempt on the first step, a shot at the
// target's position on each expiry, the timer restarting without a target,
// and no shot at all while the combined attack speed is not above 0.

#include "launcher_fixture.h"

#include <cmath>

namespace LauncherTesting {
namespace {

using M = CombatantAttributeModType;
using A = CombatantAttributes;

class LauncherLobTest : public LauncherFixture {};

// A level row and tier, and the cached values they should give on top of the fixture's record,
// whose own values give a range of 9 and 2 shots a second.
struct CacheCase {
    const char* name;
    std::vector<Quor::GameApi::DataObjects::StatModifier> row;
    int tier;
    int damage;
    float timePerAttack;
    float range;
};

class LauncherCacheTest : public LauncherLobTest, public ::testing::WithParamInterface<CacheCase> {};

// Initialize is called directly so that the state before the first refresh can be seen. The
// refresh waits for the end of the frame, and until then the cache reads 0.
TEST_P(LauncherCacheTest, TheCacheComesFromTheLevelRowTheTierBonusAndTheGunValues) {
    const CacheCase& c = GetParam();
    LauncherRecord record;
    record.row = c.row;
    record.tier = c.tier;
    auto& launcher = MakeLauncher<LobLauncher>();
    launcher.Initialize(*hero, *Item(record));
    // Nothing is cached before the frame ends: the first attempt comes on the first step.
    EXPECT_EQ(launcher.TimePerAttack(), 0.0f);
    EXPECT_EQ(launcher.AttackTimer(), 0.0f);
    // A frame of 0 s is enough to run the refresh and moves no timer.
    Frames(1, 0.0);
    EXPECT_EQ(launcher.Damage(), c.damage);
    EXPECT_FLOAT_EQ(launcher.TimePerAttack(), c.timePerAttack);
    EXPECT_FLOAT_EQ(launcher.Range(), c.range);
    EXPECT_FLOAT_EQ(launcher.Speed(), 10.0f);
}

// A later flat damage replaces the earlier one, so 10 and 25 give 25, not 35. The tier 2 bonus
// turns a base of 10 into 15 but adds the range row unraised, 9 + 2 = 11. In the third case the
// rate is 2 + 2 = 4 a second, hence 0.25 s, and 50 percent on 10 damage gives 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherCacheTest,
    ::testing::Values(
        CacheCase{"TheSecondDamageFlatIsTheBase", {Modifier(A::Damage, M::Flat, 10), Modifier(A::Damage, M::Flat, 25)}, 1,
                  25, 0.5f, 9.0f},
        CacheCase{"TierBonusOnTheBaseOnly",
                  {Modifier(A::Damage, M::Flat, 10), Modifier(A::LauncherRange, M::Flat, 2)}, 2, 15, 0.5f, 11.0f},
        CacheCase{"OtherRowsGoIntoTheTable",
                  {Modifier(A::LauncherAttackSpeed, M::Flat, 2), Modifier(A::Damage, M::Percent, 50),
                   Modifier(A::Damage, M::Flat, 10)},
                  1, 15, 0.25f, 9.0f},
        CacheCase{"NoDamageRowIsNoDamage", {}, 1, 0, 0.5f, 9.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes only mark the cache as stale, and the end of the frame refreshes it once however many
// there were. The two increases give 10 + 5 + 1 = 16 and raise the event a single time.
TEST_F(LauncherLobTest, TheCacheRefreshesAfterItsOwnDirtyFrameAndOnEachOwnerChange) {
    auto& launcher = Initialized(MakeLauncher<LobLauncher>());
    int raised = 0;
    auto counted = launcher.AttributesPropertyChanged.Subscribe([&] { ++raised; });
    launcher.IncreaseCombatAttribute(A::LauncherDamage, M::Flat, 5);
    launcher.IncreaseCombatAttribute(A::LauncherDamage, M::Flat, 1);
    EXPECT_EQ(launcher.Damage(), 10);  // not before the frame ends
    Frames(1, 0.0);
    EXPECT_EQ(launcher.Damage(), 16);
    EXPECT_EQ(raised, 1);
    // Frames without a change raise nothing further.
    Frames(2, 0.0);
    EXPECT_EQ(raised, 1);
    // The owner's own values: each change of its attributes refreshes the cache.
    hero->IncreaseCombatAttribute(A::LauncherRange, M::Flat, 3);
    Frames(1, 0.0);
    EXPECT_FLOAT_EQ(launcher.Range(), 12.0f);
    // The owner's general attack speed counts for the launcher too: 100 percent doubles the rate
    // from 2 to 4, so the time per attack halves.
    hero->IncreaseCombatAttribute(A::AttackSpeed, M::Percent, 100);
    Frames(1, 0.0);
    EXPECT_FLOAT_EQ(launcher.TimePerAttack(), 0.25f);
    // Disabled, it no longer follows the owner; enabled again, it does.
    launcher.SetEnabled(false);
    hero->IncreaseCombatAttribute(A::LauncherRange, M::Flat, 1);
    Frames(1, 0.0);
    EXPECT_FLOAT_EQ(launcher.Range(), 12.0f);
    launcher.SetEnabled(true);
    // The result is 14, not 13. The refresh reads the owner's totals afresh, so the increase made
    // while the launcher was disabled is picked up as well: 9 + 3 + 1 + 1.
    hero->IncreaseCombatAttribute(A::LauncherRange, M::Flat, 1);
    Frames(1, 0.0);
    EXPECT_FLOAT_EQ(launcher.Range(), 14.0f);
}

TEST_F(LauncherLobTest, WithoutEnemiesTheTimerRestartsOnEachExpiryAndTheAimFollowsTheHero) {
    auto& launcher = Initialized(MakeLauncher<LobLauncher>());
    hero->GetTransform().LookAt({4, 0, -4});
    Steps(1);  // the first attempt: nobody to lob at
    EXPECT_NEAR(launcher.AttackTimer(), 0.5f, 1e-5f);
    EXPECT_TRUE(LauncherShots().empty());
    // 24 steps take 0.48 s off the restarted 0.5 s. The tolerance is wider here because the
    // rounding of 24 subtractions adds up.
    Steps(24);
    EXPECT_NEAR(launcher.AttackTimer(), 0.02f, 1e-4f);
    // This step uses up the last 0.02 s, and the timer goes back to the full interval although
    // there was nobody to shoot at.
    Steps(1);
    EXPECT_NEAR(launcher.AttackTimer(), 0.5f, 1e-5f);
    EXPECT_TRUE(LauncherShots().empty());
    EXPECT_NEAR(YawBetween(launcher.GetTransform().Forward(), hero->GetTransform().Forward()), 0.0f, 1e-3f);
}

// The timer starts at 0, so the first shot comes on step 1. After that 0.5 s is 25 steps, which
// gives steps 26 and 51.
TEST_F(LauncherLobTest, EachExpiryLobsOneShotAtTheTargetsPosition) {
    hero->AddHitResponder(HitResponderType::Pierce);
    auto& enemy = MakeEnemy("A", {0, 0, 6});
    auto& launcher = Initialized(MakeLauncher<LobLauncher>());
    // A layer that differs from the enemy layer shows that the shot takes the layer of the
    // launcher's object.
    launcher.GetGameObject().SetLayer(static_cast<int>(Layer::Enemy) + 1);
    std::vector<Projectile*> shots;
    EXPECT_EQ(ShotSteps(60, &shots), (std::vector<int>{1, 26, 51}));
    ASSERT_FALSE(shots.empty());
    Projectile& shot = *shots.back();
    EXPECT_EQ(shot.TargetInitPosition(), enemy.GetTransform().Position());
    EXPECT_EQ(shot.GetGameObject().Layer(), static_cast<int>(Layer::Enemy) + 1);
    EXPECT_EQ(shot.Damage(), 10);
    EXPECT_FLOAT_EQ(shot.Speed(), 10.0f);
    EXPECT_FLOAT_EQ(shot.Range(), 9.0f);
    EXPECT_EQ(shot.HitResponderCount(), 0u);  // not the owner's
    EXPECT_EQ(shot.IgnoreMask(), hero->IgnoreLayerMask());
}

// The launcher's own rate and the owner's flat change to it; their sum is the combined attack
// speed, which is 0 or less in each case.
struct StalledRateCase {
    const char* name;
    float shotRate;
    float ownerLauncherAttackSpeed;
};

class LauncherStalledRateTest : public LauncherLobTest, public ::testing::WithParamInterface<StalledRateCase> {};

// The sums are 0 + 0 = 0 and 2 - 5 = -3. Both give an infinite time per attack, where a plain
// division would make the second a negative time that has always run out.
TEST_P(LauncherStalledRateTest, ACombinedAttackSpeedNotAbove0NeverFiresAndIsLoggedOnce) {
    const StalledRateCase& c = GetParam();
    MakeEnemy("A", {0, 0, 6});
    hero->IncreaseCombatAttribute(A::LauncherAttackSpeed, M::Flat, c.ownerLauncherAttackSpeed);
    LauncherRecord record;
    record.shotRate = c.shotRate;
    auto& launcher = MakeLauncher<LobLauncher>();
    launcher.Initialize(*hero, *Item(record));
    // The warning comes with the refresh at the end of the first frame, so clearing here, before
    // any step, does not lose it.
    sink->Clear();
    Steps(100);
    EXPECT_TRUE(LauncherShots().empty());
    EXPECT_TRUE(std::isinf(launcher.TimePerAttack()));
    // Only warnings with this text are counted, so other log lines do not disturb the result. One
    // is expected over all 100 steps, not one a step.
    EXPECT_EQ(std::count_if(sink->Lines().begin(), sink->Lines().end(),
                            [](const auto& line) {
                                return line.level == Engine::Log::Level::Warning &&
                                       line.message.find("it does not fire") != std::string::npos;
                            }),
              1);
    // A rate that turns positive fires again after the frame that refreshed it.
    hero->IncreaseCombatAttribute(A::LauncherAttackSpeed, M::Flat, 4.0f - c.shotRate - c.ownerLauncherAttackSpeed);
    // The first step still runs on the old rate and refreshes the cache as its frame ends; the
    // second one fires.
    EXPECT_EQ(ShotSteps(2), std::vector<int>{2});
    EXPECT_FLOAT_EQ(launcher.TimePerAttack(), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LauncherStalledRateTest,
                         ::testing::Values(StalledRateCase{"Zero", 0.0f, 0.0f},
                                           StalledRateCase{"Negative", 2.0f, -5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace LauncherTesting
