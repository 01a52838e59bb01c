// The flame launcher's cycle: the burst opens once the timer has run out and
// the target is in range, emits its flames at a fixed interval along a locked
// aim, closes after flameOnTime whatever the target does, fades without
// counting down, and frees the aim when the effect goes; its level values,
// its responders and the flame effect's scaling.

#include "launcher_fixture.h"
#include "weapons/launcher/flame_skorl_vfx_scaler.h"

#include <cmath>

namespace LauncherTesting {
namespace {

using M = CombatantAttributeModType;
using A = CombatantAttributes;

// Adds to the launcher fixture a way to get a flame launcher ready to run and a way to look at the
// particles of its effect. A step is 0.02 s, so the 10 steps between flames are 0.2 s and the 50
// steps of a burst are 1 s. The numbers ShotSteps returns start again at 1 with each call.
class LauncherFlameTest : public LauncherFixture {
protected:
    // The effect template is set before Initialized runs, so the launcher can be asked for the
    // flame's lifetime as soon as this returns. Passing "flame_bare" gives an effect without a
    // particle system.
    FlameSkorlerLauncher& Flame(const LauncherRecord& record = {}, const std::string& effect = "flame") {
        auto& launcher = MakeLauncher<FlameSkorlerLauncher>();
        launcher.SetFlameVfxPrefab(Template(effect));
        return Initialized(launcher, record);
    }
    // The result is null both when the launcher holds no flame and when its flame has no particle
    // system, so a test has to rule out null before it reads through the pointer.
    static Engine::ParticleSystem* Particles(const FlameSkorlerLauncher& launcher) {
        Engine::GameObject* flame = launcher.FlameVfx();
        return flame ? flame->GetComponent<Engine::ParticleSystem>() : nullptr;
    }
};

// Counted from the start, the burst opens on step 1 and the flames leave on steps 11, 21, 31, 41
// and 51. The fifth falls in the step that closes the burst, so a launcher that closed before it
// emitted would give only four.
TEST_F(LauncherFlameTest, ABurstEmitsFiveFlamesApartTheLastInTheClosingStepEachWithOnlyTheLaunchersResponders) {
    hero->AddHitResponder(HitResponderType::Pierce);
    MakeEnemy("A", {0, 0, 3});
    auto& launcher = Flame();
    std::vector<Projectile*> flames;
    Steps(1);  // the timer starts at 0: the burst opens on the first step
    ASSERT_TRUE(launcher.FlameOn());
    ASSERT_NE(Particles(launcher), nullptr);
    EXPECT_TRUE(Particles(launcher)->IsEmitting());
    EXPECT_EQ(launcher.FlameVfx()->GetTransform().Parent(), &launcher.GetTransform());  // no muzzle: the launcher
    // 49 steps stop one short of the close. Entry 10 is step 11 of the test, since the opening
    // step was taken before this call.
    EXPECT_EQ(ShotSteps(49, &flames), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_TRUE(launcher.FlameOn());
    EXPECT_EQ(ShotSteps(1, &flames), std::vector<int>{1});
    EXPECT_FALSE(launcher.FlameOn());
    ASSERT_EQ(flames.size(), 5u);
    for (Projectile* flame : flames) {
        EXPECT_EQ(flame->HitResponderCount(), 1u);  // FireDamageEffect, not the owner's Pierce
        EXPECT_EQ(flame->BurnDamagePerSecond(), 5);
        EXPECT_FLOAT_EQ(flame->BurnDuration(), 5.0f);
    }
    EXPECT_EQ(launcher.HitResponders(), std::vector<HitResponderType>{HitResponderType::FireDamageEffect});
}

TEST_F(LauncherFlameTest, FlamesPassThroughTheEnemiesTheyHitAndSetThemBurning) {
    auto& near = MakeEnemy("Near", {0, 0, 3});
    auto& far = MakeEnemy("Far", {0, 0, 6});
    auto& launcher = MakeLauncher<FlameSkorlerLauncher>("shot_linear");
    launcher.SetFlameVfxPrefab(Template("flame"));
    Initialized(launcher);
    // With the near enemy out of the draw, only the far one can be aimed at. A flame has to go
    // through the near one at z = 3 to reach it at z = 6, and being untargetable does not keep the
    // near one from being hit.
    near.SetTargetable(false);  // both stand in the one line of fire
    // 40 steps fire three flames, on steps 11, 21 and 31, yet each enemy is expected to carry a
    // single ticking effect.
    Steps(40);
    for (auto* enemy : {&near, &far}) {
        EXPECT_LT(HealthOf(*enemy), 1000) << enemy->Name();
        EXPECT_EQ(enemy->GetGameObject().GetComponent<Combatant>()->TickingEffectCount(), 1u) << enemy->Name();
    }
}

TEST_F(LauncherFlameTest, OutOfRangeTheTimerFallsOnAndAnOpenFlameIsNotShortenedByLeavingRange) {
    auto& enemy = MakeEnemy("A", {0, 0, 20});
    auto& launcher = Flame();
    // 30 steps are 0.6 s, which takes the timer from 0 to about -0.6. It is not restarted while
    // the target at distance 20 is beyond the range of 9, so the first step in range can open the
    // burst at once.
    Steps(30);
    EXPECT_FALSE(launcher.FlameOn());
    EXPECT_LT(launcher.AttackTimer(), -0.5f);
    enemy.GetTransform().SetPosition({0, 0, 3});
    Steps(1);  // the first step in range
    ASSERT_TRUE(launcher.FlameOn());
    EXPECT_TRUE(launcher.Targeting()->DirectionLock());
    EXPECT_EQ(launcher.Targeting()->TrackingSpeedModifier(), 0.0f);
    const glm::vec3 aim = launcher.GetTransform().Forward();
    // The enemy is now far outside the range and off to the side, but the burst still fires all
    // five flames and closes 50 steps after it opened.
    enemy.GetTransform().SetPosition({30, 0, 3});
    EXPECT_EQ(ShotSteps(50), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_FALSE(launcher.FlameOn());
    // With a modifier of 0 the locked aim never turned after the target.
    EXPECT_NEAR(YawBetween(launcher.GetTransform().Forward(), aim), 0.0f, 1e-4f);
}

TEST_F(LauncherFlameTest, FadingCountsNothingDownAndTheFlameGoesBackAfterItsLifetimeFreeingTheAim) {
    MakeEnemy("A", {0, 0, 3});
    auto& launcher = Flame();
    EXPECT_FLOAT_EQ(launcher.FlameLifetime(), 0.3f);  // the template's start lifetime
    // Step 51 closes the burst and starts the fade, and the timer is already back at its full 0.5
    // s.
    Steps(51);
    ASSERT_FALSE(launcher.FlameOn());
    ASSERT_TRUE(launcher.Despawning());
    // The launcher's own pointer is null once the flame is released, so this one is kept to check
    // the object afterwards.
    Engine::GameObject* flame = launcher.FlameVfx();
    ASSERT_NE(flame, nullptr);
    EXPECT_FALSE(Particles(launcher)->IsEmitting());
    EXPECT_TRUE(Particles(launcher)->IsPlaying());  // live particles run out
    EXPECT_FLOAT_EQ(launcher.AttackTimer(), 0.5f);
    // 14 steps are 0.28 s, just inside the lifetime of 0.3 s. The three steps that follow bring
    // the total to 0.34 s, which passes the end with room for rounding.
    Steps(14);
    EXPECT_TRUE(launcher.Despawning());
    EXPECT_FLOAT_EQ(launcher.AttackTimer(), 0.5f);
    EXPECT_TRUE(ShotSteps(1).empty());
    Steps(2);
    EXPECT_FALSE(launcher.Despawning());
    EXPECT_EQ(launcher.FlameVfx(), nullptr);
    EXPECT_FALSE(flame->ActiveSelf());  // back in the pool
    EXPECT_FALSE(launcher.Targeting()->DirectionLock());
    EXPECT_EQ(launcher.Targeting()->TrackingSpeedModifier(), 1.0f);
    // Only now that the fade is over does the timer start to fall from 0.5 again.
    Steps(1);
    EXPECT_LT(launcher.AttackTimer(), 0.5f);
}

TEST_F(LauncherFlameTest, DisabledWhileFadingTheFlameIsReleasedAtOnce) {
    MakeEnemy("A", {0, 0, 3});
    auto& launcher = Flame();
    // One step past the close, so the launcher is disabled in the middle of the fade.
    Steps(52);
    ASSERT_TRUE(launcher.Despawning());
    Engine::GameObject* flame = launcher.FlameVfx();
    launcher.SetEnabled(false);
    EXPECT_FALSE(launcher.Despawning());
    EXPECT_EQ(launcher.FlameVfx(), nullptr);
    EXPECT_FALSE(flame->ActiveSelf());
    EXPECT_FALSE(launcher.Targeting()->DirectionLock());
    // The stopped fade never hands the flame back a second time.
    Steps(30);
    // The launcher stayed disabled for 0.6 s, twice the fade's 0.3 s, so a fade that was still
    // running would have reached its end by now.
    launcher.SetEnabled(true);
    Steps(1);
    EXPECT_FALSE(launcher.Despawning());
}

// A lifetime of 0 leaves nothing to wait for. The closing step itself releases the flame and the
// aim, so Despawning is never seen as true after it.
TEST_F(LauncherFlameTest, AFlameWithoutParticlesGoesAtOnceWhenItClosesAndFreesTheAim) {
    MakeEnemy("A", {0, 0, 3});
    auto& launcher = Flame({}, "flame_bare");
    EXPECT_EQ(launcher.FlameLifetime(), 0.0f);
    Steps(50);
    ASSERT_TRUE(launcher.FlameOn());
    ASSERT_TRUE(launcher.Targeting()->DirectionLock());
    Engine::GameObject* flame = launcher.FlameVfx();
    ASSERT_NE(flame, nullptr);
    Steps(1);
    EXPECT_FALSE(launcher.FlameOn());
    EXPECT_FALSE(launcher.Despawning());
    EXPECT_EQ(launcher.FlameVfx(), nullptr);
    EXPECT_FALSE(flame->ActiveSelf());
    EXPECT_FALSE(launcher.Targeting()->DirectionLock());
    EXPECT_EQ(launcher.Targeting()->TrackingSpeedModifier(), 1.0f);
    Steps(1);
    EXPECT_LT(launcher.AttackTimer(), 0.5f);  // no fade: the countdown runs at once
}

TEST_F(LauncherFlameTest, EachAddedResponderGoesOnEveryLaterFlameAndRemovingTakesOneAway) {
    MakeEnemy("A", {0, 0, 3});
    auto& launcher = Flame();
    // The same responder is added twice on purpose: the list keeps duplicates, so a flame carries
    // FireDamageEffect and two of these, 3 in all.
    launcher.AddHitResponder(HitResponderType::FlameSkorlInferno);
    launcher.AddHitResponder(HitResponderType::FlameSkorlInferno);
    std::vector<Projectile*> flames;
    ShotSteps(11, &flames);
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_EQ(flames.back()->HitResponderCount(), 3u);
    // Removing takes out one entry and leaves its duplicate, so the next flame, on step 21,
    // carries 2 responders.
    launcher.RemoveHitResponder(HitResponderType::FlameSkorlInferno);
    ShotSteps(10, &flames);
    ASSERT_EQ(flames.size(), 2u);
    EXPECT_EQ(flames.back()->HitResponderCount(), 2u);
    EXPECT_EQ(launcher.HitResponders(), (std::vector<HitResponderType>{HitResponderType::FireDamageEffect,
                                                                       HitResponderType::FlameSkorlInferno}));
    launcher.RemoveHitResponder(HitResponderType::Bounce);  // not held: nothing
    EXPECT_EQ(launcher.HitResponders().size(), 2u);
}

// One level row with the level and tier it is read at, and the burn and damage the launcher should
// end up with.
struct BurnCase {
    const char* name;
    std::vector<Quor::GameApi::DataObjects::StatModifier> row;
    int level;
    int tier;
    int burn;
    int damage;
};

class LauncherFlameLevelTest : public LauncherFlameTest, public ::testing::WithParamInterface<BurnCase> {};

// The burn is the last flat burn in the row, or 5 if there is none, raised by the tier bonus, plus
// the flat launcher burn. Percent burn rows and range rows change nothing here.
TEST_P(LauncherFlameLevelTest, OnlyTheRowsBurnLauncherBurnAndDamageCountRaisedByTheTierBonus) {
    const BurnCase& c = GetParam();
    LauncherRecord record;
    record.row = c.row;
    record.level = c.level;
    record.tier = c.tier;
    auto& launcher = Flame(record);
    EXPECT_EQ(launcher.BurnDamagePerSecond(), c.burn);
    EXPECT_EQ(launcher.Damage(), c.damage);
    EXPECT_FLOAT_EQ(launcher.BurnDuration(), 5.0f);
    EXPECT_FLOAT_EQ(launcher.Range(), 9.0f);  // a row's range is not used
}

// Tier 2 adds half: damage 4 becomes 6, and the default burn 5 becomes 7.5, which comes out as 8.
// In the third case 12 replaces 9 and 3 is added, giving 15, while the row without damage gives 0.
// Level 6 lies past the end of the table, so the last row's damage of 7 is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherFlameLevelTest,
    ::testing::Values(BurnCase{"NoBurnRowGivesTheDefault", {Modifier(A::Damage, M::Flat, 4)}, 1, 1, 5, 4},
                      BurnCase{"TheDefaultTakesTheBonus", {Modifier(A::Damage, M::Flat, 4)}, 1, 2, 8, 6},
                      BurnCase{"TheLastBurnWinsWithTheLauncherBurn",
                               {Modifier(A::BurnDamagePerSecond, M::Flat, 9), Modifier(A::BurnDamagePerSecond, M::Flat, 12),
                                Modifier(A::LauncherBurnDamagePerSecond, M::Flat, 3),
                                Modifier(A::LauncherRange, M::Flat, 4), Modifier(A::BurnDamagePerSecond, M::Percent, 50)},
                               1, 1, 15, 0},
                      BurnCase{"BeyondTheTableTheLastRow", {Modifier(A::Damage, M::Flat, 7)}, 6, 1, 5, 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScaleCase {
    float range;
    float startSpeed;
};

class LauncherFlameScaleTest : public LauncherFlameTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(LauncherFlameScaleTest, TheFlameParticlesStartInProportionToTheRange) {
    // At distance 2 the enemy is inside even the smallest range of 2.5, so the burst opens on the
    // first step in each case.
    MakeEnemy("A", {0, 0, 2});
    LauncherRecord record;
    record.range = GetParam().range;
    auto& launcher = Flame(record);
    Steps(1);
    ASSERT_NE(Particles(launcher), nullptr);
    EXPECT_FLOAT_EQ(Particles(launcher)->StartSpeed(), GetParam().startSpeed);
}

// Each pair has the same ratio of 0.7: 7 / 10, 3.5 / 5 and 1.75 / 2.5.
INSTANTIATE_TEST_SUITE_P(Cases, LauncherFlameScaleTest,
                         ::testing::Values(ScaleCase{10.0f, 7.0f}, ScaleCase{5.0f, 3.5f}, ScaleCase{2.5f, 1.75f}));

TEST_F(LauncherFlameTest, AScalerWithoutANormalRangeKeepsTheAuthoredSpeed) {
    auto& launcher = Flame();
    auto& effect = Engine::GameObject::Create("Effect");
    auto& particles = effect.AddComponent<Engine::ParticleSystem>();
    particles.SetStartSpeed(2.0f);
    auto& scaler = effect.AddComponent<Quor::Weapons::Launchers::FlameSkorlVfxScaler>();
    scaler.SetSystemsToScale({Engine::Ref<Engine::ParticleSystem>(particles)});
    // A normal range of 0 cannot serve as a divisor, so the scaler has to leave the speed of 2 as
    // it is.
    scaler.SetNormal(3.5f, 0.0f);
    // Cleared here so that the count covers Init and UpdateScale alone, which together may log one
    // warning.
    sink->Clear();
    scaler.Init(*hero, launcher);
    scaler.UpdateScale();
    EXPECT_FLOAT_EQ(particles.StartSpeed(), 2.0f);
    EXPECT_EQ(sink->Count(Engine::Log::Level::Warning), 1u);
}

}  // namespace
}  // namespace LauncherTesting
