// The cost of building one frame's draw list of the largest room, headless:
// every renderer gathered, sorted and batched, trails and particles made into
// camera-facing geometry. Counters: draws, triangles, and the draws the
// shots take (spheres and trails).

#include "render_scene.h"

#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RenderSubmit(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime::Get().UseClock(clock);
    const BenchSupport::RenderScene scene = BenchSupport::BuildLargestRoom();
    Engine::DrawList list;
    for (auto _ : state) {
        Engine::RenderSystem::BuildFrame(list);
        benchmark::DoNotOptimize(list.draws.data());
    }
    const Engine::DrawStats stats = list.Stats();
    std::size_t shotDraws = 0;
    for (const Engine::MeshDraw& draw : list.draws)
        if (draw.material == scene.shotMaterial.get() || draw.material == scene.trailMaterial.get()) ++shotDraws;
    state.counters["draws"] = static_cast<double>(stats.draws);
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["shotDraws"] = static_cast<double>(shotDraws);
    state.counters["vertices"] = static_cast<double>(list.geometry.vertices.size());
    Engine::Runtime::Get().Reset();
    Engine::Runtime::Get().UseSystemClock();
}
BENCHMARK(BM_RenderSubmit)->Unit(benchmark::kMicrosecond);

}  // namespace
