// The authored guns and the dummy enemy copy without a complaint, and the
// guns behave as authored: model copy hidden until equipped, the reload
// flag of a gun with a reload animation, the swap values the hero reads.

#include "gameplay/ability_config.h"
#include "gameplay/crit_config.h"
#include "gameplay/gameplay_controller.h"
#include "launch/core_content.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "enemies/enemy_controller.h"
#include "engine/runtime/time.h"
#include "combat/combat_layers.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/prop_health_provider.h"
#include "weapons/weapon/shot_layout.h"
#include "weapons/weapon/weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Quor::Weapons::Weapon;

// Loads authored JSON templates from the content root, copies them into the test world and checks
// guns, the dummy enemy and effects by how they act. SetUp builds one fighter, the Hero, and a gun
// is bound to it through Initialize before it is triggered. Frames are then stepped so that
// started work and changed attributes settle. The two tests that look for complaints read the
// shared log sink last, so that a message from an earlier step still fails them. The closing test
// walks the content folders itself and takes in new templates without a list to edit.
class WeaponContentTest : public EngineTesting::EngineFixture {
protected:
    // The content root and the registry are filled here because the tests load templates by path
    // as their first step.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        auto& owner = Engine::GameObject::Create("Hero");
        // The owner is put together while inactive and switched on last, so its maximum health and
        // combat side are set by the time its components run.
        owner.SetActive(false);
        Quor::Combat::HealthData data;
        data.maxHealth = 100;
        owner.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
        owner.AddComponent<Quor::Combat::Health>();
        fighter = &owner.AddComponent<Quor::Combat::Combatant>();
        // Only the side matters for copying guns and reading their swap values. The test that
        // fires the guns puts a loaded layer table in place of this null.
        fighter->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
        owner.SetActive(true);
    }
    // The path is relative to the content root and has no extension, as in "weapons/shotgun". The
    // copy gets no parent.
    Engine::GameObject* Copy(const std::string& path) {
        return Engine::Instantiate(Engine::Content::LoadTemplate(path));
    }
    // Fails on any level other than Info, and prints the message with the failure.
    void ExpectNoComplaint() const {
        for (const auto& line : sink.Lines()) EXPECT_EQ(line.level, Engine::Log::Level::Info) << line.message;
    }

    // Built with the fixture, before SetUp runs, so it also holds what the setup logs.
    Engine::Log::CaptureSink sink;
    Quor::Combat::Combatant* fighter = nullptr;
};

TEST_F(WeaponContentTest, TheListedGunsAndTheDummyCopyWithoutAComplaint) {
    for (const char* path : {"weapons/assault_rifle", "weapons/shotgun", "enemies/dummy"}) {
        SCOPED_TRACE(path);
        Engine::GameObject* copy = Copy(path);
        ASSERT_NE(copy, nullptr);
        // Only a copy with a Weapon is initialised and searched for its Muzzle child; for the
        // others a clean copy is enough.
        if (auto* gun = copy->GetComponent<Weapon>()) {
            gun->Initialize(*fighter);
            EXPECT_NE(copy->GetTransform().Find("Muzzle"), nullptr);
        }
    }
    // Gives the copies their first updates before the sink is read; a complaint logged there would
    // otherwise be missed.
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
    // Asks only for a non-empty mask, so content can change which layers are ignored without
    // touching this test.
    EXPECT_NE(enemy->GetCombatant()->IgnoreLayerMask(), 0);
    EXPECT_TRUE(enemy->IsTargetable());
}

TEST_F(WeaponContentTest, TheModelCopyShowsOnlyWhileTheGunIsEquipped) {
    Engine::GameObject* copy = Copy("weapons/assault_rifle");
    ASSERT_NE(copy, nullptr);
    auto* gun = copy->GetComponent<Weapon>();
    ASSERT_NE(gun, nullptr);
    // Instantiating the gun does not bring the model: Initialize makes it, as a hidden child of
    // the gun.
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
    // Show and Hide switch the model without an equip or stow; here Show works on a gun already
    // stowed.
    gun->Show();
    EXPECT_TRUE(model->ActiveSelf());
    gun->Hide();
    EXPECT_FALSE(model->ActiveSelf());
}

TEST_F(WeaponContentTest, TheShotgunReloadsBetweenShotsAndTheRifleNever) {
    struct Case {
        const char* path;
        // What IsReloading must say straight after the trigger. Before it, and 1.2 s later, both
        // guns must say false.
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
        // Lets the added attack speed reach the gun's combined values before it is triggered.
        Frames(2);
        EXPECT_FLOAT_EQ(gun->StowTime(), c.stowTime);
        EXPECT_FLOAT_EQ(gun->EquipTime(), c.equipTime);
        EXPECT_FLOAT_EQ(gun->AutoSwapDelay(), c.autoSwapDelay);
        EXPECT_FALSE(gun->IsReloading());
        gun->Trigger({}, {0, 0, 1});
        EXPECT_EQ(gun->IsReloading(), c.reloads);
        // 60 × 0.02 = 1.2 s, which is past the one-second interval between shots, so a reload must
        // have ended.
        Frames(60, 0.02);
        EXPECT_FALSE(gun->IsReloading());
    }
}

// Every template of the guns, their models, the shots, the attack volumes
// and the effects (with the ability configuration's power-shot effect)
// copies, every gun fires once, and everything runs its course with nothing
// logged as a warning or an error.
TEST_F(WeaponContentTest, EveryWeaponShotColliderAndEffectTemplateCopiesAndEachGunFiresOnceWithoutAComplaint) {
    // Matches the 0.02 handed to Frames below, so fixed steps keep pace with frames.
    Engine::Time::SetFixedDeltaTime(0.02);
    // Holds the list of live projectiles this test counts, so it must exist before the first gun
    // fires.
    auto& gameplay = Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
    auto config = Engine::Content::LoadAsset<Quor::AbilityConfig>("combat/ability_config");
    ASSERT_TRUE(config);
    // With no effect template a power shot simply shows nothing, so its absence has to be asked
    // for outright.
    EXPECT_TRUE(config->powerShotVfxPrefab);
    gameplay.SetAbilityConfig(config);
    gameplay.SetCritConfig(Engine::Content::LoadAsset<Quor::CritConfig>("combat/crit_config"));
    fighter->SetCombatLayers(Engine::Content::LoadAsset<Quor::Combat::CombatLayers>("combat/combat_layers"),
                             Quor::Combat::CombatLayerType::Player);
    fighter->GetTransform().SetPosition({0, 0, -20});

    std::vector<std::string> names;
    for (const char* folder : {"weapons", "projectiles", "colliders", "effects"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(QUOR_CONTENT_DIR) + "/" + folder))
            if (entry.path().extension() == ".json") {
                // Turns <root>/effects/auras/power_shot.json into effects/auras/power_shot, the
                // form LoadTemplate takes.
                std::string name = std::filesystem::relative(entry.path(), QUOR_CONTENT_DIR).replace_extension().string();
                names.push_back(std::move(name));
            }
    // Directory order is unspecified; sorting gives the same order and the same places on each
    // run.
    std::sort(names.begin(), names.end());
    // Keeps a wrong or empty folder from passing with nothing tested.
    ASSERT_GE(names.size(), 20u);
    int fired = 0;
    float x = -30.0f;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Attack volumes are copied under their fighter, as the attacks copy them.
        Engine::Transform* parent = name.starts_with("colliders/") ? &fighter->GetTransform() : nullptr;
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(name), parent);
        ASSERT_NE(copy, nullptr);
        // x grows before it is used: −26, −22, −18 and so on, which spaces the copies 4 units
        // apart.
        copy->GetTransform().SetPosition({x += 4.0f, 0, 10});
        auto* gun = copy->GetComponent<Weapon>();
        if (!gun) continue;
        gun->Initialize(*fighter);
        gun->IncreaseCombatAttribute(Quor::Combat::CombatantAttributes::AttackSpeed,
                                     Quor::Combat::CombatantAttributeModType::Flat, 1);
        gun->IncreaseCombatAttribute(Quor::Combat::CombatantAttributes::Damage,
                                     Quor::Combat::CombatantAttributeModType::Flat, 1);
        // A sector holds no shots until they are added, so the front one is filled with the gun's
        // own number per shot.
        if (const Quor::Combat::ShotSector* front = gun->GetSectorOfType(Quor::Combat::ShotSectorType::Front))
            gun->AddShotsOfTypeWithinSector(*front, gun->ProjectilesPerShot());
        Frames(2, 0.02);
        // Shots of earlier guns may still be flying, so growth is measured and not the total.
        const std::size_t before = gameplay.ActiveProjectiles().Size();
        gun->Trigger(copy->GetTransform().Position(), {0, 0, 1});
        // A toggle gun's trigger starts it: it fires from the next step until stopped.
        if (gun->IsToggle()) {
            Frames(1, 0.02);
            gun->StopFiring();
        }
        EXPECT_GT(gameplay.ActiveProjectiles().Size(), before);
        ++fired;
    }
    EXPECT_GE(fired, 6);
    Frames(400, 0.02);  // 8 s: every shot, window and effect has run its course
    EXPECT_TRUE(gameplay.ActiveProjectiles().Empty());
    // Looser than ExpectNoComplaint: any level below Warning passes here.
    for (const auto& line : sink.Lines()) EXPECT_LT(line.level, Engine::Log::Level::Warning) << line.message;
}

}  // namespace
