// Cost of one physics step of 100 authored enemies fighting an invulnerable,
// unarmed hero in the largest authored room, baked with its floor slab and
// outer walls: half are chasers, a third shooters, the rest the other kinds.
// After 100 warm-up steps one iteration is one frame holding exactly one
// physics step (physics, projectiles and every enemy handler).
//
// The parts' shares come from the same room with one part switched off in
// the bench itself, never in game code: "parts" 0 runs everything, 1 stops
// replanning (the chasers keep their paths), 2 stops the machines (bodies
// and physics remain), 3 stops the machines and the bodies (physics alone).

#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "gameplay/i_player_access.h"
#include "core/gameplay_events.h"
#include "launch/core_content.h"
#include "enemies/body/overlap_avoidance.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/line_of_sight_move_controller.h"
#include "enemies/controllers/navigation_grid_move_controller.h"
#include "enemies/enemy_controller.h"
#include "levels/navigation/navigation_grid.h"
#include "enemies/state_machine/enemy_state_machine.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/nav/nav_area_modifier.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_surface.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/invulnerability_sources.h"
#include "hero/player/player_controller.h"
#include "combat/prop_health_provider.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "levels/room_boundaries.h"
#include "server/data/game_data.h"
#include "server/registries/enemy_registry.h"
#include "server/registries/entity_list_assets.h"
#include "gameplay/room_stand_in_mode.h"

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

std::string Catalogue() {
    std::ifstream file(std::string(QUOR_CONTENT_DIR) + "/../devserver/data/catalogue.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}


Quor::PlayerController& MakeHero(Quor::GameplayController& gameplay, glm::vec3 position) {
    auto& object = Engine::GameObject::Create("Hero");
    object.SetActive(false);
    object.SetTag("Player");
    object.SetLayer(11);
    object.GetTransform().SetPosition(position);
    Quor::Combat::HealthData data;
    data.maxHealth = 1000;
    data.damagePercentAbsorbed = 1.0f;
    object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
    auto& health = object.AddComponent<Quor::Combat::Health>();
    object.AddComponent<Quor::Combat::Combatant>().SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
    auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.45f);
    capsule.SetHeight(1.8f);
    auto& body = object.AddComponent<Engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& hero = object.AddComponent<Quor::PlayerController>();
    object.SetActive(true);
    health.SetInvulnerability(true, Quor::Combat::InvulnerabilitySources::Debug);
    gameplay.SetPlayer(hero, true);
    return hero;
}

// Which kind the i-th enemy is: 3 of 6 chasers, 2 of 6 shooters, and the
// sixth cycles through the others.
const char* KindOf(int i) {
    static const char* const others[] = {"charger", "pulser", "striker", "mortar"};
    switch (i % 6) {
        case 0: case 1: case 2: return "grunt";
        case 3: case 4: return "gunner";
        default: return others[(i / 6) % 4];
    }
}

void BM_EnemyStep(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.UseClock(clock);
    runtime.Reset();
    Engine::Log::CaptureSink quiet;
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    static const NoReviveAccess access;
    Quor::GameplayController::UsePlayerAccess(&access);
    const double step = 0.02;
    Engine::Time::SetFixedDeltaTime(step);

    auto& gameplay = Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
    auto& mode = Engine::GameObject::Create("Mode").AddComponent<QuorTesting::RoomStandInMode>();
    gameplay.UseGameMode(mode);
    gameplay.Init(Quor::ModeType::Testbed);
    gameplay.SetAbilityConfig(Engine::Content::LoadAsset<Quor::AbilityConfig>("combat/ability_config"));
    auto& grid = Engine::GameObject::Create("NavigationGrid").AddComponent<Quor::AI::Pathfinding::NavigationGrid>();
    Engine::GameObject& holder = Engine::GameObject::Create("Builder");
    holder.SetActive(false);
    auto& builder = holder.AddComponent<Quor::Levels::LevelBuilder>();
    builder.SetBuildOnAwake(false);
    holder.SetActive(true);
    builder.BuildLevel(Engine::Content::LoadAsset<Quor::Levels::LevelAsset>("levels/earth/room_boss"));
    runtime.StepFrames(1, step);
    Quor::Levels::Level* level = builder.BuiltLevel().get();
    if (!level) {
        state.SkipWithError("the room did not build");
        return;
    }
    Quor::Levels::GenerateRoomBoundaries(*level);
    mode.level = level;
    grid.Bake(*level);
    const Quor::Levels::GroundRect bounds = level->WorldBounds();
    const glm::vec3 centre(bounds.x + bounds.width * 0.5f, 0.0f, bounds.y + bounds.height * 0.5f);
    MakeHero(gameplay, centre);
    gameplay.ChangeState(Quor::GameplayState::Setup);
    gameplay.ChangeState(Quor::GameplayState::InCombat);

    auto data = Quor::GameApi::DataObjects::GameData::ConstructFromJson(Catalogue());
    auto list = Engine::Content::LoadAsset<Quor::Registries::EnemyListAsset>("lists/enemies");
    if (!data || !list) {
        state.SkipWithError("the catalogue or the enemy list did not load");
        return;
    }
    Quor::Registries::EnemyRegistry registry(*list, *data);
    std::map<std::string, std::shared_ptr<const Quor::Registries::Enemy>> byTag;
    for (const auto& enemy : registry.AllEnemies()) byTag[enemy->entity.tag] = enemy;
    // On the walkable tile centres in a shuffled order, away from the hero.
    // They are kept alive: the cost of 100 fighting enemies is measured, not
    // of a room that empties as the grenades' splash wears the crowd down.
    const auto* surface = grid.Surface("StandardEnemy");
    const Engine::Nav::NavMesh* mesh = surface ? surface->Mesh() : nullptr;
    if (!mesh) {
        state.SkipWithError("the room did not bake");
        return;
    }
    std::vector<Engine::Ref<Quor::AI::EnemyController>> enemies;
    for (const glm::vec3 tile : Quor::AI::Pathfinding::NavigationGrid::GetShuffledGridLocationsInWorldSpace(*level)) {
        if (enemies.size() == 100) break;
        if (glm::distance(tile, centre) < 3.0f || !mesh->SamplePosition({tile.x, 0.0f, tile.z}, 0.3f)) continue;
        const auto& enemy = *byTag.at(KindOf(static_cast<int>(enemies.size())));
        Engine::GameObject* copy = Engine::Instantiate(enemy.prefab, {tile.x, 0.0f, tile.z}, glm::quat(1, 0, 0, 0));
        auto* made = copy->GetComponent<Quor::AI::EnemyController>();
        made->Initialize(enemy);
        made->GetHealth()->SetInvulnerability(true, Quor::Combat::InvulnerabilitySources::Debug);
        Quor::GameplayEvents::EnemySpawn(made);
        enemies.emplace_back(made);
    }
    runtime.StepFrames(100, step);

    const int parts = static_cast<int>(state.range(0));
    for (const auto& enemy : enemies) {
        if (!enemy) continue;
        Engine::GameObject& object = enemy->GetGameObject();
        if (parts == 1) {
            if (auto* chase = object.GetComponent<Quor::AI::Controllers::NavigationGridMoveController>())
                chase->Tuning().updatePathFrequencySeconds = 1e9f;
            if (auto* sight = object.GetComponent<Quor::AI::Controllers::LineOfSightMoveController>())
                sight->Tuning().lineOfSightCheckTime = 1e9f;
        }
        if (parts >= 2)
            if (auto* machine = object.GetComponent<Quor::AI::States::EnemyStateMachine>()) machine->SetEnabled(false);
        if (parts >= 3) {
            if (auto* body = object.GetComponent<Quor::AI::RigidbodyMover>()) body->SetEnabled(false);
            if (auto* avoid = object.GetComponent<Quor::AI::OverlapAvoidance>()) avoid->SetEnabled(false);
        }
    }
    for (auto _ : state) runtime.StepFrames(1, step);
    state.counters["enemies"] = static_cast<double>(gameplay.CombatEnemyCount());
    state.counters["projectiles"] = static_cast<double>(gameplay.ActiveProjectiles().Size());
    int complaints = 0;
    for (const auto& line : quiet.Lines()) complaints += line.level >= Engine::Log::Level::Warning ? 1 : 0;
    state.counters["complaints"] = complaints;
    quiet.Clear();
    runtime.Reset();
    runtime.UseSystemClock();
    Engine::Content::ClearCache();
}
BENCHMARK(BM_EnemyStep)->ArgName("parts")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
