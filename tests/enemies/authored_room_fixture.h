#pragma once
// The authored enemies in a baked authored room: every content type
// registered, the room with the floor slab and outer walls a mode adds and a
// wall across its southern half (a gap of three tiles at its east end), the
// flow taken through LevelConstruction so the NavigationGrid bakes, a hero
// standing still and unarmed, and enemies copied from their templates and
// initialised from the real catalogue as the spawners do. Steps are 1/64 s.

#include "nav_room_fixture.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/prop_health_provider.h"
#include "enemies/enemy_controller.h"
#include "enemies/state_machine/enemy_state_machine.h"
#include "engine/anim/animator.h"
#include "engine/content/instantiate.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_state.h"
#include "gameplay/i_player_access.h"
#include "hero/player/player_controller.h"
#include "launch/core_content.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "server/data/game_data.h"
#include "server/registries/enemy_registry.h"
#include "server/registries/entity_list_assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace ScenarioTesting {

inline constexpr double kStep = 1.0 / 64.0;
inline constexpr int kHeroHealth = 100000;
// The enemy ids of the catalogue.
inline constexpr int kGrunt = 1000, kGunner = 1001, kCharger = 1002, kMortar = 1003, kBrute = 1004;

class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

inline std::string AuthoredCatalogue() {
    std::ifstream file(std::string(QUOR_CONTENT_DIR) + "/../devserver/data/catalogue.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class AuthoredRoom : public NavTesting::NavRoomFixture {
public:
    // The scenario bodies are free functions of a table: they reach these.
    using NavRoomFixture::controller;
    using NavRoomFixture::sink;

    void SetUp() override {
        NavRoomFixture::SetUp();
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        static const NoReviveAccess access;
        Quor::GameplayController::UsePlayerAccess(&access);
        controller->SetAbilityConfig(Engine::Content::LoadAsset<Quor::AbilityConfig>("combat/ability_config"));
        Engine::Time::SetFixedDeltaTime(kStep);
        gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(AuthoredCatalogue());
        ASSERT_NE(gameData, nullptr);
        list = Engine::Content::LoadAsset<Quor::Registries::EnemyListAsset>("lists/enemies");
        ASSERT_NE(list, nullptr);
        registry = std::make_unique<Quor::Registries::EnemyRegistry>(*list, *gameData);
    }
    void TearDown() override {
        registry.reset();
        NavRoomFixture::TearDown();
    }

    // Builds the room with its cross wall, makes the hero at `heroAt` and
    // takes the flow into combat (the bake happens as LevelConstruction ends).
    void Enter(glm::vec3 heroAt, const std::string& room = "levels/earth/room_c") {
        Quor::Levels::Level& level = BuildRoom(room);
        Engine::GameObject& wall = Engine::GameObject::Create("CrossWall", &level.RootObject()->GetTransform());
        wall.SetLayer(kWallLayer);
        wall.SetTag("Wall");
        wall.GetTransform().SetPosition({3.5f, 0.75f, 10});
        wall.AddComponent<Engine::BoxCollider>().SetSize({6, 1.5f, 0.6f});
        wall.AddComponent<Engine::Nav::NavAreaModifier>().SetArea(1);
        MakeHero(heroAt);
        using State = Quor::GameplayState;
        controller->ChangeState(State::Setup);
        controller->ChangeState(State::LevelConstruction);
        controller->ChangeState(State::PreCombat);
        Step();
        PlaceHero(heroAt);  // the room's announcement moved it to the entry
        Step();
        controller->ChangeState(State::InCombat);
        sink.Clear();  // the bare hero's complaints (no gear, no skins) are not the enemies'
    }

    // A hero standing still, unarmed, with the collider, body and tag the
    // strikes and sight rays look for, and health enough for any scenario.
    void MakeHero(glm::vec3 position) {
        auto& object = Engine::GameObject::Create("Hero");
        object.SetActive(false);
        object.SetTag("Player");
        object.SetLayer(kPlayerLayer);
        object.GetTransform().SetPosition(position);
        Quor::Combat::HealthData data;
        data.maxHealth = kHeroHealth;
        data.damagePercentAbsorbed = 1.0f;
        object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
        heroHealth = &object.AddComponent<Quor::Combat::Health>();
        auto& fighter = object.AddComponent<Quor::Combat::Combatant>();
        fighter.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
        fighter.SetBaseValues(0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
        auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetRadius(0.45f);
        capsule.SetHeight(1.8f);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        auto& player = object.AddComponent<Quor::PlayerController>();
        object.SetActive(true);
        controller->SetPlayer(player, true);
        hero = &object;
    }
    void PlaceHero(glm::vec3 position) { hero->GetTransform().SetPosition(position); }
    int HeroLost() const { return kHeroHealth - heroHealth->CurrentHealth(); }

    // The catalogue's enemy, its record changed by `edit` when given.
    Quor::Registries::Enemy Definition(int id,
                                       const std::function<void(Quor::GameApi::DataObjects::Entities::EnemyEntity&)>&
                                           edit = {}) const {
        for (const auto& enemy : registry->AllEnemies())
            if (enemy->id == id) {
                Quor::Registries::Enemy copy = *enemy;
                if (edit) edit(copy.entity);
                return copy;
            }
        ADD_FAILURE() << "no enemy " << id;
        return {id, nullptr, Quor::GameApi::DataObjects::Entities::EnemyEntity(id, "missing")};
    }
    // Copies the template and initialises the copy before its first frame.
    Quor::AI::EnemyController& Spawn(const Quor::Registries::Enemy& enemy, glm::vec3 position) {
        Engine::GameObject* copy = Engine::Instantiate(enemy.prefab, position, glm::quat(1, 0, 0, 0));
        EXPECT_NE(copy, nullptr) << enemy.id;
        auto* made = copy->GetComponent<Quor::AI::EnemyController>();
        made->Initialize(enemy);
        return *made;
    }

    void Step(int count = 1) { Frames(count, kStep); }
    static Quor::AI::States::EnemyStateMachine& Machine(Quor::AI::EnemyController& enemy) {
        return *enemy.GetGameObject().GetComponent<Quor::AI::States::EnemyStateMachine>();
    }
    static Quor::AI::States::EnemyStateValue StateOf(Quor::AI::EnemyController& enemy) {
        return Machine(enemy).CurrentValue();
    }
    static Engine::Animator& AnimatorOf(Quor::AI::EnemyController& enemy) {
        return *enemy.GetVisualController()->GetVisualComponents()->GetAnimator();
    }
    // Whether the trigger was set since the last call (read and reset).
    static bool TakeTrigger(Quor::AI::EnemyController& enemy, std::string_view name) {
        Engine::Animator& animator = AnimatorOf(enemy);
        if (!animator.IsTriggerSet(name)) return false;
        animator.ResetTrigger(name);
        return true;
    }
    // Steps until `done` holds; the steps taken, or -1 after `limit`.
    int StepUntil(const std::function<bool()>& done, int limit, const std::function<void()>& each = {}) {
        for (int step = 1; step <= limit; ++step) {
            Step();
            if (each) each();
            if (done()) return step;
        }
        return -1;
    }

    static constexpr int kWallLayer = 10;
    static constexpr int kPlayerLayer = 11;

    std::shared_ptr<Quor::GameApi::DataObjects::GameData> gameData;
    std::shared_ptr<const Quor::Registries::EnemyListAsset> list;
    std::unique_ptr<Quor::Registries::EnemyRegistry> registry;
    Engine::GameObject* hero = nullptr;
    Quor::Combat::Health* heroHealth = nullptr;
};

}  // namespace ScenarioTesting
