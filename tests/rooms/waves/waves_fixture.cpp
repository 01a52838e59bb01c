/*
 * Puts a wave controller and a radiation controller beside the spawning fixture's run, and records
 * each wave start and end as it is raised. SetUp creates both before a test builds its room.
 * MakeEnemy and MakeHero then supply the enemies that are counted and the hero that is hurt.
 */
#include "waves_fixture.h"

#include "combat/combatant.h"
#include "combat/health_data.h"
#include "combat/prop_health_provider.h"
#include "core/gameplay_events.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "hero/player/player_controller.h"

namespace WavesTesting {

void WavesFixture::SetUp() {
    SpawningFixture::SetUp();
    Write("fx/cloud.json", R"({"name": "cloud"})");
    UseEnemies({{1000, "enemies/imp"}});
    waves = &Engine::GameObject::Create("WaveController").AddComponent<Quor::LevelPieces::WaveController>();
    radiation = &Engine::GameObject::Create("RadiationController").AddComponent<Quor::LevelPieces::RadiationController>();
    startedHeard = Quor::LevelPieces::WaveController::WaveStarted.Subscribe([this](int wave) {
        started.push_back(wave);
        // Starts and ends share this list, so their order shows: a death that ends wave 1 gives
        // S1, E1, S2.
        order.push_back("S" + std::to_string(wave));
    });
    endedHeard = Quor::LevelPieces::WaveController::WaveEnded.Subscribe([this](int wave) {
        ended.push_back(wave);
        order.push_back("E" + std::to_string(wave));
    });
}

void WavesFixture::TearDown() {
    // The events are static and the callbacks capture this fixture, so they must be dropped before
    // it goes.
    startedHeard.Reset();
    endedHeard.Reset();
    waves = nullptr;
    radiation = nullptr;
    SpawningFixture::TearDown();
}

Quor::AI::EnemyController& WavesFixture::MakeEnemy() {
    auto& enemy = Engine::GameObject::Create("Enemy").AddComponent<Quor::AI::EnemyController>();
    // No spawn point made this enemy, so its spawn is announced by hand.
    Quor::GameplayEvents::EnemySpawn(&enemy);
    return enemy;
}

Engine::GameObject& WavesFixture::MakeHero(glm::vec3 position, bool withHealth, Quor::Combat::DamageType resisted) {
    using namespace Quor::Combat;
    auto& object = Engine::GameObject::Create("Hero");
    // Kept inactive until complete, so no component starts before the tag, position and health
    // data are set.
    object.SetActive(false);
    object.SetTag("Player");
    object.GetTransform().SetPosition(position);
    if (withHealth) {
        HealthData data;
        data.maxHealth = 100;
        if (resisted != DamageType::None) data.resistances.push_back({resisted, 0.6f});
        object.AddComponent<PropHealthProvider>().SetHealthData(data);
        object.AddComponent<Health>();
    }
    object.AddComponent<Combatant>().SetCombatLayers(nullptr, CombatLayerType::Player);
    object.AddComponent<Engine::BoxCollider>().SetSize({1, 2, 1});
    auto& hero = object.AddComponent<Quor::PlayerController>();
    object.SetActive(true);
    controller->SetPlayer(hero, true);
    // The health fills itself at the end of its first frame.
    Frames(1);
    return object;
}

}  // namespace WavesTesting
