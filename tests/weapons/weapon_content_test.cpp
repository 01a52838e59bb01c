// The authored guns and the dummy enemy copy without a complaint, and the
// guns behave as authored: model copy hidden until equipped, the reload
// flag of a gun with a reload animation, the swap values the hero reads.

#include "core/launch/core_content.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "enemies/enemy_controller.h"
#include "hero/combatant.h"
#include "hero/health.h"
#include "hero/prop_health_provider.h"
#include "weapons/weapon/weapon.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Quor::Weapons::Weapon;

class WeaponContentTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        auto& owner = Engine::GameObject::Create("Hero");
        owner.SetActive(false);
        Quor::Combat::HealthData data;
        data.maxHealth = 100;
        owner.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
        owner.AddComponent<Quor::Combat::Health>();
        fighter = &owner.AddComponent<Quor::Combat::Combatant>();
        fighter->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
        owner.SetActive(true);
    }
    Engine::GameObject* Copy(const std::string& path) {
        return Engine::Instantiate(Engine::Content::LoadTemplate(path));
    }
    void ExpectNoComplaint() const {
        for (const auto& line : sink.Lines()) EXPECT_EQ(line.level, Engine::Log::Level::Info) << line.message;
    }

    Engine::Log::CaptureSink sink;
    Quor::Combat::Combatant* fighter = nullptr;
};

TEST_F(WeaponContentTest, TheListedGunsAndTheDummyCopyWithoutAComplaint) {
    for (const char* path : {"weapons/assault_rifle", "weapons/shotgun", "enemies/dummy"}) {
        SCOPED_TRACE(path);
        Engine::GameObject* copy = Copy(path);
        ASSERT_NE(copy, nullptr);
        if (auto* gun = copy->GetComponent<Weapon>()) {
            gun->Initialize(*fighter);
            EXPECT_NE(copy->GetTransform().Find("Muzzle"), nullptr);
        }
    }
    Frames(2);
    ExpectNoComplaint();
}

TEST_F(WeaponContentTest, TheDummyIsAnEnemyTheHeroCanHitAndTarget) {
    Engine::GameObject* dummy = Copy("enemies/dummy");
    ASSERT_NE(dummy, nullptr);
    Frames(1);
    EXPECT_EQ(dummy->Tag(), "Enemy");
    EXPECT_EQ(dummy->Layer(), 8);
    auto* enemy = dummy->GetComponent<Quor::AI::EnemyController>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->GetHealth(), nullptr);
    EXPECT_EQ(enemy->GetHealth()->CurrentHealth(), 100);
    ASSERT_NE(enemy->GetCombatant(), nullptr);
    EXPECT_EQ(enemy->GetCombatant()->CombatLayer(), Quor::Combat::CombatLayerType::Enemy);
    EXPECT_NE(enemy->GetCombatant()->IgnoreLayerMask(), 0);
    EXPECT_TRUE(enemy->IsTargetable());
}

TEST_F(WeaponContentTest, TheModelCopyShowsOnlyWhileTheGunIsEquipped) {
    Engine::GameObject* copy = Copy("weapons/assault_rifle");
    ASSERT_NE(copy, nullptr);
    auto* gun = copy->GetComponent<Weapon>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->WeaponModel(), nullptr);
    gun->Initialize(*fighter);
    Engine::GameObject* model = gun->WeaponModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(&model->GetTransform().Parent()->GetGameObject(), copy);
    EXPECT_FALSE(model->ActiveSelf());
    gun->OnEquipped();
    EXPECT_TRUE(model->ActiveSelf());
    gun->OnStowed();
    EXPECT_FALSE(model->ActiveSelf());
    gun->Show();
    EXPECT_TRUE(model->ActiveSelf());
    gun->Hide();
    EXPECT_FALSE(model->ActiveSelf());
}

TEST_F(WeaponContentTest, TheShotgunReloadsBetweenShotsAndTheRifleNever) {
    struct Case {
        const char* path;
        bool reloads;
        float stowTime;
        float equipTime;
        float autoSwapDelay;
    };
    for (const Case& c : {Case{"weapons/assault_rifle", false, 0.15f, 0.15f, 0.25f},
                          Case{"weapons/shotgun", true, 0.2f, 0.3f, 2.0f}}) {
        SCOPED_TRACE(c.path);
        auto* gun = Copy(c.path)->GetComponent<Weapon>();
        ASSERT_NE(gun, nullptr);
        gun->Initialize(*fighter);
        // Hero weapons take their rate of fire with their item; here one shot a second.
        gun->IncreaseCombatAttribute(Quor::Combat::CombatantAttributes::AttackSpeed,
                                     Quor::Combat::CombatantAttributeModType::Flat, 1);
        Frames(2);
        EXPECT_FLOAT_EQ(gun->StowTime(), c.stowTime);
        EXPECT_FLOAT_EQ(gun->EquipTime(), c.equipTime);
        EXPECT_FLOAT_EQ(gun->AutoSwapDelay(), c.autoSwapDelay);
        EXPECT_FALSE(gun->IsReloading());
        gun->Trigger({}, {0, 0, 1});
        EXPECT_EQ(gun->IsReloading(), c.reloads);
        Frames(60, 0.02);
        EXPECT_FALSE(gun->IsReloading());
    }
}

}  // namespace
