// The room of physics_step_bench.cpp built from game objects with collider
// and rigidbody components and stepped through Engine::Physics, so the cost
// of the component layer (transform sync, pose write-back, callbacks) shows
// next to the bare world's figures.

#include "bench_room.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/runtime.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace Engine;
using BenchRoom::Cast;
using BenchRoom::kStep;

void StaticBox(glm::vec3 center, glm::vec3 size) {
    GameObject& object = GameObject::Create("Wall");
    object.GetTransform().SetPosition(center);
    object.AddComponent<BoxCollider>().SetSize(size);
}

std::vector<Cast> BuildRoom(int bodies, int casts) {
    Runtime::Get().Reset();
    std::mt19937 rng(BenchRoom::kSeed);
    for (const BenchRoom::Box& box : BenchRoom::StaticBoxes()) StaticBox(box.center, box.size);
    for (int i = 0; i < bodies; ++i) {
        GameObject& ball = GameObject::Create("Ball");
        ball.GetTransform().SetPosition(BenchRoom::BallPosition(i, bodies));
        // Body first, as the bare room adds them, so both simulate alike.
        auto& body = ball.AddComponent<Rigidbody>();
        body.SetNeverSleep(true);
        body.SetAngularDrag(0.0f);
        auto& sphere = ball.AddComponent<SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetMaterial(PhysicsMaterial{0.0f, 0.5f});
        body.SetVelocity(BenchRoom::HorizontalDirection(rng) * 3.0f);
    }
    std::vector<Cast> result = BenchRoom::MakeCasts(rng, casts);
    for (int i = 0; i < BenchRoom::kWarmUpSteps; ++i) Physics::Step(kStep);
    return result;
}

int RunCasts(const std::vector<Cast>& casts) {
    int hits = 0;
    RaycastHit hit;
    for (const Cast& cast : casts)
        hits += Physics::SphereCast(cast.origin, 0.25f, cast.direction, hit, 5.0f, {kAllLayers}) ? 1 : 0;
    return hits;
}

void BM_PhysicsStepComponents(benchmark::State& state) {
    std::vector<Cast> casts = BuildRoom(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int hits = 0;
    for (auto _ : state) {
        Physics::Step(kStep);
        hits = RunCasts(casts);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    Runtime::Get().Reset();
}

void BM_PhysicsSimulationComponents(benchmark::State& state) {
    BuildRoom(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) Physics::Step(kStep);
    Runtime::Get().Reset();
}

// The casts right after a step, so each batch pays the one sync of the moved transforms.
void BM_PhysicsCastsComponents(benchmark::State& state) {
    std::vector<Cast> casts = BuildRoom(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        Physics::Step(kStep);
        state.ResumeTiming();
        benchmark::DoNotOptimize(RunCasts(casts));
    }
    Runtime::Get().Reset();
}

BENCHMARK(BM_PhysicsStepComponents)
    ->ArgNames({"bodies", "casts"})
    ->Args({50, 2000})
    ->Args({200, 2000})
    ->Args({500, 2000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsSimulationComponents)
    ->ArgNames({"bodies"})
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsCastsComponents)
    ->ArgNames({"bodies", "casts"})
    ->Args({50, 2000})
    ->Args({200, 2000})
    ->Args({500, 2000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
