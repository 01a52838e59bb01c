// The hero with the authored chainsaw ultimate in the testbed arena: enemies
// killed one by one fill its charge; activated, the hero is in chainsaw mode
// (no firing, no harm) for the ultimate's duration of physics time, and then
// the mode ends and the charge starts again from 0.

#include "hero_fixture.h"

#include "authored_loadout.h"

#include "core/gameplay_events.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "enemies/enemy_controller.h"
#include "engine/object/ref.h"
#include "combat/damage_source.h"
#include "combat/damage_type.h"
#include "combat/health.h"
#include "server/data/game_data.h"
#include "server/registries/gear_list_assets.h"
#include "server/registries/player_weapon_registry.h"
#include "server/registries/ultimate_registry.h"
#include "weapons/ultimate/chainsaw_ultimate.h"
#include "weapons/ultimate/ultimate.h"

#include <string>
#include <vector>

namespace HeroTesting {
namespace {

using Quor::Weapons::Ultimates::UltimateType;

class ChainsawArenaTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        chainsawLoadout = std::make_unique<QuorTest::AuthoredLoadout>();
        chainsawLoadout->AddAndEquip<Quor::GameApi::DataObjects::WeaponResourceModel>(4, 1, Quor::Equipment::GearSlotType::PrimaryWeapon);
        chainsawLoadout->AddAndEquip<Quor::GameApi::DataObjects::UltimateResourceModel>(50, 2, Quor::Equipment::GearSlotType::Ultimate);
        Quor::IPlayerLoadout::Install(chainsawLoadout.get());
        ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);
        for (int i = 0; i < 20 && !InCombat(); ++i) Frames(1, Engine::Time::FixedDeltaTime());
        ASSERT_TRUE(InCombat());
        hero = GameplayController::Instance()->Player();
        ASSERT_NE(hero, nullptr);
        events.push_back(Quor::GameplayEvents::ChainsawStarted.Subscribe([this] { log.push_back("chainsaw started"); }));
        events.push_back(Quor::GameplayEvents::ChainsawEnded.Subscribe([this] { log.push_back("chainsaw ended"); }));
        events.push_back(Quor::GameplayEvents::UltimateStarted.Subscribe([this](UltimateType type) {
            log.push_back(type == UltimateType::Chainsaw ? "chainsaw ultimate started" : "other ultimate started");
        }));
        events.push_back(Quor::GameplayEvents::UltimateEnded.Subscribe([this](UltimateType) { log.push_back("ultimate ended"); }));
    }
    void TearDown() override {
        events.clear();
        HeroFixture::TearDown();
        chainsawLoadout.reset();
    }
    static bool InCombat() {
        GameplayController* gameplay = GameplayController::Instance();
        return gameplay && gameplay->CurrentState() == GameplayState::InCombat;
    }

    // An authored dummy worth one point, spawned far from the hero and killed.
    void KillOneEnemy() {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate("enemies/dummy"));
        ASSERT_NE(copy, nullptr);
        copy->GetTransform().SetPosition({1.0f, 0.0f, 12.0f});
        auto* enemy = copy->GetComponent<Quor::AI::EnemyController>();
        enemy->SetPointValue(1);
        enemy->SetExperienceDropped(0);  // no level-up screen in the way
        Quor::GameplayEvents::EnemySpawn(enemy);
        Frames(1, Engine::Time::FixedDeltaTime());
        Engine::Ref<Quor::AI::EnemyController> alive = enemy;
        enemy->GetHealth()->ReduceHealthToZero(false);
        // A kill may open a finisher window instead; the window's lock given back, it dies.
        if (alive) alive->InstantKill(Quor::Combat::DamageModifier::None, Quor::Combat::DamageType::None,
                                      Quor::Combat::DamageSource::Player, 0);
        Frames(1, Engine::Time::FixedDeltaTime());
    }

    std::unique_ptr<QuorTest::AuthoredLoadout> chainsawLoadout;
    PlayerController* hero = nullptr;
    std::vector<std::string> log;
    std::vector<Engine::Subscription> events;
};

TEST_F(ChainsawArenaTest, TheCataloguesKillsFillTheChainsawWhichRunsItsDurationAndEnds) {
    auto* chainsaw = dynamic_cast<Quor::Weapons::Ultimates::ChainsawUltimate*>(hero->GetUltimate());
    ASSERT_NE(chainsaw, nullptr);
    const int target = chainsaw->MaxCharge();
    ASSERT_EQ(target, 12);  // the catalogue's point target: a chapter's kills reach it
    const float duration = chainsaw->Duration();
    ASSERT_GT(duration, 1.0f);
    std::vector<float> fractions;
    auto charged = chainsaw->UltimateChargeUpdate.Subscribe([&](float fraction) { fractions.push_back(fraction); });

    hero->EndChainsaw();  // not sawing: nothing to end
    EXPECT_TRUE(log.empty());

    for (int kill = 0; kill < target - 1; ++kill) KillOneEnemy();
    EXPECT_EQ(hero->UltimateCharge(), target - 1);
    EXPECT_FALSE(hero->ActivateUltimate());  // not yet full
    KillOneEnemy();
    ASSERT_EQ(fractions.size(), static_cast<std::size_t>(target));
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
    EXPECT_TRUE(log.empty());

    ASSERT_TRUE(hero->ActivateUltimate());
    EXPECT_EQ(log, (std::vector<std::string>{"chainsaw ultimate started", "chainsaw started"}));
    EXPECT_TRUE(hero->IsChainsaw());
    EXPECT_TRUE(hero->IsInvulnerable());
    EXPECT_FALSE(hero->ShouldAttack());
    KillOneEnemy();  // a kill while sawing adds nothing
    EXPECT_EQ(hero->UltimateCharge(), target);

    RunFor(duration - 0.1);
    EXPECT_TRUE(hero->IsChainsaw());
    RunFor(0.2);
    EXPECT_FALSE(hero->IsChainsaw());
    EXPECT_FALSE(hero->IsInvulnerable());
    EXPECT_FALSE(hero->UltimateActive());
    EXPECT_EQ(hero->UltimateCharge(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"chainsaw ultimate started", "chainsaw started", "ultimate ended",
                                             "chainsaw ended"}));
    EXPECT_EQ(fractions.size(), static_cast<std::size_t>(target));  // the reset raised no update

    KillOneEnemy();  // charging again from 0
    EXPECT_EQ(hero->UltimateCharge(), 1);
    EXPECT_FALSE(hero->ActivateUltimate());
}

}  // namespace
}  // namespace HeroTesting
