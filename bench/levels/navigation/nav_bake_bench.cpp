// Cost of baking a room's navigation: both enemy agent types, from the
// room's colliders to query-ready surfaces, for the largest authored room
// with the floor slab and outer walls a mode adds. Building the room is not timed.

#include "gameplay/gameplay_controller.h"
#include "enemies/enemies_content.h"
#include "levels/navigation/navigation_grid.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/log/log.h"
#include "engine/nav/nav_area_modifier.h"
#include "engine/nav/nav_surface.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "launch/core_content.h"
#include "levels/levels_content.h"
#include "levels/room_boundaries.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {


void BM_NavBake(benchmark::State& state, const std::string& room) {
    Engine::ManualClock clock;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.UseClock(clock);
    runtime.Reset();
    auto& registry = Engine::Content::Registry::Get();
    // The rooms place spawn points naming enemies, which carry every area's components.
    Quor::RegisterCoreContent(registry);
    const Engine::Log::Level logLevel = Engine::Log::MinLevel();
    Engine::Log::SetMinLevel(Engine::Log::Level::Warning);
    auto asset = Engine::Content::LoadAsset<Quor::Levels::LevelAsset>(room);
    if (!asset) {
        state.SkipWithError("room did not load");
        return;
    }
    Engine::GameObject& holder = Engine::GameObject::Create("Builder");
    holder.SetActive(false);
    auto& builder = holder.AddComponent<Quor::Levels::LevelBuilder>();
    builder.SetBuildOnAwake(false);
    holder.SetActive(true);
    builder.BuildLevel(asset);
    runtime.StepFrames(1, 1.0 / 60.0);
    Quor::Levels::Level& level = *builder.BuiltLevel();
    Quor::Levels::GenerateRoomBoundaries(level);
    auto& grid = Engine::GameObject::Create("NavigationGrid").AddComponent<Quor::AI::Pathfinding::NavigationGrid>();
    int polygons = 0;
    for (auto _ : state) {
        grid.Bake(level);
        state.PauseTiming();
        polygons = 0;
        for (const std::string& key : Quor::AI::Pathfinding::NavigationGrid::NavMeshTypeKeys)
            if (auto* surface = grid.Surface(key); surface && surface->Mesh()) polygons += surface->Mesh()->PolygonCount();
        runtime.StepFrames(1, 1.0 / 60.0);  // the replaced surfaces go
        state.ResumeTiming();
    }
    state.counters["polygons"] = polygons;
    runtime.Reset();
    runtime.UseSystemClock();
    Engine::Content::ClearCache();
    Engine::Log::SetMinLevel(logLevel);
}

BENCHMARK_CAPTURE(BM_NavBake, room:earth_boss, std::string("levels/earth/room_boss"))->Unit(benchmark::kMillisecond);

}  // namespace
