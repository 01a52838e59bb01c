#pragma once
// Fixture of the launcher tests: the projectile fixture (0.02 s steps, a
// gameplay controller with its enemy list) plus a hero fighter and launchers
// built in code from a launcher record whose level rows, gun values and tier
// bonuses each test states.

#include "engine/content/registry.h"
#include "engine/fx/fx_content.h"
#include "engine/fx/particle_system.h"
#include "engine/random/random.h"
#include "server/gear/launcher_item.h"
#include "shot_fixture.h"
#include "weapons/launcher/flame_skorler_launcher.h"
#include "weapons/launcher/launcher.h"
#include "weapons/launcher/lob_launcher.h"
#include "weapons/launcher/random_targeting.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace LauncherTesting {

using namespace ShotTesting;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Weapons::Launchers::FlameSkorlerLauncher;
using Quor::Weapons::Launchers::Launcher;
using Quor::Weapons::Launchers::LauncherItem;
using Quor::Weapons::Launchers::LauncherTargeting;
using Quor::Weapons::Launchers::LobLauncher;
using Quor::Weapons::Launchers::RandomTargeting;
using ChangeConditions = LauncherTargeting::ChangeConditions;

// Random targeting that counts its draws.
class CountingTargeting : public RandomTargeting {
public:
    void SelectTarget() override {
        ++selects;
        RandomTargeting::SelectTarget();
    }
    int selects = 0;
};

// What a test states of the launcher record.
struct LauncherRecord {
    std::vector<Quor::GameApi::DataObjects::StatModifier> row{{1, 1, 10.0f}};  // Damage/Flat 10
    int level = 1;
    int tier = 1;
    float shotRate = 2.0f;
    float range = 9.0f;
    float speed = 10.0f;
    std::vector<float> tierBonuses{1.0f, 1.5f};
};

inline Quor::GameApi::DataObjects::StatModifier Modifier(CombatantAttributes attribute, CombatantAttributeModType type,
                                                         float amount) {
    return {static_cast<int>(attribute), static_cast<int>(type), amount};
}

class LauncherFixture : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        auto& registry = Engine::Content::Registry::Get();
        Engine::RegisterFxContent(registry);
        Quor::Weapons::Launchers::RegisterLauncherContent(registry);
        hero = &MakeFighter("Hero", {0, 0, 0}, CombatLayerType::Player);
        hero->SetIgnoreLayerMask(ShotMask());
    }
    void TearDown() override {
        items.clear();
        ShotFixture::TearDown();
    }

    std::shared_ptr<LauncherItem> Item(const LauncherRecord& record) {
        using namespace Quor::GameApi::DataObjects;
        Resources::LauncherResource resource(40, "launcher");
        resource.levels.push_back({record.row});
        resource.shotRate = record.shotRate;
        resource.range = record.range;
        resource.speed = record.speed;
        GearUpgrades upgrades;
        for (float bonus : record.tierBonuses) {
            GearTier tier;
            tier.statBonus = bonus;
            upgrades.tiers.push_back(tier);
        }
        auto definition = std::make_shared<const Quor::Weapons::PlayerLauncher>(
            40, std::make_shared<const Quor::Weapons::LauncherAsset>(), resource, Quor::Registries::ItemVisualReferences{},
            upgrades);
        auto instance = std::make_shared<LauncherResourceModel>(40);
        instance->level = record.level;
        instance->tier = record.tier;
        auto item = std::make_shared<LauncherItem>(definition, instance);
        items.push_back(item);
        return item;
    }

    // A launcher object under the hero: the targeting first, then the launcher.
    template <class L>
    L& MakeLauncher(const std::string& shot = "shot_no_mover") {
        auto& object = Engine::GameObject::Create("Launcher");
        object.SetActive(false);
        object.SetLayer(static_cast<int>(Layer::Default));
        object.GetTransform().SetParent(&hero->GetTransform(), false);
        targeting = &object.AddComponent<CountingTargeting>();
        auto& launcher = object.AddComponent<L>();
        launcher.SetProjectilePrefab(Template(shot));
        object.SetActive(true);
        return launcher;
    }
    template <class L>
    L& Initialized(L& launcher, const LauncherRecord& record = {}) {
        launcher.Initialize(*hero, *Item(record));
        Frames(1, 0.0);  // the frame the copy is made in ends: the cache refreshes
        return launcher;
    }

    // The launcher shots in flight now.
    std::vector<Projectile*> LauncherShots() const {
        std::vector<Projectile*> shots;
        for (const auto& item : controller->ActiveProjectiles().Items())
            if (auto* shot = dynamic_cast<Projectile*>(item.Get()); shot && shot->IsLauncherProjectile())
                shots.push_back(shot);
        return shots;
    }

    // The steps (from 1) over which new launcher shots appeared (one entry
    // per shot), each shot kept in `shots` when given. A shot counts as new
    // when it was not in flight after the step before.
    std::vector<int> ShotSteps(int steps, std::vector<Projectile*>* shots = nullptr) {
        std::vector<int> at;
        std::vector<Projectile*> before = LauncherShots();
        for (int step = 1; step <= steps; ++step) {
            Steps(1);
            std::vector<Projectile*> now = LauncherShots();
            for (Projectile* shot : now) {
                if (std::find(before.begin(), before.end(), shot) != before.end()) continue;
                at.push_back(step);
                if (shots) shots->push_back(shot);
            }
            before = std::move(now);
        }
        return at;
    }

    static float YawBetween(glm::vec3 a, glm::vec3 b) {
        a.y = b.y = 0.0f;
        return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
    }

    Combatant* hero = nullptr;
    CountingTargeting* targeting = nullptr;
    std::vector<std::shared_ptr<LauncherItem>> items;
};

}  // namespace LauncherTesting
