#pragma once
// Enemies made as spawners make them: the engine on a manual clock, every
// content type registered, a gameplay controller whose mode reports a room
// and the run's scaling, an optional hero, and Spawn (copy the template, then
// Initialize with the enemy's definition).

#include "combat/combatant.h"
#include "combat/health.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_player_access.h"
#include "gameplay/test_game_mode.h"
#include "hero/player/player_controller.h"
#include "launch/core_content.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "server/data/entities.h"
#include "server/registries/entity_list_assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace EnemyTesting {

using Quor::AI::EnemyController;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Level = Engine::Log::Level;

// A mode with the room and the scaling a test chooses.
class ScaledMode : public QuorTesting::TestGameMode {
public:
    float totalScale = 0.5f;
    Quor::Levels::Level* level = nullptr;
    float TotalScale() const override { return totalScale; }
    Quor::Levels::Level* CurrentLevel() const override { return level; }
};

class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

// The plain enemy the life tests copy: a root, fighter, health, effects and
// sounds, and no body, machine or controllers (the authored kinds bring
// behaviour that moves them and keeps them in the room).
inline constexpr const char* kShellEnemy = "testing/enemy_shell";
inline constexpr const char* kShellEnemyJson = R"({"name": "shell", "tag": "Enemy", "layer": 8, "components": [
    {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.45, "height": 1.8},
    {"type": "Health"},
    {"type": "Combatant", "combatLayers": {"asset": "combat/combat_layers"}, "layerType": 2},
    {"type": "EnemyFx", "bloodFx": {"template": "enemies/fx/enemy_blood"}, "deathFx": {"template": "enemies/fx/enemy_death"}},
    {"type": "EnemySfx"},
    {"type": "VisualController", "defaultVisualComponents": {"object": "Model"}},
    {"type": "EnemyController", "targetIndicator": {"object": "TargetIndicator"},
     "fenwoKillIndicator": {"object": "FenwoKillIndicator"}, "weapons": [{"template": "enemies/weapons/claw"}]}],
  "children": [{"name": "Model", "components": [
                   {"type": "MeshFilter", "sharedMesh": {"asset": "meshes/box"}},
                   {"type": "MeshRenderer", "sharedMaterials": [{"asset": "materials/metal"}]},
                   {"type": "VisualComponents", "renderer": {"object": "Model"}}]},
               {"name": "TargetIndicator", "position": [0, 0.05, 0]},
               {"name": "FenwoKillIndicator", "position": [0, 2.2, 0]}]})";

// A content root that shows the real content and, beside it, the shell: a
// folder of links to the real entries, made afresh for each test.
class ContentWithShell {
public:
    ContentWithShell() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("quor-enemies-" + std::to_string(::getpid()) + "-" + (test ? test->name() : "shell"));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "testing");
        for (const auto& entry : std::filesystem::directory_iterator(QUOR_CONTENT_DIR))
            std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
        std::ofstream(root / "testing" / "enemy_shell.json") << kShellEnemyJson;
    }
    ~ContentWithShell() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);  // the links go, never what they point at
    }
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};

// A catalogue record: health, attack tags, point value.
inline Quor::GameApi::DataObjects::Entities::EnemyEntity Record(int maxHealth, int attacks = 0, int pointValue = 1,
                                                                int initialHealth = -2, int maxArmor = 0) {
    Quor::GameApi::DataObjects::Entities::EnemyEntity entity(1000, "test");
    entity.health.maxHealth = maxHealth;
    entity.health.initialHealth = initialHealth == -2 ? maxHealth : initialHealth;
    entity.health.maxArmor = maxArmor;
    entity.health.initialArmor = maxArmor;
    for (int i = 0; i < attacks; ++i) {
        Quor::GameApi::DataObjects::Entities::EnemyAttack attack;
        attack.tag = "attack" + std::to_string(i + 1);
        attack.damage = 5 + i;
        attack.range = 3.0f;
        attack.shotRate = 1.0f;
        attack.numProjectiles = 1;
        entity.attacks.push_back(attack);
    }
    entity.pointValue = pointValue;
    return entity;
}

class EnemyFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content = std::make_unique<ContentWithShell>();
        Engine::Content::SetRoot(content->Root());
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        static const NoReviveAccess access;
        Quor::GameplayController::UsePlayerAccess(&access);
        sink = std::make_unique<Engine::Log::CaptureSink>();
        controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        mode = &Engine::GameObject::Create("Mode").AddComponent<ScaledMode>();
        mode->autoAdvance = false;
        controller->UseGameMode(*mode);
        controller->Init(Quor::ModeType::Testbed);
        controller->SetAbilityConfig(Engine::Content::LoadAsset<Quor::AbilityConfig>("combat/ability_config"));
        // The default room: 11 × 22 tiles of 1 from the origin, so its floor
        // runs over x in [-0.5, 10.5] and z in [-0.5, 21.5].
        room = std::make_unique<Quor::Levels::Level>(std::make_shared<Quor::Levels::LevelAsset>());
        mode->level = room.get();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Content::ClearCache();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        content.reset();
        sink.reset();
    }

    // Copies the template, then initialises the copy with the definition,
    // before its first frame, as the spawners do.
    EnemyController& Spawn(const Quor::Registries::Enemy& enemy, glm::vec3 position = {5, 0, 5},
                           std::vector<Engine::TemplateRef> weapons = {}) {
        Engine::GameObject* copy = Engine::Instantiate(enemy.prefab, position, glm::quat(1, 0, 0, 0));
        EXPECT_NE(copy, nullptr);
        auto* controller = copy->GetComponent<EnemyController>();
        if (!weapons.empty()) controller->SetWeaponTemplates(std::move(weapons));
        controller->Initialize(enemy);
        return *controller;
    }
    EnemyController& Spawn(Quor::GameApi::DataObjects::Entities::EnemyEntity record, glm::vec3 position = {5, 0, 5},
                           const std::string& path = kShellEnemy, std::vector<Engine::TemplateRef> weapons = {}) {
        Quor::Registries::Enemy enemy{record.id, Engine::Content::LoadTemplate(path), record};
        return Spawn(enemy, position, std::move(weapons));
    }

    // A hero standing still with the given Stagger attribute.
    Quor::PlayerController& MakeHero(float stagger, glm::vec3 position = {5, 0, 0}) {
        auto& object = Engine::GameObject::Create("Hero");
        object.SetActive(false);
        object.SetTag("Player");
        object.GetTransform().SetPosition(position);
        object.AddComponent<Quor::Combat::Health>();
        auto& fighter = object.AddComponent<Quor::Combat::Combatant>();
        fighter.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
        fighter.IncreaseCombatAttribute(CombatantAttributes::MaxHealth, CombatantAttributeModType::Flat, 100);
        fighter.SetBaseValues(0.0f, 1.5f, 0.0f, 0.0f, stagger);
        auto& hero = object.AddComponent<Quor::PlayerController>();
        object.SetActive(true);
        controller->SetPlayer(hero, true);
        return hero;
    }

    bool Logged(Level level, std::string_view text) const { return sink->Contains(level, text); }

    std::unique_ptr<ContentWithShell> content;
    std::unique_ptr<Engine::Log::CaptureSink> sink;
    Quor::GameplayController* controller = nullptr;
    ScaledMode* mode = nullptr;
    std::unique_ptr<Quor::Levels::Level> room;
};

}  // namespace EnemyTesting
