// The shipped projectile and effect templates and the loading scene's
// default effects load and run without a logged warning or error.

#include "shot_fixture.h"

#include "engine/content/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/ability_config.h"
#include "gameplay/crit_config.h"
#include "launch/core_content.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/effects/default_vfx.h"

#include <filesystem>

namespace ShotTesting {
namespace {

// Runs the real content directory instead of test templates, so a broken template or a missing
// reference fails here. The set-up registers the core types and hands the controller its two
// combat configurations. One test then leases from the pool what it finds on disk, lets it run for
// 8 s and reads the collected log; the other loads a scene and asks the two default-effect
// singletons for their entries. In both, registration comes before loading.
class ShippedContentTest : public ShotFixture {
protected:
    void SetUp() override {
        // Runs first because the lines below use `controller`, which the base fixture provides.
        ShotFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        // The shipped configuration names models of every area (the hero's chainsaw among them).
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        controller->SetAbilityConfig(Engine::Content::LoadAsset<Quor::AbilityConfig>("combat/ability_config"));
        controller->SetCritConfig(Engine::Content::LoadAsset<Quor::CritConfig>("combat/crit_config"));
    }
    // Returns names in the form LoadTemplate takes: "projectiles/x" for projectiles/x.json.
    // Subfolders are not entered, and a folder that does not exist makes the iterator throw, which
    // fails the test.
    static std::vector<std::string> TemplatesUnder(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(QUOR_CONTENT_DIR) + "/" + folder))
            if (entry.path().extension() == ".json") names.push_back(folder + "/" + entry.path().stem().string());
        // Directory order is unspecified; sorting keeps the order of leases, and so of any
        // failures, the same on each machine.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ShippedContentTest, EveryShotFliesAndEveryEffectGoesBackWithoutComplaint) {
    Combatant& hero = MakeFighter("Hero", {0, 0, -5}, CombatLayerType::Player);
    const auto shots = TemplatesUnder("projectiles");
    // With an empty folder the loop below would pass without having tried a single shot.
    ASSERT_FALSE(shots.empty());
    for (const std::string& name : shots) {
        Engine::TemplateRef shotTemplate = Engine::Content::LoadTemplate(name);
        ASSERT_TRUE(shotTemplate) << name;
        Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(shotTemplate);
        auto* shot = object.GetComponent<Projectile>();
        ASSERT_NE(shot, nullptr) << name;
        object.GetTransform().SetPosition({0, 0.5f, 0});
        shot->SetTargetInitPosition({0, 0, 6});
        // Values not named here keep their defaults; the source id and a speed of 10 are stated.
        shot->Initialize(Engine::Ref<Combatant>(hero), WeaponShotValues{.sourceId = 1, .speed = 10.0f}, ShotMask(),
                         true);
    }
    auto effects = TemplatesUnder("effects");
    // These two lie outside the scanned folder, so they are added by hand. Their prefix is what
    // the check after the run tells them apart by.
    effects.push_back("templates/fx/fire_damage_over_time");
    effects.push_back("templates/fx/magic_damage_over_time");
    // Filled in the order of `effects`, so the same index gives an effect's name and its object
    // below.
    std::vector<Engine::Ref<Engine::GameObject>> leased;
    for (const std::string& name : effects) {
        Engine::TemplateRef effect = Engine::Content::LoadTemplate(name);
        ASSERT_TRUE(effect) << name;
        leased.emplace_back(&Quor::Utils::PoolManager::Instance().LeasePooledObj(effect));
    }
    Steps(400);  // 8 s: every shot past its lifetime, every one-shot effect done
    EXPECT_TRUE(controller->ActiveProjectiles().Empty());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        ASSERT_TRUE(leased[i]);
        const bool lingers = effects[i].starts_with("templates/fx/");  // damage-over-time visuals wait for their owner
        // Inactive means the effect went back to the pool by itself. A damage-over-time visual
        // that went inactive would fail as well, since nobody here has released it.
        EXPECT_EQ(leased[i]->ActiveSelf(), lingers) << effects[i];
    }
    // Read last, so that complaints from loading, flight and return all count. Levels below
    // Warning are allowed.
    for (const auto& line : sink->Lines())
        EXPECT_LT(line.level, Engine::Log::Level::Warning) << line.message;
}

TEST_F(ShippedContentTest, TheLoadingSceneCarriesEveryDefaultEffectAndSound) {
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    // A status other than Failed passes here; an incomplete scene shows up below as a logged
    // content error or a missing singleton.
    ASSERT_NE(Engine::SceneManager::LoadScene(3), Engine::LoadStatus::Failed);
    Frames(1);
    EXPECT_FALSE(Logged(Engine::Log::Level::Error, "Content error"));
    const Quor::DefaultVfx* vfx = Quor::DefaultVfx::Instance();
    ASSERT_NE(vfx, nullptr);
    for (const Engine::TemplateRef* effect :
         {&vfx->ProjectileWallImpactVfx(), &vfx->ProjectileEnergyBarrierImpactVfx(), &vfx->ProjectileEnemyImpactVfx(),
          &vfx->ProjectileClearVfx(), &vfx->HazardClearVfx(), &vfx->MortarClearVfx()}) {
        ASSERT_TRUE(*effect);
        // Reading the name follows the reference to its object, which is more than knowing that
        // the reference is set.
        EXPECT_NE((*effect)->Name(), "");
    }
    const Quor::Audio::DefaultSfx* sfx = Quor::Audio::DefaultSfx::Instance();
    ASSERT_NE(sfx, nullptr);
    for (const Quor::Audio::SfxConfig* sound :
         {&sfx->ProjectileWallImpactSfx(), &sfx->ProjectileEnergyBarrierImpactSfx(), &sfx->ProjectileEnemyImpactSfx(),
          &sfx->GenericButtonSfx(), &sfx->EnemySpawnSfx(), &sfx->ProjectileClearSfx(), &sfx->HazardClearSfx(),
          &sfx->MortarClearSfx()})
        EXPECT_TRUE(sound->IsSet());
    EXPECT_TRUE(sfx->BossMusic().IsSet());
    EXPECT_TRUE(sfx->GameplayMusic().IsSet());
    // A track can be set and still have the wrong priority, so that is checked separately.
    EXPECT_EQ(sfx->BossMusic().priority, Quor::Audio::MusicPriorityType::BossMusic);
}

}  // namespace
}  // namespace ShotTesting
