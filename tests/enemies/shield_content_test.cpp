// The authored shielded gunner and mortar shell: both load from content with
// every type registered, the gunner's shield is its own breakable child that
// takes the hero's shots in front of its owner, and the shell lands with its
// authored effects.

#include "enemy_fixture.h"

#include "combat/combat_layers.h"
#include "combat/line_of_sight.h"
#include "core/layer.h"
#include "core/pool_manager.h"
#include "enemies/shields/shield_controller.h"
#include "engine/runtime/time.h"
#include "server/registries/enemy_registry.h"
#include "weapons/mortars/mortar.h"
#include "weapons/projectiles/projectile.h"

namespace EnemyTesting {
namespace {

using Quor::Combat::Health;
using Quor::Combat::ShieldController;

constexpr int kShieldedGunner = 1010;

class AuthoredShieldContent : public EnemyFixture {
protected:
    // The listed gunner's record as the launch joins it with the catalogue.
    Quor::Registries::Enemy Gunner() {
        auto list = Engine::Content::LoadAsset<Quor::Registries::EnemyListAsset>("lists/enemies");
        Quor::GameApi::DataObjects::Entities::EnemyEntity record(kShieldedGunner, "shielded_gunner");
        record.health.maxHealth = 50;
        record.health.initialHealth = 50;
        Quor::GameApi::DataObjects::Entities::EnemyAttack bolt;
        bolt.tag = "bolt";
        bolt.damage = 6;
        bolt.range = 10.0f;
        bolt.speed = 14.0f;
        bolt.shotRate = 1.0f;
        bolt.numProjectiles = 1;
        record.attacks.push_back(bolt);
        for (const auto& entry : list->Enemies())
            if (entry.id == kShieldedGunner) return Quor::Registries::Enemy{kShieldedGunner, entry.enemy, record};
        ADD_FAILURE() << "enemy 1010 is not listed";
        return {};
    }
};

TEST_F(AuthoredShieldContent, TheShieldedGunnersShieldIsAScaledChildThatTakesTheHerosShots) {
    Engine::Time::SetFixedDeltaTime(0.02);
    EnemyController& gunner = Spawn(Gunner(), {5, 0, 5});
    Engine::Transform* shieldTransform = gunner.GetTransform().Find("Shield");
    ASSERT_NE(shieldTransform, nullptr);
    Engine::GameObject* shieldObject = &shieldTransform->GetGameObject();
    EXPECT_EQ(shieldObject->Layer(), static_cast<int>(Quor::Layer::Shield));
    auto* shield = shieldObject->GetComponent<ShieldController>();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->Owner(), &gunner);
    Frames(1, 0.02);
    Health& shieldHealth = *shieldObject->GetComponent<Health>();
    EXPECT_EQ(shieldHealth.MaxHealth(), 250);  // 100 at the fixture's total scale 0.5
    const int gunnerHealth = gunner.GetHealth()->CurrentHealth();

    // A hero shot straight at the gunner's front stops at the shield.
    Quor::PlayerController& hero = MakeHero(0.0f, {5, 0, 12});
    auto layers = Engine::Content::LoadAsset<Quor::Combat::CombatLayers>("combat/combat_layers");
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(
        Engine::Content::LoadTemplate("projectiles/linear_shot"));
    object.GetTransform().SetPosition({5, 0.9f, 9});
    object.GetTransform().LookAt({5, 0.9f, 0});
    auto& shot = *object.GetComponent<Quor::Combat::Projectile>();
    Quor::Combat::WeaponShotValues values;
    values.speed = 20.0f;
    shot.Initialize(Engine::Ref<Quor::Combat::Combatant>(hero.GetCombatant()), values,
                    layers->PlayerProjectileIgnoreLayerMask(), true);
    shot.SetDamage(30);
    // The shield, tagged as an enemy, does not hide its owner from the hero's sight.
    EXPECT_TRUE(Quor::Combat::LineOfSight::HasLineOfSight({5, 0, 12}, gunner.CombatPosition(), 20.0f,
                                                          layers->PlayerProjectileIgnoreLayerMask(), "Enemy"));
    Frames(20, 0.02);
    EXPECT_EQ(shieldHealth.MaxHealth() - shieldHealth.CurrentHealth(), 30);
    EXPECT_EQ(gunner.GetHealth()->CurrentHealth(), gunnerHealth);
    EXPECT_FALSE(Logged(Level::Error, "ShieldController"));
}

TEST_F(AuthoredShieldContent, TheAuthoredMortarShellLandsWithItsImpactAndLeavesFireBehind) {
    Engine::Time::SetFixedDeltaTime(0.02);
    Quor::PlayerController& hero = MakeHero(0.0f, {5, 0, 5});
    EnemyController& thrower = Spawn(Record(100), {5, 0, 15});
    Frames(1, 0.02);  // the hero's health takes its values
    auto shellTemplate = Engine::Content::LoadTemplate("enemies/shells/mortar_shell");
    ASSERT_TRUE(shellTemplate);
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(shellTemplate);
    auto* shell = object.GetComponent<Quor::Combat::Mortar>();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->Targeting(), Quor::Combat::Mortar::TargetingType::RadiusOfBrakk);
    shell->Initialize(thrower.GetCombatant(), 2.0f, 15, 50.0f);
    EXPECT_LE(glm::length(shell->CrashPos() - glm::vec3(5, 0, 5)), 2.0f + 1e-4f);
    ASSERT_NE(shell->CurrentTarget(), nullptr);
    const int before = hero.GetHealth()->CurrentHealth();
    int frames = 0;
    while (object.ActiveSelf() && frames < 300) {
        Frames(1, 0.02);
        ++frames;
    }
    EXPECT_GE(frames, 199);  // about 4 s after Initialize
    EXPECT_LE(frames, 203);
    EXPECT_EQ(before - hero.GetHealth()->CurrentHealth(), 15);  // the splash, before the fire left behind ticks
    auto& pool = Quor::Utils::PoolManager::Instance();
    EXPECT_EQ(pool.LaneSize(Engine::Content::LoadTemplate("enemies/fx/mortar_impact")), 1u);
    EXPECT_EQ(pool.LaneSize(Engine::Content::LoadTemplate("colliders/fire_area")), 1u);
    for (const auto& line : sink->Lines())
        EXPECT_EQ(line.message.find("unknown field"), std::string::npos) << line.message;
}

}  // namespace
}  // namespace EnemyTesting
