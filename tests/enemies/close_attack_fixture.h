#pragma once
// Fixture of the close-combat attack tests: every content type registered,
// physics steps of 1/64 s (so the timers' sums are exact), a hero the flow
// knows (a 1 × 2 × 1 box on a kinematic body, tagged "Player"), and enemies
// copied from small authored templates and initialised as the spawners do:
// one "claw" weapon of damage 20 and range 3, a model with an animator, a
// kinematic body and the attack under test.

#include "gameplay/gameplay_controller.h"
#include "gameplay/i_player_access.h"
#include "launch/core_content.h"
#include "core/layer.h"
#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/test_content.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "enemies/enemy_controller.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "hero/player/player_controller.h"
#include "combat/prop_health_provider.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "server/data/entities.h"
#include "server/registries/entity_list_assets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace CloseAttackTesting {

inline constexpr double kStep = 1.0 / 64.0;
inline constexpr int kClawDamage = 20;
inline constexpr int kEnemyEntityId = 77;

class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

// The enemy template around one attack component (JSON text) and any extra
// children (JSON array entries, each with a leading comma).
inline std::string EnemyTemplate(const std::string& name, const std::string& attack,
                                 const std::string& children = "", const std::string& modelFields = "") {
    return R"({"name": ")" + name + R"(", "tag": "Enemy", "layer": 8, "components": [
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
        {"type": "Health"},
        {"type": "Combatant", "layerType": 2, "entityId": 77},
        {"type": "EnemyController", "weapons": [{"template": "weapons/claw"}]},
        {"type": "RigidbodyMover", "body": {"object": "."}},
        {"type": "VisualController", "defaultVisualComponents": {"object": "Model"}},
        )" + attack + R"(],
      "children": [
        {"name": "Model", "components": [{"type": "Animator"}, {"type": "VisualComponents", "animator": {"object": "Model"})" + modelFields + R"(}]}
        )" + children + "]}";
}

class CloseAttackFixture : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        sink = std::make_unique<Engine::Log::CaptureSink>();
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        static const NoReviveAccess access;
        Quor::GameplayController::UsePlayerAccess(&access);
        Engine::Time::SetFixedDeltaTime(kStep);
        gameplay = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        Write("weapons/claw.json", R"({"name": "Claw", "components": [{"type": "Weapon", "attackTag": "claw"}]})");
        // A strike that stays after its window, so tests can find it.
        Write("attacks/strike.json", R"({"name": "Strike", "components": [
            {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true},
            {"type": "ContactCombatCollider", "collisionDetectionEndTime": 0.1, "destroyAtEndTime": false}]})");
        Write("fx/burst.json", R"({"name": "Burst", "rotation": [0, 90, 0]})");
    }
    void TearDown() override {
        ScratchContentFixture::TearDown();
        Engine::Content::ClearCache();
        sink.reset();
    }

    // One physics step per frame.
    void Steps(int count) { Frames(count, kStep); }

    // The hero standing at `position` with `maxHealth`, known to the flow.
    Quor::Combat::Combatant& MakeHero(glm::vec3 position, int maxHealth = 1000) {
        auto& object = Engine::GameObject::Create("Hero");
        object.SetActive(false);
        object.SetTag("Player");
        object.SetLayer(static_cast<int>(Quor::Layer::Player));
        object.GetTransform().SetPosition(position);
        Quor::Combat::HealthData data;
        data.maxHealth = maxHealth;
        data.damagePercentAbsorbed = 1.0f;
        object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
        object.AddComponent<Quor::Combat::Health>();
        auto& fighter = object.AddComponent<Quor::Combat::Combatant>();
        fighter.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
        fighter.SetBaseValues(0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
        fighter.SetEntityId(42);
        object.AddComponent<Engine::BoxCollider>().SetSize({1, 2, 1});
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        auto& hero = object.AddComponent<Quor::PlayerController>();
        object.SetActive(true);
        gameplay->SetPlayer(hero, true);
        heroObject = &object;
        return fighter;
    }

    // Writes the template, copies it at `position` facing +z and initialises
    // it with one claw attack of the given rate (attacks per second); then
    // runs two steps so the weapon's attributes and the attack's weapon are in.
    Quor::AI::EnemyController& Spawn(const std::string& name, const std::string& attack, glm::vec3 position,
                                     float shotRate = 1.0f, const std::string& children = "",
                                     const std::string& modelFields = "") {
        Write("enemies/" + name + ".json", EnemyTemplate(name, attack, children, modelFields));
        return SpawnWritten(name, position, shotRate);
    }
    // Copies and initialises the template written as enemies/<name>, as above.
    Quor::AI::EnemyController& SpawnWritten(const std::string& name, glm::vec3 position, float shotRate = 1.0f) {
        Engine::TemplateRef prefab = Engine::Content::LoadTemplate("enemies/" + name);
        EXPECT_TRUE(prefab) << name;
        Engine::GameObject* copy = Engine::Instantiate(prefab, position, glm::quat(1, 0, 0, 0));
        auto* enemy = copy->GetComponent<Quor::AI::EnemyController>();
        Quor::GameApi::DataObjects::Entities::EnemyEntity record(1000, name);
        record.health.maxHealth = 1000;
        record.health.initialHealth = 1000;
        Quor::GameApi::DataObjects::Entities::EnemyAttack claw;
        claw.tag = "claw";
        claw.damage = kClawDamage;
        claw.range = 3.0f;
        claw.shotRate = shotRate;
        claw.numProjectiles = 1;
        if (tuneClaw) tuneClaw(claw);
        record.attacks.push_back(claw);
        enemy->Initialize(Quor::Registries::Enemy{record.id, prefab, record});
        Steps(2);
        return *enemy;
    }

    // The enemy's model animator.
    static Engine::Animator& AnimatorOf(const Quor::AI::EnemyController& enemy) {
        return *enemy.GetVisualController()->GetVisualComponents()->GetAnimator();
    }
    // Places the hero and lets the enemy measure its distance again.
    void MoveHero(glm::vec3 position, Quor::AI::EnemyController& enemy) {
        heroObject->GetTransform().SetPosition(position);
        enemy.UpdatePlayerDistance();
    }
    static int Lost(const Quor::Combat::Combatant& fighter, int maxHealth = 1000) {
        return maxHealth - fighter.GetHealth()->CurrentHealth();
    }

    // Changes the claw's record of the next spawns (range, speed, ...).
    std::function<void(Quor::GameApi::DataObjects::Entities::EnemyAttack&)> tuneClaw;
    std::unique_ptr<Engine::Log::CaptureSink> sink;
    Quor::GameplayController* gameplay = nullptr;
    Engine::GameObject* heroObject = nullptr;
};

}  // namespace CloseAttackTesting
