// The authored combat content: the level scene's configurations, the side
// masks, the destructible prop and the fighter dummy load without a
// complaint and behave as authored.

#include "combat_fixture.h"

#include "launch/core_content.h"
#include "gameplay/gameplay_controller.h"
#include "core/layer.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/ability_config.h"
#include "gameplay/crit_config.h"

#include <gtest/gtest.h>

namespace CombatTesting {
namespace {

using Quor::Layer;

// Checks combat content as the game would use it: a level scene, the side masks, an enemy dummy
// and a crate, plus the ability config a controller makes when it has none. Content is registered
// in SetUp before a test loads it, and frames run before health values are read. Hits tests one
// bit of a mask, where bit n stands for layer n; a set bit means that the layer is hit, although
// the getters speak of ignoring. The tests of authored content end with ExpectNoComplaint, while
// the default-config test expects a warning.
bool Hits(int mask, Layer layer) { return (mask & (1 << static_cast<int>(layer))) != 0; }

class CombatContentTest : public CombatFixture {
protected:
    // The base goes first because it sets the content root and creates the sink. Registration is
    // therefore captured too, and a complaint from it counts in ExpectNoComplaint.
    void SetUp() override {
        CombatFixture::SetUp();
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    }
    // Fails for each line that is not Info, warnings included, and prints its message. The sink
    // collects from SetUp on, so the call belongs at the end of a test.
    void ExpectNoComplaint() const {
        for (const auto& line : sink->Lines())
            EXPECT_EQ(line.level, Engine::Log::Level::Info) << line.message;
    }
};

TEST_F(CombatContentTest, LevelSceneCarriesBothConfigurations) {
    ASSERT_NE(Engine::SceneManager::LoadScene(2), Engine::LoadStatus::Failed);
    Frames(2);
    auto* controller = Quor::GameplayController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->GetCritConfig(), nullptr);
    // The three weights are parts of one whole, so a change to one needs an opposite change in
    // another to keep the sum at 100.
    EXPECT_EQ(controller->GetCritConfig()->minDamageChanceWeight + controller->GetCritConfig()->midDamageChanceWeight +
                  controller->GetCritConfig()->maxDamageChanceWeight,
              100);
    const Quor::AbilityConfig* abilities = controller->GetAbilityConfig();
    ASSERT_NE(abilities, nullptr);
    EXPECT_TRUE(abilities->fireDamageVfxPrefab);
    EXPECT_TRUE(abilities->damageOverTimeVfxPrefab);
    EXPECT_GT(abilities->fireTickLength, 0.0f);
    EXPECT_TRUE(abilities->healthPlusVfxPrefab);
    EXPECT_TRUE(abilities->damagePlusVfxPrefab);
    EXPECT_TRUE(abilities->attackSpeedPlusVfxPrefab);
    EXPECT_TRUE(abilities->critPlusVfxPrefab);
    ExpectNoComplaint();
}

TEST_F(CombatContentTest, WithoutAnAbilityConfigTheControllerMakesADefaultOne) {
    auto& controller = Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
    // Adding the component does not make the default config; the first frame does. Code that reads
    // the config before then gets null.
    EXPECT_EQ(controller.GetAbilityConfig(), nullptr);
    Frames(1);
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "No AbilityConfig set. Using defaults."));
    ASSERT_NE(controller.GetAbilityConfig(), nullptr);
    EXPECT_FLOAT_EQ(controller.GetAbilityConfig()->magicTickLength, 0.5f);
    const Quor::AbilityConfig& defaults = *controller.GetAbilityConfig();
    EXPECT_FLOAT_EQ(defaults.explosiveDeathKnockback, 1.0f);
    EXPECT_EQ(defaults.abilityData.size(), 84u);
    // CombatAbilityData skips None rows without an error, so data built from this default has no
    // row for a real kind and treats each lookup as unhandled.
    for (const auto& row : defaults.abilityData) EXPECT_EQ(row.type, CombatAbilityType::None);
    EXPECT_FLOAT_EQ(defaults.hasteTimeDilation, 0.75f);
    EXPECT_FLOAT_EQ(defaults.berserkMovementSpeedMultiplier, 1.2f);
    EXPECT_FLOAT_EQ(defaults.pierceDamageFalloffPerHit, 0.66f);
    EXPECT_EQ(defaults.ricochetMaxHits, 3);
    EXPECT_FLOAT_EQ(defaults.flameSkorlInfernoDistance, 3.0f);
    EXPECT_EQ(defaults.healthPlusRewardInstanceLimit, 16);
    EXPECT_FLOAT_EQ(defaults.explosiveDeathDamageMultiplier, 4.0f);
    EXPECT_FLOAT_EQ(defaults.deathExplosionResetTime, 0.15f);
    EXPECT_FLOAT_EQ(defaults.deathExplosionDamagePercentThreshold, 0.75f);
    EXPECT_FLOAT_EQ(defaults.ChainsawTickTime(), 0.1f);
    EXPECT_FLOAT_EQ(defaults.ChainsawDamage(), 10.0f);
    EXPECT_FLOAT_EQ(defaults.EnemyKillShakeSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(defaults.FenwoKillBoostDuration(), 4.0f);
    EXPECT_FALSE(defaults.hasteSfx.IsSet());
}

TEST_F(CombatContentTest, SideMasksLetEachSideHitTheOtherNeverItself) {
    Engine::GameObject* dummy = Engine::Instantiate(Engine::Content::LoadTemplate("templates/combat/fighter_dummy"));
    ASSERT_NE(dummy, nullptr);
    auto* fighter = dummy->GetComponent<Combatant>();
    ASSERT_NE(fighter, nullptr);
    auto layers = Engine::Content::LoadAsset<CombatLayers>("combat/combat_layers");
    ASSERT_TRUE(layers);
    const int hero = layers->PlayerProjectileIgnoreLayerMask();
    const int enemy = layers->EnemyProjectileIgnoreLayerMask();
    // Shield, Wall, OuterWall and Destructible are hit by both sides. The masks differ in whose
    // fighters they reach.
    for (Layer target : {Layer::Enemy, Layer::FlyingEnemy, Layer::Shield, Layer::Wall, Layer::OuterWall,
                         Layer::Destructible})
        EXPECT_TRUE(Hits(hero, target)) << static_cast<int>(target);
    for (Layer target : {Layer::Player, Layer::PlayerCombatEffects, Layer::Pickups, Layer::Pit})
        EXPECT_FALSE(Hits(hero, target)) << static_cast<int>(target);
    for (Layer target : {Layer::Player, Layer::Shield, Layer::Wall, Layer::OuterWall, Layer::Destructible})
        EXPECT_TRUE(Hits(enemy, target)) << static_cast<int>(target);
    for (Layer target : {Layer::Enemy, Layer::FlyingEnemy, Layer::EnemyCombatEffects, Layer::Pickups})
        EXPECT_FALSE(Hits(enemy, target)) << static_cast<int>(target);
    // The dummy is an enemy-side fighter.
    EXPECT_EQ(fighter->IgnoreLayerMask(), enemy);
    // A layer number, not a mask. The attribute tests expect the same 14 for another enemy-side
    // fighter.
    EXPECT_EQ(fighter->CombatEffectLayer(), 14);
    // The mask and the effect layer are there at once, but the health values are read only after a
    // frame has set them up.
    Frames(1);
    EXPECT_EQ(fighter->GetHealth()->MaxHealth(), 500);
    EXPECT_EQ(fighter->GetHealth()->CurrentArmor(), 50);
    EXPECT_EQ(fighter->EntityId(), 900);
    ExpectNoComplaint();
}

TEST_F(CombatContentTest, DestructibleCrateTakesHitsThroughItsResistances) {
    Engine::GameObject* crate = Engine::Instantiate(Engine::Content::LoadTemplate("templates/props/destructible_crate"));
    ASSERT_NE(crate, nullptr);
    // Both side masks have the Destructible bit set, so on this layer the crate can be hit by
    // either side.
    EXPECT_EQ(crate->Layer(), static_cast<int>(Layer::Destructible));
    auto* health = crate->GetComponent<Health>();
    ASSERT_NE(health, nullptr);
    Frames(1);
    // Stops the test if the start differs, since the amounts below are counted down from 60.
    ASSERT_EQ(health->CurrentHealth(), 60);
    // A hit is scaled by one minus the resistance, so a negative resistance is a weakness: 10 × (1
    // + 0.5) = 15, and 60 falls to 45.
    CombatDamage fire(10, DamageType::FireDamage, DamageSource::Player, DamageModifier::None, 0, 1);
    health->TakeDamage(fire);
    EXPECT_EQ(health->CurrentHealth(), 45);  // fire -0.5: 15
    // The positive resistance halves the hit: 10 × (1 - 0.5) = 5, and 45 falls to 40.
    CombatDamage magic(10, DamageType::MagicDamage, DamageSource::Player, DamageModifier::None, 0, 1);
    health->TakeDamage(magic);
    EXPECT_EQ(health->CurrentHealth(), 40);  // magic 0.5: 5
    ExpectNoComplaint();
}

}  // namespace
}  // namespace CombatTesting
