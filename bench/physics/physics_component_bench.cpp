// The room of physics_step_bench.cpp built from game objects with collider
// and rigidbody components and stepped through Engine::Physics, so the cost
// of the component layer (transform sync, pose write-back, callbacks) shows
// next to the bare world's figures.

#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/runtime.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace Engine;

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 100;

struct Cast {
    glm::vec3 origin;
    glm::vec3 direction;
};

void StaticBox(glm::vec3 center, glm::vec3 size) {
    GameObject& object = GameObject::Create("Wall");
    object.GetTransform().SetPosition(center);
    object.AddComponent<BoxCollider>().SetSize(size);
}

glm::vec3 HorizontalDirection(std::mt19937& rng) {
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    float a = angle(rng);
    return glm::vec3(std::cos(a), 0.0f, std::sin(a));
}

// Same layout, seed and draw order as the bare world's room.
std::vector<Cast> BuildRoom(int bodies, int casts) {
    Runtime::Get().Reset();
    std::mt19937 rng(7);
    StaticBox(glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(20.0f, 1.0f, 30.0f));
    StaticBox(glm::vec3(-10.5f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 32.0f));
    StaticBox(glm::vec3(10.5f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 32.0f));
    StaticBox(glm::vec3(0.0f, 1.0f, -15.5f), glm::vec3(22.0f, 2.0f, 1.0f));
    StaticBox(glm::vec3(0.0f, 1.0f, 15.5f), glm::vec3(22.0f, 2.0f, 1.0f));

    int columns = static_cast<int>(std::ceil(std::sqrt(bodies * 20.0 / 30.0)));
    int rows = (bodies + columns - 1) / columns;
    for (int i = 0; i < bodies; ++i) {
        float x = -9.5f + 19.0f * (static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns);
        float z = -14.5f + 29.0f * (static_cast<float>(i / columns) + 0.5f) / static_cast<float>(rows);
        GameObject& ball = GameObject::Create("Ball");
        ball.GetTransform().SetPosition(glm::vec3(x, 0.55f, z));
        // Body first, as the bare room adds them, so both simulate alike.
        auto& body = ball.AddComponent<Rigidbody>();
        body.SetNeverSleep(true);
        body.SetAngularDrag(0.0f);
        auto& sphere = ball.AddComponent<SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetMaterial(PhysicsMaterial{0.0f, 0.5f});
        body.SetVelocity(HorizontalDirection(rng) * 3.0f);
    }

    std::vector<Cast> result;
    std::uniform_real_distribution<float> dx(-9.7f, 9.7f);
    std::uniform_real_distribution<float> dy(0.3f, 1.7f);
    std::uniform_real_distribution<float> dz(-14.7f, 14.7f);
    for (int i = 0; i < casts; ++i) result.push_back(Cast{glm::vec3(dx(rng), dy(rng), dz(rng)), HorizontalDirection(rng)});

    for (int i = 0; i < kWarmUpSteps; ++i) Physics::Step(kStep);
    return result;
}

int RunCasts(const std::vector<Cast>& casts) {
    int hits = 0;
    RaycastHit hit;
    for (const Cast& cast : casts)
        hits += Physics::SphereCast(cast.origin, 0.25f, cast.direction, hit, 5.0f, kAllLayers) ? 1 : 0;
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
