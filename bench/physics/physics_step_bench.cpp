// One 20 ms physics step of a room: a floor, four walls, N bouncing spheres
// and 2,000 sphere casts; the whole step, the simulation alone and the casts
// alone (also through Bullet's generic sweep, for comparison).

#include "engine/physics/physics_world.h"

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <memory>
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

struct Room {
    PhysicsWorld world;
    std::vector<Cast> casts;
};

void AddStaticBox(PhysicsWorld& world, glm::vec3 center, glm::vec3 size) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box;
    desc.size = size;
    world.AddCollider(desc, Pose{center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
}

glm::vec3 HorizontalDirection(std::mt19937& rng) {
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    float a = angle(rng);
    return glm::vec3(std::cos(a), 0.0f, std::sin(a));
}

std::unique_ptr<Room> BuildRoom(int bodies, int casts) {
    auto room = std::make_unique<Room>();
    PhysicsWorld& world = room->world;
    std::mt19937 rng(7);
    // Floor 20 × 1 × 30 with its top at y = 0; walls 1 thick, 2 high, just outside.
    AddStaticBox(world, glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(20.0f, 1.0f, 30.0f));
    AddStaticBox(world, glm::vec3(-10.5f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 32.0f));
    AddStaticBox(world, glm::vec3(10.5f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 32.0f));
    AddStaticBox(world, glm::vec3(0.0f, 1.0f, -15.5f), glm::vec3(22.0f, 2.0f, 1.0f));
    AddStaticBox(world, glm::vec3(0.0f, 1.0f, 15.5f), glm::vec3(22.0f, 2.0f, 1.0f));

    int columns = static_cast<int>(std::ceil(std::sqrt(bodies * 20.0 / 30.0)));
    int rows = (bodies + columns - 1) / columns;
    for (int i = 0; i < bodies; ++i) {
        float x = -9.5f + 19.0f * (static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns);
        float z = -14.5f + 29.0f * (static_cast<float>(i / columns) + 0.5f) / static_cast<float>(rows);
        BodyDesc body;
        body.mass = 1.0f;
        body.neverSleep = true;
        body.angularDrag = 0.0f;
        BodyId id = world.AddBody(body, Pose{glm::vec3(x, 0.55f, z), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
        ColliderDesc sphere;
        sphere.shape = ColliderShape::Sphere;
        sphere.radius = 0.5f;
        sphere.material = PhysicsMaterial{0.0f, 0.5f};
        ColliderId collider = world.AddCollider(sphere, Pose{glm::vec3(x, 0.55f, z), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
        world.AttachCollider(collider, id, Pose{});
        world.SetVelocity(id, HorizontalDirection(rng) * 3.0f);
    }

    std::uniform_real_distribution<float> x(-9.7f, 9.7f);
    std::uniform_real_distribution<float> y(0.3f, 1.7f);
    std::uniform_real_distribution<float> z(-14.7f, 14.7f);
    for (int i = 0; i < casts; ++i) room->casts.push_back(Cast{glm::vec3(x(rng), y(rng), z(rng)), HorizontalDirection(rng)});

    for (int i = 0; i < kWarmUpSteps; ++i) world.Step(kStep);
    return room;
}

int RunCasts(Room& room) {
    int hits = 0;
    RaycastHit hit;
    for (const Cast& cast : room.casts)
        hits += room.world.SphereCast(cast.origin, 0.25f, cast.direction, hit, 5.0f, kAllLayers) ? 1 : 0;
    return hits;
}

void BM_PhysicsStep(benchmark::State& state) {
    auto room = BuildRoom(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int hits = 0;
    for (auto _ : state) {
        room->world.Step(kStep);
        hits = RunCasts(*room);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}

void BM_PhysicsSimulation(benchmark::State& state) {
    auto room = BuildRoom(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) room->world.Step(kStep);
}

void BM_PhysicsCasts(benchmark::State& state) {
    auto room = BuildRoom(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    room->world.SetAnalyticCasts(state.range(2) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(RunCasts(*room));
}

BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"bodies", "casts"})
    ->Args({50, 2000})
    ->Args({200, 2000})
    ->Args({500, 2000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsSimulation)->ArgNames({"bodies"})->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
// analytic:1 is the closed-form path, analytic:0 Bullet's generic sweep.
BENCHMARK(BM_PhysicsCasts)
    ->ArgNames({"bodies", "casts", "analytic"})
    ->Args({50, 2000, 1})
    ->Args({200, 2000, 1})
    ->Args({500, 2000, 1})
    ->Args({200, 2000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
