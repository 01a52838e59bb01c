#pragma once
// Fixture of the combat tests: the engine on a manual clock, the content root
// at content/ (for the string tables), a log capture, and helpers that build
// damageable objects and fighters in code.

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/prop_health_provider.h"
#include "engine/content/content_root.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/random/random.h"

#include <memory>
#include <string>
#include <vector>

namespace CombatTesting {

using namespace Quor::Combat;

// Records the order of a Health's events as short names.
struct EventLog {
    std::vector<std::string> names;
    std::vector<Engine::Subscription> subscriptions;

    void Follow(Health& health) {
        subscriptions.push_back(health.HealthReduced.Subscribe([this](const CombatDamageResult& r, Engine::Transform&) {
            names.push_back("HealthReduced(" + std::to_string(r.GetTotalDamage()) + ")");
        }));
        subscriptions.push_back(health.DamageIgnored.Subscribe(
            [this](const CombatDamageResult&, Engine::Transform&, InvulnerabilitySources sources) {
                names.push_back("DamageIgnored(" + std::to_string(static_cast<int>(sources)) + ")");
            }));
        subscriptions.push_back(health.HealthDepleted.Subscribe([this](Health&) { names.push_back("HealthDepleted"); }));
        subscriptions.push_back(health.SpecialHealthChange.Subscribe(
            [this](const std::string& text, Engine::Transform&) { names.push_back("Special(" + text + ")"); }));
        subscriptions.push_back(health.ArmorDecreased.Subscribe(
            [this](int amount, Engine::Transform&) { names.push_back("ArmorDecreased(" + std::to_string(amount) + ")"); }));
        subscriptions.push_back(health.ArmorDepleted.Subscribe([this] { names.push_back("ArmorDepleted"); }));
        subscriptions.push_back(health.Dying.Subscribe([this](Health&) { names.push_back("Dying"); }));
        subscriptions.push_back(health.HealthIncreased.Subscribe([this](const HealthIncreasedEventArgs& args) {
            names.push_back("HealthIncreased(" + std::to_string(args.healthIncrease) + ")");
        }));
    }
};

class CombatFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        sink = std::make_unique<Engine::Log::CaptureSink>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        sink.reset();
    }

    // An object with a Health fed by a prop provider, set up (one frame run).
    Health& MakeTarget(HealthData data, const std::string& name = "Target") {
        auto& object = Engine::GameObject::Create(name);
        object.SetActive(false);
        object.AddComponent<PropHealthProvider>().SetHealthData(std::move(data));
        auto& health = object.AddComponent<Health>();
        object.SetActive(true);
        Frames(1);
        return health;
    }

    // A fighter: Health, prop provider and Combatant on one object. Not set up
    // until a frame runs.
    Combatant& MakeFighter(HealthData data, float meleeDodge = 0.0f, float projectileDodge = 0.0f,
                           float critChance = 0.0f, float critDamage = 0.0f, const std::string& name = "Fighter") {
        auto& object = Engine::GameObject::Create(name);
        object.SetActive(false);
        object.AddComponent<PropHealthProvider>().SetHealthData(std::move(data));
        object.AddComponent<Health>();
        auto& fighter = object.AddComponent<Combatant>();
        fighter.SetCombatLayers(nullptr, CombatLayerType::Enemy);
        fighter.SetBaseValues(critChance, critDamage, projectileDodge, meleeDodge, 1.0f);
        object.SetActive(true);
        return fighter;
    }

    bool Logged(Engine::Log::Level level, std::string_view text) const { return sink->Contains(level, text); }

    std::unique_ptr<Engine::Log::CaptureSink> sink;
};

inline HealthData Data(int maxHealth, int maxArmor = 0, int initialArmor = 0, float absorbed = 1.0f) {
    HealthData data;
    data.maxHealth = maxHealth;
    data.maxArmor = maxArmor;
    data.initialArmor = initialArmor;
    data.damagePercentAbsorbed = absorbed;
    return data;
}

}  // namespace CombatTesting
