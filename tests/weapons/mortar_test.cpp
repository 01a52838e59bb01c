// Mortar shells in a small room: when a shell lands, where, whom its splash
// reaches (only the hero, only for enemy fire, not through walls when told)
// and what a clear leaves behind.

#include "mortar_fixture.h"

#include "engine/content/instantiate.h"

#include <glm/gtc/constants.hpp>

namespace MortarTesting {
namespace {


// Fires mortar shells and checks each one's life: leased, waiting at drop height, falling, landing
// with a splash, then handed back to its pool. Most tests place the fighters, fire a shell at a
// point, advance fixed steps of 0.02 s until it lands, and then read health lost and lease counts.
// Fighters must stand in place before the landing, because the splash is dealt at that moment.
// Parameterised suites vary distance, walls, the spawner's side and clear effects, while the
// single tests cover where shells land and what happens when a clear interrupts them.
class MortarTest : public MortarFixture {};

TEST_F(MortarTest, ALeasedShellWaitsItsDelayThenFallsForTwoSecondsAndIsReusedToWaitAgain) {
    Combatant& enemy = MakeBodyFighter("Enemy", {10, 0, 10}, 5);
    // The second pass proves that a used shell starts afresh: it must wait at full height again,
    // with no leftover falling state or target.
    for (int lease = 0; lease < 2; ++lease) {
        SCOPED_TRACE(lease);
        Mortar& shell = FireAt("mortar_shell", &enemy, 4.0f, 6.0f);
        EXPECT_EQ(shell.CrashPos(), glm::vec3(4, 0, 6));
        EXPECT_FLOAT_EQ(shell.GetTransform().Position().y, Mortar::kDropHeight);
        // The target is the circle marking the landing point. It exists from the moment of firing
        // and is released on landing, so the pointer is null again afterwards.
        ASSERT_NE(shell.CurrentTarget(), nullptr);
        EXPECT_EQ(shell.CurrentTarget()->GetTransform().Position(), glm::vec3(4, 0, 6));
        EXPECT_TRUE(IsLive(shell));

        Steps(95);  // 1.9 s: still waiting, not a step lower
        EXPECT_FALSE(shell.IsFalling());
        EXPECT_FLOAT_EQ(shell.GetTransform().Position().y, Mortar::kDropHeight);

        // 2 s of delay and 100 / 50 = 2 s of fall: about 4 s in all.
        const int steps = 95 + StepsUntilLanded(shell);
        // 4 s at 0.02 s a step is 200 steps. The window from 199 to 203 leaves room for rounding
        // and for the steps on which waiting turns to falling and falling to landing.
        EXPECT_GE(steps, 199);
        EXPECT_LE(steps, 203);
        EXPECT_FALSE(shell.GetGameObject().ActiveSelf());
        EXPECT_EQ(shell.CurrentTarget(), nullptr);
        EXPECT_EQ(Leased("mortar_circle"), 1u);  // handed back: the next shell's lease reuses it
        // Still 1 on the second pass: a fresh copy for each lease would make it 2.
        EXPECT_EQ(Leased("mortar_shell"), 1u);
    }
    // Each landing leased its impact and leftover once, at the landing point.
    EXPECT_EQ(Leased("mortar_impact"), 2u);
    EXPECT_EQ(Leased("mortar_leftover"), 2u);
}

struct SplashCase {
    // Becomes the test's suffix, so it must be unique in its suite and use only letters, digits
    // and underscores; hence within_1_9 for 1.9.
    const char* name;
    glm::vec3 crash;
    int expectedLoss;  // the hero takes 30 Radiation, halved by its resistance
};

class MortarSplashTest : public MortarFixture, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(MortarSplashTest, OnlyAHeroWithinTheSplashRadiusTakesRadiationDamage) {
    const SplashCase& c = GetParam();
    Combatant& hero = MakeHero({0, 0, 0});
    // Half resistance turns the 30 into 15, so an expected loss of 15 also shows that the splash
    // goes through the hero's resistance to Radiation.
    hero.GetHealth()->IncreaseResistance(Quor::Combat::DamageType::Radiation, 0.5f);
    HitLog hits;
    Track(hero, hits);
    Combatant& enemy = MakeBodyFighter("Enemy", {10, 0, 10}, 5);
    Mortar& shell = FireAt("mortar_shell_walls", &enemy, c.crash.x, c.crash.z);
    // A shell that never landed would also cost the hero nothing, so the cases expecting 0 mean
    // something only once the landing is certain.
    ASSERT_LT(StepsUntilLanded(shell), kStepLimit);
    EXPECT_EQ(hits.Total(), c.expectedLoss);
    EXPECT_EQ(Lost(hero, 10000), c.expectedLoss);
}

INSTANTIATE_TEST_SUITE_P(Distances, MortarSplashTest,
                         ::testing::Values(SplashCase{"at_the_hero", {0, 0, 0}, 15},
                                           SplashCase{"within_1_9", {1.9f, 0, 0}, 15},
                                           SplashCase{"diagonal_within", {1.3f, 0, 1.3f}, 15},
                                           SplashCase{"beyond_2_1", {2.1f, 0, 0}, 0},
                                           SplashCase{"far", {12, 0, 12}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two things decide the outcome: the template says whether the splash looks for walls, and the
// layer says whether the box counts as one.
struct WallCase {
    const char* name;
    const char* shellTemplate;
    Layer layer;
    bool damaged;
};

class MortarWallTest : public MortarFixture, public ::testing::WithParamInterface<WallCase> {};

TEST_P(MortarWallTest, AWallBetweenLandingPointAndHeroBlocksOnlyWhenTheShellIsTold) {
    const WallCase& c = GetParam();
    Combatant& hero = MakeHero({0, 0, 0});
    // Centre and full size: the wall fills x from 0.8 to 1.0, between the hero at 0 and the
    // landing point at 1.8. That distance is within the radius, so only the wall can spare the
    // hero.
    MakeWall({0.9f, 0.75f, 0}, {0.2f, 1.5f, 4}, c.layer);
    Combatant& enemy = MakeBodyFighter("Enemy", {10, 0, 10}, 5);
    Mortar& shell = FireAt(c.shellTemplate, &enemy, 1.8f, 0.0f);
    ASSERT_LT(StepsUntilLanded(shell), kStepLimit);
    EXPECT_EQ(Lost(hero, 10000), c.damaged ? 30 : 0);
}

INSTANTIATE_TEST_SUITE_P(Walls, MortarWallTest,
                         ::testing::Values(WallCase{"wall_blocks", "mortar_shell_walls", Layer::Wall, false},
                                           WallCase{"outer_wall_blocks", "mortar_shell_walls", Layer::OuterWall, false},
                                           WallCase{"other_layer_does_not", "mortar_shell_walls", Layer::Default, true},
                                           WallCase{"through_walls_by_default", "mortar_shell", Layer::Wall, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpawnerCase {
    const char* name;
    CombatLayerType side;  // Undefined with noSpawner: no fighter at all
    bool noSpawner;
    int expectedLoss;
};

// Varies who fired the shell. The landing point, half a unit from the hero, stays the same, so a
// loss of 0 comes from the spawner's side and not from distance.
class MortarSpawnerTest : public MortarFixture, public ::testing::WithParamInterface<SpawnerCase> {};

TEST_P(MortarSpawnerTest, OnlyAnEnemyShellHurtsAndNeverAnEnemy) {
    const SpawnerCase& c = GetParam();
    Combatant& hero = MakeHero({0, 0, 0});
    Combatant& spawner = MakeBodyFighter("Spawner", {10, 0, 10}, 5);
    // Replaces the side the fighter was made with, and has to come before the shell is fired on
    // its behalf.
    spawner.SetCombatLayers(nullptr, c.side);
    // Enemies right at the landing point are never hurt by the shell.
    Combatant& bystander = MakeBodyFighter("Bystander", {0.5f, 0, 0}, 6);
    Mortar& shell = FireAt("mortar_shell_walls", c.noSpawner ? nullptr : &spawner, 0.5f, 0.0f);
    ASSERT_LT(StepsUntilLanded(shell), kStepLimit);
    EXPECT_EQ(Lost(hero, 10000), c.expectedLoss);
    EXPECT_EQ(Lost(bystander), 0);
    EXPECT_EQ(Lost(spawner), 0);
}

// Only the Enemy side does damage. An Undefined side and a null spawner both count as not hostile,
// and a null one must still let the shell land normally.
INSTANTIATE_TEST_SUITE_P(Spawners, MortarSpawnerTest,
                         ::testing::Values(SpawnerCase{"enemy", CombatLayerType::Enemy, false, 30},
                                           SpawnerCase{"player", CombatLayerType::Player, false, 0},
                                           SpawnerCase{"undefined", CombatLayerType::Undefined, false, 0},
                                           SpawnerCase{"none", CombatLayerType::Undefined, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MortarTest, ASplashRadiusOfZeroHurtsNobody) {
    Combatant& hero = MakeHero({0, 0, 0});
    Combatant& enemy = MakeBodyFighter("Enemy", {10, 0, 10}, 5);
    // The hero stands exactly on the landing point, at distance 0. A plain "distance <= radius"
    // check would hit here, so a radius of 0 has to mean no splash at all.
    Mortar& shell = FireAt("mortar_shell_walls", &enemy, 0.0f, 0.0f, 30, 0.0f);
    ASSERT_LT(StepsUntilLanded(shell), kStepLimit);
    EXPECT_EQ(Lost(hero, 10000), 0);
}

TEST_F(MortarTest, AShellAimedAtTheHeroLandsWithinItsRadiusOfTheHero) {
    Combatant& hero = MakeHero({5, 0, 5});
    Combatant& enemy = MakeBodyFighter("Enemy", {10, 0, 10}, 5);
    // Angle a quarter turn, radius sqrt(0.25) × 2 = 1: one unit along +z.
    Engine::Random::Script({glm::half_pi<double>(), 0.25});
    Mortar& shell = Fire("mortar_shell_at_hero", &enemy);
    // The cosine of a quarter turn is not exactly 0 in floating point, hence the tolerance on x.
    EXPECT_NEAR(shell.CrashPos().x, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shell.CrashPos().z, 6.0f);
    EXPECT_FLOAT_EQ(shell.CrashPos().y, 0.0f);
    ASSERT_LT(StepsUntilLanded(shell), kStepLimit);
    EXPECT_EQ(Lost(hero, 10000), 30);

    // Unscripted draws always stay within the radius.
    for (int i = 0; i < 20; ++i) {
        Mortar& next = Fire("mortar_shell_at_hero", &enemy);
        const glm::vec3 offset = next.CrashPos() - glm::vec3(5, 0, 5);
        EXPECT_LE(glm::length(offset), 2.0f + 1e-4f);
        EXPECT_FLOAT_EQ(offset.y, 0.0f);
        // Hands the shell back before the next draw, so the loop does not pile up live shells.
        next.Clear();
    }
}

TEST_F(MortarTest, AShellAimedAtAMissingHeroLandsAnywhereInTheRoomAndHurtsNobody) {
    Combatant& enemy = MakeBodyFighter("Enemy", {10, 0, 10}, 5);
    Combatant& bystander = MakeBodyFighter("Bystander", {3, 0, 7}, 6);
    // With no hero made, the template that aims at the hero falls back to a point in the room. The
    // bystander stands right on it.
    Mortar& shell = FireAt("mortar_shell_at_hero", &enemy, 3.0f, 7.0f);
    EXPECT_EQ(shell.CrashPos(), glm::vec3(3, 0, 7));
    ASSERT_LT(StepsUntilLanded(shell), kStepLimit);
    EXPECT_EQ(Lost(bystander), 0);
}

TEST_F(MortarTest, ShellsDrawnInTheRoomLandInsideItsBounds) {
    Combatant& enemy = MakeBodyFighter("Enemy", {10, 0, 10}, 5);
    for (int i = 0; i < 50; ++i) {
        Mortar& shell = Fire("mortar_shell", &enemy);
        const glm::vec3 at = shell.CrashPos();
        // The room spans 20 units on each axis, from -0.5 to 19.5, and the floor is at height 0.
        EXPECT_GE(at.x, -0.5f);
        EXPECT_LE(at.x, 19.5f);
        EXPECT_GE(at.z, -0.5f);
        EXPECT_LE(at.z, 19.5f);
        EXPECT_FLOAT_EQ(at.y, 0.0f);
        shell.Clear();
    }
}

TEST_F(MortarTest, WithoutARoomAShellLandsBelowWhereItWasLeasedAndSaysSo) {
    // Must be gone before Initialize, which is where the shell picks its landing point.
    mode->level = nullptr;
    Combatant& enemy = MakeBodyFighter("Enemy", {10, 0, 10}, 5);
    // Leased by hand to give the shell a known position: x and z are kept and the height drops to
    // the floor, so (2, 3, 4) becomes (2, 0, 4).
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("mortar_shell"),
                                                                                     glm::vec3(2, 3, 4));
    Mortar& shell = *object.GetComponent<Mortar>();
    shell.Initialize(&enemy, 2.0f, 30, 50.0f);
    EXPECT_EQ(shell.CrashPos(), glm::vec3(2, 0, 4));
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "has no level to land in"));
}

TEST_F(MortarTest, AClearFromTheSplashItselfEndsTheShellOnceWithoutItsImpact) {
    Combatant& hero = MakeHero({0, 0, 0});
    Combatant& enemy = MakeBodyFighter("Enemy", {10, 0, 10}, 5);
    // The hit ends the fight at once, as a dying hero's flow would.
    int hits = 0;
    Engine::Subscription clearing = hero.GetHealth()->HealthReduced.Subscribe(
        [this, &hits](const CombatDamageResult&, Engine::Transform&) {
            ++hits;
            // Runs inside the shell's own landing, between the splash and the impact. Once the
            // handler returns, the landing has to notice that the shell is already cleared, or it
            // would lease the impact and hand the shell back again.
            controller->ClearAllMortars();
        });
    Mortar& shell = FireAt("mortar_shell", &enemy, 0.5f, 0.0f);
    ASSERT_LT(StepsUntilLanded(shell), kStepLimit);
    // Extra steps give a second hit or a late impact time to show up.
    Steps(5);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(shell.GetGameObject().ActiveSelf());
    EXPECT_EQ(shell.CurrentTarget(), nullptr);
    EXPECT_EQ(Leased("mortar_impact"), 0u);
    EXPECT_EQ(Leased("mortar_leftover"), 0u);
    EXPECT_EQ(&FireAt("mortar_shell", &enemy, 1.0f, 1.0f), &shell);  // back in its lane once
    EXPECT_EQ(Leased("mortar_shell"), 1u);
}

// An effect set on the shell wins over the shared default, and the default is used only when the
// shell has none. The two counts say which one was leased.
struct ClearCase {
    const char* name;
    const char* shellTemplate;
    bool withDefaults;
    std::size_t ownClears, defaultClears;
};

class MortarClearTest : public MortarFixture, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(MortarClearTest, AClearReturnsShellAndCircleDealsNothingAndShowsItsEffect) {
    const ClearCase& c = GetParam();
    if (c.withDefaults) Engine::Instantiate(*Template("mortar_defaults"));
    Combatant& hero = MakeHero({0, 0, 0});
    Combatant& enemy = MakeBodyFighter("Enemy", {10, 0, 10}, 5);
    Mortar& shell = FireAt(c.shellTemplate, &enemy, 0.0f, 0.0f);
    // Kept now because the clear releases the circle, and it is needed later to check that the
    // same object is reused.
    Engine::GameObject* circle = shell.CurrentTarget();
    ASSERT_NE(circle, nullptr);
    // 150 steps are 3 s: 2 s of delay and half of the 2 s fall.
    Steps(150);  // falling by now
    ASSERT_TRUE(shell.IsFalling());

    controller->ClearAllMortars();
    // The effect counts below also cover this call: a repeated effect would raise a 1 to 2.
    shell.Clear();  // a second clear of a shell already back does nothing more
    EXPECT_FALSE(IsLive(shell));
    EXPECT_FALSE(shell.GetGameObject().ActiveSelf());
    EXPECT_FALSE(circle->ActiveSelf());
    EXPECT_EQ(Leased("mortar_own_clear"), c.ownClears);
    EXPECT_EQ(Leased("mortar_default_clear"), c.defaultClears);

    // 4 s more, well past the 1 s of fall that was left.
    Steps(200);  // it never lands
    EXPECT_EQ(Lost(hero, 10000), 0);
    EXPECT_EQ(Leased("mortar_impact"), 0u);
    // The next lease reuses both objects.
    Mortar& again = FireAt(c.shellTemplate, &enemy, 1.0f, 1.0f);
    EXPECT_EQ(&again, &shell);
    EXPECT_EQ(again.CurrentTarget(), circle);
    EXPECT_FALSE(again.IsFalling());
}

INSTANTIATE_TEST_SUITE_P(
    Effects, MortarClearTest,
    ::testing::Values(ClearCase{"own_effect_over_the_default", "mortar_shell_own_clear", true, 1, 0},
                      ClearCase{"own_effect_without_defaults", "mortar_shell_own_clear", false, 1, 0},
                      ClearCase{"default_effect", "mortar_shell", true, 0, 1},
                      ClearCase{"no_effect_at_all", "mortar_shell", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MortarTesting
