/*
 * Builds a small combat scene in code and fires pooled shots into it, so that a test can state
 * positions, speeds and masks as plain numbers. SetUp must run first: it registers the component
 * types and points the content root at the test data, on which the template loading depends, and
 * it creates the controller before any enemy is announced. Fighters and enemies are put together
 * on inactive objects and switched on when complete. Fire then leases a shot, poses it and
 * initializes it, and Steps moves everything on. TearDown releases the templates before the engine
 * goes.
 */
#pragma once
// Fixture of the projectile tests: the engine on a manual clock with 0.02 s
// physics steps (one per frame), a gameplay controller for the live set and
// the enemy list, the test templates, and helpers that build fighters,
// enemies and walls in code and fire shots by hand.

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/hero_content.h"
#include "combat/prop_health_provider.h"
#include "core/gameplay_events.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "core/pool_manager.h"
#include "enemies/enemies_content.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_content.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/projectiles/projectiles_content.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace ShotTesting {

using namespace Quor::Combat;
using Quor::Layer;

// Used both as the fixed step and as the frame length in Steps. The two must stay equal, or a
// frame would no longer run exactly one physics step.
inline constexpr float kStep = 0.02f;

class ShotFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sink = std::make_unique<Engine::Log::CaptureSink>();
        auto& registry = Engine::Content::Registry::Get();
        Engine::RegisterPhysicsContent(registry);
        Quor::RegisterHeroContent(registry);
        Quor::AI::RegisterEnemiesContent(registry);
        RegisterProjectilesContent(registry);
        Engine::Content::SetRoot(QUOR_WEAPONS_TEST_DATA);
        Engine::Time::SetFixedDeltaTime(kStep);
        controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
    }
    void TearDown() override {
        // The template references are let go while the engine is still up.
        templates.clear();
        EngineFixture::TearDown();
        // The content root isn't tied to the fixture's lifetime, so it is pointed back at the
        // game's content for whatever runs next.
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        // Goes last, so that messages logged during the teardown are still captured.
        sink.reset();
    }

    // One physics step per frame.
    void Steps(int count) { Frames(count, kStep); }

    // Loads a template on first use and keeps it for the rest of the test. The returned reference
    // stays valid when others are added, since a map doesn't move its entries. A failed load is
    // reported as a test failure and tried again on the next call.
    const Engine::TemplateRef& Template(const std::string& name) {
        auto& slot = templates[name];
        if (!slot) slot = Engine::Content::LoadTemplate("templates/" + name);
        EXPECT_TRUE(slot) << name;
        return slot;
    }

    // Builds a fighter with 1000 health and no collider, so shots can't hit it; it is there to own
    // them.
    Combatant& MakeFighter(const std::string& name, glm::vec3 position, CombatLayerType side, int entityId = 7) {
        auto& object = Engine::GameObject::Create(name);
        // Inactive until health data, side and base values are set, so that the components don't
        // wake half configured.
        object.SetActive(false);
        if (side == CombatLayerType::Player) object.SetTag("Player");
        object.GetTransform().SetPosition(position);
        object.AddComponent<PropHealthProvider>().SetHealthData(Data(1000));
        object.AddComponent<Health>();
        auto& fighter = object.AddComponent<Combatant>();
        fighter.SetCombatLayers(nullptr, side);
        fighter.SetBaseValues(0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
        fighter.SetEntityId(entityId);
        object.SetActive(true);
        return fighter;
    }

    // An enemy with a 1 × 2 × 1 box on the Enemy layer, tagged "Enemy", in the flow's list.
    Quor::AI::EnemyController& MakeEnemy(const std::string& name, glm::vec3 position, int maxHealth = 1000) {
        // The box is centred on the position, so an enemy at y 1 reaches from 0 to 2 and stands in
        // the way of a shot flying at y 0.5.
        auto& object = Engine::GameObject::Create(name);
        object.SetActive(false);
        object.SetTag("Enemy");
        object.SetLayer(static_cast<int>(Layer::Enemy));
        object.GetTransform().SetPosition(position);
        object.AddComponent<PropHealthProvider>().SetHealthData(Data(maxHealth));
        object.AddComponent<Health>();
        object.AddComponent<Combatant>().SetCombatLayers(nullptr, CombatLayerType::Enemy);
        object.AddComponent<Engine::BoxCollider>().SetSize({1, 2, 1});
        auto& enemy = object.AddComponent<Quor::AI::EnemyController>();
        object.SetActive(true);
        // Announced once the enemy is complete and active. This is what puts it on the
        // controller's list, so the controller from SetUp has to exist by then.
        Quor::GameplayEvents::EnemySpawn(&enemy);
        return enemy;
    }

    // Takes the centre and the full size, not half extents. The default layer is in ShotMask, so
    // shots stop at such a wall; a piece on the Destructible layer is not in the mask.
    Engine::GameObject& MakeWall(glm::vec3 center, glm::vec3 size, Layer layer = Layer::Wall,
                                 const std::string& tag = "Wall") {
        auto& object = Engine::GameObject::Create("Wall");
        object.SetTag(tag);
        object.SetLayer(static_cast<int>(layer));
        object.GetTransform().SetPosition(center);
        object.AddComponent<Engine::BoxCollider>().SetSize(size);
        return object;
    }

    // The layers a hero shot may touch in these tests.
    static int ShotMask() { return Quor::LayerUtil::GetMask({Layer::Enemy, Layer::Wall, Layer::OuterWall}); }

    // Leases a shot from the named template, places it and fires it for the fighter.
    Projectile& Fire(const std::string& templateName, Combatant& fighter, glm::vec3 at, glm::vec3 forward,
                     float speed, int mask = ShotMask()) {
        Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template(templateName));
        // A leased object may have flown before, so position and heading are both set anew for
        // each shot.
        object.GetTransform().SetPosition(at);
        // LookAt wants a point and not a direction, hence the sum. The forward vector must not be
        // zero.
        object.GetTransform().LookAt(at + forward);
        auto& shot = *object.GetComponent<Projectile>();
        WeaponShotValues values;
        values.speed = speed;
        values.sourceId = 99;
        shot.Initialize(Engine::Ref<Combatant>(fighter), values, mask, true);
        return shot;
    }

    static HealthData Data(int maxHealth) {
        HealthData data;
        data.maxHealth = maxHealth;
        // With this value a hit of 100 takes exactly 100 health, which is what the health checks
        // count on.
        data.damagePercentAbsorbed = 1.0f;
        return data;
    }
    // Needs an enemy that has a Health, as those from MakeEnemy do.
    static int HealthOf(const Quor::AI::EnemyController& enemy) { return enemy.GetHealth()->CurrentHealth(); }
    bool Logged(Engine::Log::Level level, std::string_view text) const { return sink->Contains(level, text); }

    std::unique_ptr<Engine::Log::CaptureSink> sink;
    Quor::GameplayController* controller = nullptr;
    std::map<std::string, Engine::TemplateRef> templates;
};

}  // namespace ShotTesting
