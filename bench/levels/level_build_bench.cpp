// Cost of building a room: BuildLevel plus the next frame's static mesh
// merge, for the largest authored room, a generated 11 x 22 room of 250
// combinable walls and 20 box-collider props, and the same room of 250
// connected walls (each joining its neighbours once the room is populated)
// and 20 randomly turned props. DestroyLevel is not timed.

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/log/log.h"
#include "enemies/enemy_controller.h"
#include "engine/object/game_object.h"
#include "engine/render/mesh.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "launch/core_content.h"
#include "levels/levels_content.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::shared_ptr<Quor::Levels::LevelAsset> GeneratedRoom(const std::string& wallPiece, const std::string& propPiece) {
    auto room = std::make_shared<Quor::Levels::LevelAsset>();
    auto wall = Engine::Content::LoadTemplate(wallPiece);
    auto crate = Engine::Content::LoadTemplate(propPiece);
    for (int i = 0; i < 250; ++i) room->pieces.push_back({wall, {i % 11, (i / 11) % 22}, nullptr});
    for (int i = 0; i < 20; ++i) room->pieces.push_back({crate, {1 + i % 9, 2 + i}, nullptr});
    return room;
}

void BM_LevelBuild(benchmark::State& state, const std::string& room) {
    Engine::ManualClock clock;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.UseClock(clock);
    runtime.Reset();
    // The rooms place spawn points naming enemies, which carry every area's components.
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    // The builder's info lines would measure the terminal.
    const Engine::Log::Level logLevel = Engine::Log::MinLevel();
    Engine::Log::SetMinLevel(Engine::Log::Level::Warning);
    auto asset = room == "generated"   ? GeneratedRoom("pieces/wall_1x1", "pieces/crate")
                 : room == "connected" ? GeneratedRoom("pieces/connected_wall", "pieces/barrel")
                                       : Engine::Content::LoadAsset<Quor::Levels::LevelAsset>(room);
    if (!asset) {
        state.SkipWithError("room did not load");
        return;
    }
    Engine::GameObject& holder = Engine::GameObject::Create("Builder");
    holder.SetActive(false);
    auto& builder = holder.AddComponent<Quor::Levels::LevelBuilder>();
    builder.SetBuildOnAwake(false);
    holder.SetActive(true);
    std::size_t vertices = 0, indices = 0;
    for (auto _ : state) {
        builder.BuildLevel(asset);
        runtime.StepFrames(1, 1.0 / 60.0);  // the merge
        state.PauseTiming();
        vertices = indices = 0;
        for (const auto& mesh : builder.CombinedMeshes()) {
            vertices += mesh->VertexCount();
            indices += mesh->IndexCount();
        }
        builder.DestroyLevel();
        runtime.StepFrames(1, 1.0 / 60.0);
        state.ResumeTiming();
    }
    state.counters["mergedVertices"] = static_cast<double>(vertices);
    state.counters["mergedIndices"] = static_cast<double>(indices);
    runtime.Reset();
    runtime.UseSystemClock();
    Engine::Content::ClearCache();
    Engine::Log::SetMinLevel(logLevel);
}

BENCHMARK_CAPTURE(BM_LevelBuild, room:earth_boss, std::string("levels/earth/room_boss"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelBuild, room:generated_11x22, std::string("generated"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelBuild, room:connected, std::string("connected"))->Unit(benchmark::kMillisecond);

}  // namespace
