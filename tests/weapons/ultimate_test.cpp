// The hero's ultimate: its point target from the item's base attributes and
// level row, the charge reported as a fraction of it, and activation.

#include "core/gameplay/gameplay_controller.h"
#include "core/gameplay_events.h"
#include "enemies/enemies_content.h"
#include "enemies/enemy_controller.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "hero/combatant.h"
#include "weapons/gear/ultimate_item.h"
#include "weapons/ultimate/ultimate.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Quor::Combat::CombatantAttributes;
using Quor::Weapons::Ultimates::Ultimate;
using Quor::Weapons::Ultimates::UltimateType;

class UltimateTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& owner = Engine::GameObject::Create("Hero");
        owner.SetActive(false);
        fighter = &owner.AddComponent<Quor::Combat::Combatant>();
        fighter->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
        owner.SetActive(true);
        ultimate = &Engine::GameObject::Create("Ultimate").AddComponent<Ultimate>();
        updates = ultimate->UltimateChargeUpdate.Subscribe([this](float fraction) { fractions.push_back(fraction); });
    }
    // An item whose points to charge are 100 base plus a level-2 flat row of
    // 20 at a tier whose stat bonus is 1.5.
    std::unique_ptr<Quor::Weapons::Ultimates::UltimateItem> Item() {
        using namespace Quor::GameApi::DataObjects;
        using namespace Quor::GameApi::DataObjects::Resources;
        Resources::UltimateResource resource(50, "Chainsaw");
        const int points = static_cast<int>(CombatantAttributes::UltimatePointsToCharge);
        resource.baseAttributes = {BaseAttribute{points, 100}};
        resource.levels = {GearLevelStats{}, GearLevelStats{{StatModifier{points, 1, 20}}}};
        GearUpgrades upgrades;
        upgrades.tiers = {GearTier{.statBonus = 1.5f}};
        auto definition = std::make_shared<const Quor::Weapons::PlayerUltimate>(
            50, std::make_shared<const Quor::Weapons::UltimateAsset>(), resource,
            Quor::Registries::ItemVisualReferences{}, upgrades);
        auto instance = std::make_shared<UltimateResourceModel>(50);
        instance->level = 2;
        instance->tier = 1;
        return std::make_unique<Quor::Weapons::Ultimates::UltimateItem>(definition, instance);
    }

    Quor::Combat::Combatant* fighter = nullptr;
    Ultimate* ultimate = nullptr;
    std::vector<float> fractions;
    Engine::Subscription updates;
};

TEST_F(UltimateTest, ThePointTargetComesFromTheItemAndTheChargeIsReportedAsAFraction) {
    auto item = Item();
    ultimate->Initialize(*fighter, *item);
    EXPECT_EQ(ultimate->MaxCharge(), 130);
    ultimate->SetCharge(65);
    ultimate->SetCharge(260);  // not capped
    EXPECT_EQ(ultimate->Charge(), 260);
    EXPECT_EQ(fractions, (std::vector<float>{0.5f, 2.0f}));
}

TEST_F(UltimateTest, WithoutAPointTargetTheChargeReadsFullRatherThanNan) {
    ultimate->SetCharge(0);
    EXPECT_EQ(ultimate->MaxCharge(), 0);
    EXPECT_EQ(fractions, std::vector<float>{1.0f});
}

TEST_F(UltimateTest, ActivationIsAnnouncedAndTheEndResetsTheCharge) {
    std::vector<int> log;
    auto started = Quor::GameplayEvents::UltimateStarted.Subscribe([&](UltimateType) { log.push_back(1); });
    auto ended = Quor::GameplayEvents::UltimateEnded.Subscribe([&](UltimateType) { log.push_back(-1); });
    auto item = Item();
    ultimate->Initialize(*fighter, *item);
    ultimate->SetCharge(130);
    ultimate->Activate();
    EXPECT_TRUE(ultimate->UltimateActive());
    ultimate->Deactivate();
    EXPECT_FALSE(ultimate->UltimateActive());
    EXPECT_EQ(ultimate->Charge(), 0);
    EXPECT_EQ(log, (std::vector<int>{1, -1}));
    EXPECT_EQ(fractions.size(), 1u);  // the reset raises no charge update
}

TEST_F(UltimateTest, EachKillChargesByItsPointsAFinisherKillByTheMultiplierNoneWhileActive) {
    Quor::AI::RegisterEnemiesContent(Engine::Content::Registry::Get());
    Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();  // multiplier 2
    auto item = Item();
    ultimate->Initialize(*fighter, *item);
    auto& enemy = Engine::GameObject::Create("Enemy").AddComponent<Quor::AI::EnemyController>();
    enemy.SetPointValue(13);
    Quor::GameplayEvents::EnemyDeath(&enemy);
    EXPECT_EQ(ultimate->Charge(), 13);
    enemy.StartFenwoKill();
    Quor::GameplayEvents::EnemyDeath(&enemy);
    EXPECT_EQ(ultimate->Charge(), 39);
    EXPECT_EQ(fractions, (std::vector<float>{0.1f, 0.3f}));
    ultimate->Activate();
    Quor::GameplayEvents::EnemyDeath(&enemy);
    EXPECT_EQ(ultimate->Charge(), 39);
    ultimate->GetGameObject().SetActive(false);
    ultimate->Deactivate();
    Quor::GameplayEvents::EnemyDeath(&enemy);  // a disabled ultimate hears no kill
    EXPECT_EQ(ultimate->Charge(), 0);
}

}  // namespace
