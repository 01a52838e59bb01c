// A lobbed shot's landing and its critical roll.

#include "collider_fixture.h"

#include "combat/combat_damage.h"
#include "engine/random/random.h"
#include "gameplay/crit_config.h"

#include <optional>

namespace ColliderTesting {
namespace {

// Throws a lob at a point beside an enemy and reads the splash damage to learn whose critical
// chance was rolled. Two mirrored cases give the full chance once to the hero and once to the
// thrower, so only the right owner produces the expected pair of results. The hero lives through
// both cases, while thrower, target and random script are made anew; the end of the loop therefore
// has to undo what the case changed.
class LandingCritTest : public ColliderFixture {};

// Kept as the game has it: a landing rolls its critical chance with the
// hero's chance, whoever threw it; the spawner's critical damage sizes it.
TEST_F(LandingCritTest, ALandingRollsItsCriticalChanceWithTheHerosChance) {
    Combatant* hero = &MakeHero({20, 0, 0});
    controller->SetCritConfig(std::make_shared<Quor::CritConfig>());
    struct Case {
        float heroChance;
        float throwerChance;
        bool critical;
    };
    for (const Case c : {Case{1.0f, 0.0f, true}, Case{0.0f, 1.0f, false}}) {
        SCOPED_TRACE(c.heroChance);
        using Quor::Combat::CombatantAttributeModType;
        using Quor::Combat::CombatantAttributes;
        hero->IncreaseCombatAttribute(CombatantAttributes::CritChance, CombatantAttributeModType::Flat, c.heroChance);
        Combatant& thrower = MakeFighter("Thrower", {0, 0, -3}, CombatLayerType::Enemy);
        thrower.IncreaseCombatAttribute(CombatantAttributes::CritChance, CombatantAttributeModType::Flat,
                                        c.throwerChance);
        thrower.IncreaseCombatAttribute(CombatantAttributes::CritDamage, CombatantAttributeModType::Flat, 2.0f);
        auto& near = MakeEnemy("Near", {4, 1, 1});
        // Empty until the target is hurt, which tells a landing that missed apart from a hit
        // without modifiers.
        std::optional<Quor::Combat::DamageModifier> modifiers;
        auto seen = near.GetHealth()->HealthReduced.Subscribe(
            [&modifiers](const Quor::Combat::CombatDamageResult& result, Engine::Transform&) {
                modifiers = result.Modifiers();
            });
        Steps(1);
        Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_lob"));
        object.GetTransform().SetPosition({0, 0.5f, 0});
        auto& shot = *object.GetComponent<Projectile>();
        shot.SetTargetInitPosition({4, 0, 0});
        shot.SetFriendlyFire(true);  // an enemy's lob that hurts enemies too
        LauncherShotValues values;
        values.range = 10.0f;
        values.speed = 10.0f;
        values.damage = 100;
        values.splashDamage = 0.5f;
        values.splashRadius = 3.0f;
        values.applySplashThroughWalls = true;
        shot.Initialize(Engine::Ref<Combatant>(thrower), values, ShotMask(), true);
        // A chance of 1 beats the 0.5 and a chance of 0 does not, so the hero's value alone
        // decides. Without a critical hit the second number may go unused.
        Engine::Random::Script({0.5, 0.0});  // the chance roll, then the lowest critical tier
        // The target point is 4 units away at speed 10, so 0.8 s is enough for the lob to land.
        Steps(40);
        ASSERT_FALSE(shot.IsInFlight());
        ASSERT_TRUE(modifiers.has_value());
        EXPECT_EQ(*modifiers == Quor::Combat::DamageModifier::CriticalDamage, c.critical);
        // 50 splash, and round(0.33 × 50 × 2) = 33 more when critical.
        EXPECT_EQ(1000 - HealthOf(near), c.critical ? 83 : 50);
        Engine::DestroyImmediate(near.GetGameObject());
        Engine::DestroyImmediate(thrower.GetGameObject());
        // Drops numbers the case did not draw, so that they cannot leak into the next one.
        Engine::Random::ClearScript();
        // Flat amounts add up on the shared hero. Left in place, the first case's 1.0 would make
        // the second critical too.
        hero->DecreaseCombatAttribute(CombatantAttributes::CritChance, CombatantAttributeModType::Flat, c.heroChance);
        Steps(1);
    }
}

}  // namespace
}  // namespace ColliderTesting
