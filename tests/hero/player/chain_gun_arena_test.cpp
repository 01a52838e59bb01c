// The hero with the authored chain gun (catalogue weapon 8 joined with the
// authored weapon list) in the testbed arena: standing, it spins the gun up
// and fires at the dummy in sight; walking spins it down at once; standing
// again it fires until the gun overheats, and then holds its fire.

#include "hero_fixture.h"

#include "authored_loadout.h"

#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "ui_run/indicators/overheat_indicator.h"
#include "server/data/game_data.h"
#include "server/registries/gear_list_assets.h"
#include "server/registries/player_weapon_registry.h"
#include "weapons/kinds/chain_gun_weapon.h"

namespace HeroTesting {
namespace {

using Quor::Weapons::ChainGunWeapon;
using State = ChainGunWeapon::ChainGunState;

class ChainGunArenaTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        chainLoadout = std::make_unique<QuorTest::AuthoredLoadout>();
        chainLoadout->AddAndEquip<Quor::GameApi::DataObjects::WeaponResourceModel>(8, 1, Quor::Equipment::GearSlotType::PrimaryWeapon);  // the chain gun
        Quor::IPlayerLoadout::Install(chainLoadout.get());
        ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);
        for (int i = 0; i < 20 && !InCombat(); ++i) Frames(1, Engine::Time::FixedDeltaTime());
        ASSERT_TRUE(InCombat());
        hero = GameplayController::Instance()->Player();
        ASSERT_NE(hero, nullptr);
        gun = dynamic_cast<ChainGunWeapon*>(hero->PrimaryWeaponInstance());
        ASSERT_NE(gun, nullptr);
    }
    void TearDown() override {
        ArenaFixture::TearDown();
        chainLoadout.reset();
    }
    int Heat() const {
        return static_cast<int>(std::lround(gun->NormalizedOverheat() * static_cast<float>(gun->MaxTicks())));
    }

    std::unique_ptr<QuorTest::AuthoredLoadout> chainLoadout;
    ChainGunWeapon* gun = nullptr;
};

TEST_F(ChainGunArenaTest, TheHeroSpinsUpFiresUntilOverheatedAndStopsWhenItMoves) {
    // The heat bar, not the reload ring, shows for this gun.
    Engine::GameObject* indicator = hero->CurrentIndicator();
    ASSERT_NE(indicator, nullptr);
    auto* bar = indicator->GetComponent<Quor::OverheatIndicator>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->BoundWeapon(), gun);
    EXPECT_TRUE(indicator->ActiveSelf());

    RunFor(0.5);
    EXPECT_EQ(gun->ChainState(), State::SpinUp);
    EXPECT_GT(Heat(), 0);  // it fires during the spin-up
    EXPECT_NE(hero->Target(), nullptr);
    RunFor(0.6);
    EXPECT_EQ(gun->ChainState(), State::FullSpeed);
    EXPECT_FLOAT_EQ(gun->SpinUpPercent(), 1.0f);

    // Walking spins it down at once, and no shot leaves while the hero walks.
    Drag({100, 0});
    ASSERT_TRUE(hero->IsMoving());
    EXPECT_EQ(gun->ChainState(), State::Idle);
    const int heat = Heat();
    RunFor(0.3);
    EXPECT_EQ(gun->ChainState(), State::Idle);
    EXPECT_LE(Heat(), heat);

    // Standing again: a new spin-up, then shots until the heat is full.
    Lift();
    ASSERT_FALSE(hero->IsMoving());
    RunFor(0.1);
    EXPECT_EQ(gun->ChainState(), State::SpinUp);
    bool overheated = false;
    for (int i = 0; i < 1000 && !overheated; ++i) {
        Frames(1, Engine::Time::FixedDeltaTime());
        overheated = gun->ChainState() == State::Overheat;
    }
    ASSERT_TRUE(overheated);
    EXPECT_FLOAT_EQ(gun->NormalizedOverheat(), 1.0f);
    // Overheated, the standing hero holds its fire while the heat falls.
    RunFor(2.5);
    EXPECT_EQ(gun->ChainState(), State::Overheat);
    EXPECT_EQ(Heat(), gun->MaxTicks() - 2);
}

}  // namespace
}  // namespace HeroTesting
