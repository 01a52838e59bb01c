// The weapon as far as its owner uses it: its attribute table feeding the
// owner's combined totals after the frame, activation, and the fire cycle.

#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "hero/combatant.h"
#include "weapons/weapon/weapon.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Weapons::Weapon;

class WeaponTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sink = std::make_unique<Engine::Log::CaptureSink>();
        auto& owner = Engine::GameObject::Create("Owner");
        owner.SetActive(false);
        fighter = &owner.AddComponent<Quor::Combat::Combatant>();
        fighter->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
        owner.SetActive(true);
        weapon = &Engine::GameObject::Create("Gun").AddComponent<Weapon>();
        weapon->Initialize(*fighter);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        sink.reset();
    }
    std::unique_ptr<Engine::Log::CaptureSink> sink;
    Quor::Combat::Combatant* fighter = nullptr;
    Weapon* weapon = nullptr;
};

TEST_F(WeaponTest, OwnTableReachesTheOwnersCombinedTotalsAfterTheFrame) {
    weapon->IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 10);
    EXPECT_FLOAT_EQ(fighter->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::Damage, *weapon), 10.0f);
    weapon->IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Percent, 50);
    int changed = 0;
    auto sub = weapon->AttributesPropertyChanged.Subscribe([&] { ++changed; });
    EXPECT_FLOAT_EQ(weapon->GetCombatAttribute(CombatantAttributes::Damage), 0.0f);
    Frames(2);  // the weapon reports itself dirty; its owner rebuilds the combined table
    EXPECT_EQ(changed, 1);
    EXPECT_FLOAT_EQ(weapon->GetCombatAttribute(CombatantAttributes::Damage), 15.0f);
    EXPECT_FLOAT_EQ(fighter->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::Damage, *weapon), 15.0f);
    EXPECT_FLOAT_EQ(weapon->GetCombatAttributeModifier(CombatantAttributes::Damage, CombatantAttributeModType::Multiplier),
                    1.0f);
    weapon->DecreaseCombatAttribute(CombatantAttributes::Stagger, CombatantAttributeModType::Flat, 2);
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Info, "Currently no entry for this attribute"));
}

TEST_F(WeaponTest, OwnerActivatesItsCurrentWeaponOnly) {
    auto& other = Engine::GameObject::Create("Other").AddComponent<Weapon>();
    fighter->SetCurrentWeapon(*weapon);
    EXPECT_TRUE(weapon->IsActive());
    fighter->SetCurrentWeapon(other);
    EXPECT_FALSE(weapon->IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(WeaponTest, TriggerStartsTheShotTimerOfOneAttackInterval) {
    weapon->IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 2);
    fighter->SetCurrentWeapon(*weapon);
    Frames(2);
    EXPECT_TRUE(fighter->ReadyToFire());
    fighter->Shoot();
    EXPECT_FALSE(weapon->ReadyToFire());
    fighter->Shoot();  // not ready: nothing
    Frames(24, 0.02);  // 0.48 s
    EXPECT_FALSE(weapon->ReadyToFire());
    Frames(2, 0.02);
    EXPECT_TRUE(weapon->ReadyToFire());
}

}  // namespace
