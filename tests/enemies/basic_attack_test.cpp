// The plain attack and chase with a hero in the room. The attack prepares
// for its weapon's time per attack while facing the hero, then strikes in the
// next step; a hero 2 degrees or more off its facing holds it in preparation.
// The chase pushes the body at the hero only while it is beyond weapon range.

#include "gameplay/gameplay_controller.h"
#include "gameplay/i_player_access.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/basic_controllers.h"
#include "enemies/enemies_content.h"
#include "enemies/enemy_controller.h"
#include "engine/content/registry.h"
#include "enemies/controllers/basic_attack_controller.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "hero/player/player_controller.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_content.h"
#include "weapons/colliders/colliders_content.h"
#include "weapons/colliders/combat_collider.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

#include <memory>
#include <vector>

namespace {

using namespace Quor::AI::Controllers;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Phase = BasicAttackController::AttackPhase;

class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

class BasicAttack : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sink = std::make_unique<Engine::Log::CaptureSink>();
        gameplay = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        static const NoReviveAccess access;
        Quor::GameplayController::UsePlayerAccess(&access);
        auto& hero = Engine::GameObject::Create("Hero");
        hero.SetActive(false);
        hero.SetTag("Player");
        hero.GetTransform().SetPosition({0, 0, 5});
        hero.AddComponent<Quor::Combat::Health>();
        hero.AddComponent<Quor::Combat::Combatant>().SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
        auto& player = hero.AddComponent<Quor::PlayerController>();
        hero.SetActive(true);
        gameplay->SetPlayer(player, true);
        heroObject = &hero;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        sink.reset();
    }

    // An enemy at the origin, its weapon's attack speed 2 (0.5 s per attack).
    BasicAttackController& MakeAttacker() {
        auto& object = Engine::GameObject::Create("Enemy");
        object.SetActive(false);
        auto& fighter = object.AddComponent<Quor::Combat::Combatant>();
        fighter.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
        auto& attack = object.AddComponent<BasicAttackController>();
        attack.Tuning().turnSpeedInDegrees = 1.0f;
        object.SetActive(true);
        auto& gun = Engine::GameObject::Create("Gun");
        gun.GetTransform().SetParent(&object.GetTransform());
        auto& weapon = gun.AddComponent<Quor::Weapons::Weapon>();
        weapon.Initialize(fighter);
        weapon.IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 2.0f);
        Frames(2);
        return attack;
    }

    std::unique_ptr<Engine::Log::CaptureSink> sink;
    Quor::GameplayController* gameplay = nullptr;
    Engine::GameObject* heroObject = nullptr;
};

struct AttackCase {
    const char* name;
    glm::vec3 heroAfterCreation;
    int steps;
    Phase phase;
    bool finished;
};

TEST_F(BasicAttack, PreparesForTheTimePerAttackWhileFacingThenStrikes) {
    const std::vector<AttackCase> cases = {
        // 0.125 s steps: 0.5 s is passed at the fifth step (0.625), the strike comes in the sixth.
        {"ahead, four steps", {0, 0, 5}, 4, Phase::Preparing, false},
        {"ahead, five steps", {0, 0, 5}, 5, Phase::Attacking, false},
        {"ahead, six steps", {0, 0, 5}, 6, Phase::Attacking, true},
        // Moved 90 degrees off after the enemy turned to it at creation.
        {"off its facing", {5, 0, 0}, 40, Phase::Preparing, false},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        heroObject->GetTransform().SetPosition({0, 0, 5});
        BasicAttackController& attack = MakeAttacker();
        EXPECT_TRUE(attack.IsSetUp());
        EXPECT_NEAR(glm::dot(attack.GetTransform().Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
        heroObject->GetTransform().SetPosition(c.heroAfterCreation);
        Engine::Time::SetFixedDeltaTime(0.125);
        ASSERT_TRUE(attack.CanTransitionIn());
        attack.StateEnter();
        EXPECT_FALSE(attack.ShouldTransitionOut());
        for (int i = 0; i < c.steps; ++i) attack.StateUpdate();
        EXPECT_EQ(attack.Phase(), c.phase);
        EXPECT_EQ(attack.HasFinishedAttack(), c.finished);
        EXPECT_EQ(attack.ShouldTransitionOut(), c.finished);
        Engine::Destroy(attack.GetGameObject());
        Engine::Time::SetFixedDeltaTime(0.02);
        Frames(1);
    }
    EXPECT_FALSE(sink->Contains(Engine::Log::Level::Error, "Failed to find the PlayerController"));
}

// The strike's copy is set up under the enemy: initialised again there (its
// owner the enemy, its volume off until the window opens), dealing the
// current weapon's damage from the enemy's combat-effect layer, turned to the
// hero and pushed forward by the attack range.
TEST_F(BasicAttack, TheStrikeDealsTheCurrentWeaponsDamageFromTheEnemysEffectLayer) {
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    Engine::RegisterPhysicsContent(Engine::Content::Registry::Get());
    Quor::Combat::RegisterCollidersContent(Engine::Content::Registry::Get());
    BasicAttackController& attack = MakeAttacker();
    Engine::GameObject& enemy = attack.GetGameObject();
    auto* fighter = enemy.GetComponent<Quor::Combat::Combatant>();
    auto* weapon = enemy.GetComponentInChildren<Quor::Weapons::Weapon>();
    ASSERT_TRUE(fighter && weapon);
    weapon->IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 35.0f);
    fighter->IncreaseCombatAttribute(CombatantAttributes::WeaponRange, CombatantAttributeModType::Flat, 1.5f);
    fighter->SetCurrentWeapon(*weapon);
    attack.SetCombatColliderPrefab(Engine::Content::LoadTemplate("colliders/melee_strike"));
    Frames(2);
    ASSERT_EQ(weapon->Damage(), 35);
    ASSERT_GT(attack.AttackRange(), 1.0f);
    Engine::Time::SetFixedDeltaTime(0.125);
    attack.StateEnter();
    for (int i = 0; i < 6 && !attack.HasFinishedAttack(); ++i) attack.StateUpdate();
    ASSERT_TRUE(attack.HasFinishedAttack());
    Quor::Combat::CombatCollider* strike = nullptr;
    const Engine::Transform& below = enemy.GetTransform();
    for (std::size_t i = 0; i < below.ChildCount() && !strike; ++i)
        strike = below.GetChild(i)->GetGameObject().GetComponent<Quor::Combat::CombatCollider>();
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->EffectAmount(), 35);  // not the template's 20
    EXPECT_EQ(strike->Owner(), fighter);
    EXPECT_EQ(strike->GetGameObject().Layer(), fighter->CombatEffectLayer());
    ASSERT_NE(strike->DetectionCollider(), nullptr);
    EXPECT_FALSE(strike->DetectionCollider()->Enabled());  // waits for its window
    const glm::vec3 at = strike->GetTransform().Position();
    EXPECT_NEAR(at.z, attack.AttackRange(), 1e-4f);  // towards the hero at (0, 0, 5)
    EXPECT_NEAR(at.y, 0.1f, 1e-4f);
    Engine::Time::SetFixedDeltaTime(0.02);
}

TEST_F(BasicAttack, TheChasePushesTheBodyOnlyBeyondWeaponRange) {
    // The flow reads the enemies it is told about through the enemies' reader.
    Quor::AI::RegisterEnemiesContent(Engine::Content::Registry::Get());
    auto& object = Engine::GameObject::Create("Enemy");
    object.SetActive(false);
    auto& fighter = object.AddComponent<Quor::Combat::Combatant>();
    fighter.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
    auto& enemy = object.AddComponent<Quor::AI::EnemyController>();
    auto& body = object.AddComponent<Quor::AI::RigidbodyMover>();
    auto& move = object.AddComponent<BasicMoveController>();
    move.SetBodyMover(&body);
    object.SetActive(true);
    auto& gun = Engine::GameObject::Create("Gun");
    gun.GetTransform().SetParent(&object.GetTransform());
    auto& weapon = gun.AddComponent<Quor::Weapons::Weapon>();
    weapon.Initialize(fighter);
    weapon.IncreaseCombatAttribute(CombatantAttributes::WeaponRange, CombatantAttributeModType::Flat, 3.0f);
    fighter.SetCurrentWeapon(weapon);
    Frames(2);
    const float speed = fighter.GetCombatAttributeWithCurrentWeapon(CombatantAttributes::MovementSpeed);
    ASSERT_GT(speed, 0.0f);
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());

    move.StateEnter();
    struct Case {
        glm::vec3 hero;
        glm::vec3 force;
    };
    const std::vector<Case> cases = {
        {{0, 0, 5}, {0, 0, step * speed}},         // beyond range 3: at the hero
        {{4, 3, 0}, {0.8f * step * speed, 0, 0}},  // the 3D direction's ground part
        {{0, 0, 2}, {0, 0, 0}},                     // within range: no push
    };
    for (const Case& c : cases) {
        heroObject->GetTransform().SetPosition(c.hero);
        enemy.UpdatePlayerDistance();
        const glm::vec3 before = body.ForceSum();
        move.StateUpdate();
        const glm::vec3 added = body.ForceSum() - before;
        EXPECT_NEAR(added.x, c.force.x, 1e-5f);
        EXPECT_NEAR(added.y, c.force.y, 1e-5f);
        EXPECT_NEAR(added.z, c.force.z, 1e-5f);
    }
}

}  // namespace
