#pragma once
// Fixture of the hero tests: the engine on a manual clock, the core content
// at content/, a small catalogue whose two weapons are the authored rifle and
// shotgun, and a loadout that hands the hero that inventory. ArenaTest loads
// the testbed scene and runs it into combat.

#include "core/local_config/local_config.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/input/scripted_input.h"
#include "engine/log/capture_sink.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "hero/player/player_controller.h"
#include "hero/player/player_loadout.h"
#include "launch/core_content.h"
#include "server/gear/authored_gear.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace HeroTesting {

using Quor::GameplayController;
using Quor::GameplayState;
using Quor::PlayerController;

// The player's holdings as the tests set them: weapons 4 (the authored rifle)
// and 5 (the authored shotgun) of the small catalogue.
class TestLoadout final : public Quor::IPlayerLoadout {
public:
    TestLoadout() : gameData(Catalogue()) {
        using namespace Quor::Registries;
        using Quor::Weapons::PlayerWeaponType;
        using Quor::Weapons::WeaponAsset;
        PlayerWeaponListAsset weaponList({
            Entry(4, WeaponAsset{"weapons/assault_rifle", PlayerWeaponType::AssaultRifle, "rifle", "", "AssaultRifle"}),
            Entry(5, WeaponAsset{"weapons/shotgun", PlayerWeaponType::Shotgun, "shotgun", "", "Shotgun"}),
        });
        services = std::make_unique<QuorTest::Services>(gameData);
        services->weapons = std::make_unique<PlayerWeaponRegistry>(weaponList, *gameData);
        inventory = services->MakeInventory();
    }

    // Adds and equips weapon 4 as primary and, when asked, 5 as secondary.
    void EquipWeapons(bool withSecondary) {
        using Quor::Equipment::GearSlotType;
        inventory->AddResource(QuorTest::Gear<Quor::GameApi::DataObjects::WeaponResourceModel>(4, 1, 1, 1));
        inventory->Equip(GearSlotType::PrimaryWeapon, std::int64_t{1});
        if (!withSecondary) return;
        inventory->AddResource(QuorTest::Gear<Quor::GameApi::DataObjects::WeaponResourceModel>(5, 2, 1, 1));
        inventory->Equip(GearSlotType::SecondaryWeapon, std::int64_t{2});
    }

    Quor::Inventory* CurrentInventory() override { return inventory.get(); }
    Quor::BrakkAttributes* HeroAttributes() override { return &services->attributes; }
    Quor::LocalConfig* Settings() override { return settings; }

    Quor::LocalConfig* settings = nullptr;

private:
    // The small catalogue with gun values for its rifle (4 shots a second,
    // range 14) and shotgun (2 a second, range 8).
    static std::shared_ptr<Quor::GameApi::DataObjects::GameData> Catalogue() {
        std::string json = QuorTest::SmallCatalogueJson();
        Replace(json, R"({"id":4,"tag":"rifle","slot":1,"token":10,)",
                R"({"id":4,"tag":"rifle","slot":1,"token":10,"range":14,"shot_rate":4,"speed":30,"num_projectiles":1,)");
        Replace(json, R"({"id":5,"tag":"shotgun","slot":7,"token":10)",
                R"({"id":5,"tag":"shotgun","slot":7,"token":10,"range":8,"shot_rate":2,"speed":25,"num_projectiles":3)");
        return Quor::GameApi::DataObjects::GameData::ConstructFromJson(json);
    }
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        auto at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }

    template <class Asset>
    static Quor::Registries::GearListEntry<Asset> Entry(int id, Asset asset) {
        return {id, std::make_shared<const Asset>(std::move(asset)), {}};
    }

    std::shared_ptr<Quor::GameApi::DataObjects::GameData> gameData;
    std::unique_ptr<QuorTest::Services> services;
    std::unique_ptr<Quor::Inventory> inventory;
};

class HeroFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        sink = std::make_unique<Engine::Log::CaptureSink>();
        loadout = std::make_unique<TestLoadout>();
        Quor::IPlayerLoadout::Install(loadout.get());
    }
    void TearDown() override {
        EngineFixture::TearDown();  // the reset forgets the test loadout
        loadout.reset();
        sink.reset();
    }

    // Runs physics-step-sized frames for the given game seconds.
    void RunFor(double seconds) {
        const double step = Engine::Time::FixedDeltaTime();
        Frames(static_cast<int>(seconds / step + 0.5), step);
    }
    bool Logged(Engine::Log::Level level, std::string_view text) const { return sink->Contains(level, text); }

    std::unique_ptr<Engine::Log::CaptureSink> sink;
    std::unique_ptr<TestLoadout> loadout;
};

// The testbed scene with the arena, run until combat.
class ArenaFixture : public HeroFixture {
protected:
    void EnterArena(bool withSecondary = false) {
        loadout->EquipWeapons(withSecondary);
        ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);
        for (int i = 0; i < 20 && !InCombat(); ++i) Frames(1, Engine::Time::FixedDeltaTime());
        ASSERT_TRUE(InCombat());
        hero = GameplayController::Instance()->Player();
        ASSERT_NE(hero, nullptr);
    }
    static bool InCombat() {
        GameplayController* gameplay = GameplayController::Instance();
        return gameplay && gameplay->CurrentState() == GameplayState::InCombat;
    }
    glm::vec3 Body() const { return hero->PhysicsBody()->Position(); }

    // The live enemies in the gameplay controller's order.
    static std::vector<Quor::AI::EnemyController*> Enemies() {
        std::vector<Quor::AI::EnemyController*> found;
        GameplayController* gameplay = GameplayController::Instance();
        for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i)
            if (auto* enemy = dynamic_cast<Quor::AI::EnemyController*>(gameplay->CombatEnemyAt(i)))
                found.push_back(enemy);
        return found;
    }

    // A finger put down and pulled by `pull` screen units on the next frame.
    void Drag(glm::vec2 pull) {
        Engine::Input::ScriptedInput::FingerDown(1, {400, 300});
        Frames(1, Engine::Time::FixedDeltaTime());
        Engine::Input::ScriptedInput::FingerMove(1, glm::vec2(400, 300) + pull);
        Frames(1, Engine::Time::FixedDeltaTime());
    }
    void Lift() {
        Engine::Input::ScriptedInput::FingerUp(1);
        Frames(1, Engine::Time::FixedDeltaTime());
    }

    PlayerController* hero = nullptr;
};

}  // namespace HeroTesting
