// One 20 ms physics step of a room: a floor, four walls, N bouncing spheres
// and 2,000 sphere casts; the whole step, the simulation alone and the casts
// alone (also through Bullet's generic sweep, for comparison).

#include "bench_room.h"
#include "engine/physics/physics_world.h"

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Engine;
using BenchRoom::Cast;
using BenchRoom::kStep;

// Fills a bare PhysicsWorld with the shared room's boxes and balls and keeps it together with the
// casts to run against it. BuildRoom does all the setup and warm-up before timing starts, so the
// loops hold only steps, only casts, or a step followed by its casts. The benchmarks differ in
// which of these they repeat, and each builds its own room, so no state passes from one to
// another.
struct Room {
    PhysicsWorld world;
    std::vector<Cast> casts;
};

void AddStaticBox(PhysicsWorld& world, glm::vec3 center, glm::vec3 size) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box;
    desc.size = size;
    // The quaternion is given w first, so this is no rotation. No body is attached to the
    // collider, which is what keeps the box fixed.
    world.AddCollider(desc, Pose{center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
}

std::unique_ptr<Room> BuildRoom(int bodies, int casts) {
    auto room = std::make_unique<Room>();
    PhysicsWorld& world = room->world;
    std::mt19937 rng(BenchRoom::kSeed);
    for (const BenchRoom::Box& box : BenchRoom::StaticBoxes()) AddStaticBox(world, box.center, box.size);
    for (int i = 0; i < bodies; ++i) {
        const Pose start{BenchRoom::BallPosition(i, bodies), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
        BodyDesc body;
        body.mass = 1.0f;
        // Balls that come to rest stay in the simulation, so the cost of a step does not fall as
        // the run goes on.
        body.neverSleep = true;
        body.angularDrag = 0.0f;
        BodyId id = world.AddBody(body, start);
        ColliderDesc sphere;
        sphere.shape = ColliderShape::Sphere;
        sphere.radius = 0.5f;
        sphere.material = PhysicsMaterial{0.0f, 0.5f};
        ColliderId collider = world.AddCollider(sphere, start);
        // Attaching needs both ids, so the body and the collider are added first, at the same
        // start pose.
        world.AttachCollider(collider, id, Pose{});
        // One draw per ball, all before the casts are drawn, so the balls start alike whatever the
        // number of casts, including none.
        world.SetVelocity(id, BenchRoom::HorizontalDirection(rng) * 3.0f);
    }
    room->casts = BenchRoom::MakeCasts(rng, casts);
    // 100 steps of 0.02 s let the room run for 2 s before anything is timed.
    for (int i = 0; i < BenchRoom::kWarmUpSteps; ++i) world.Step(kStep);
    return room;
}

// Counts the casts that hit something. The hit record is reused and overwritten; only the count
// leaves the function, which gives the caller a result to keep alive.
int RunCasts(Room& room) {
    int hits = 0;
    RaycastHit hit;
    for (const Cast& cast : room.casts)
        hits += room.world.SphereCast(cast.origin, 0.25f, cast.direction, hit, 5.0f, {kAllLayers}) ? 1 : 0;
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
    // The count from the last iteration, not a sum over the run.
    state.counters["hits"] = hits;
}

void BM_PhysicsSimulation(benchmark::State& state) {
    auto room = BuildRoom(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) room->world.Step(kStep);
}

// The world is not stepped inside the loop, so each iteration sweeps against the same ball
// positions and the two cast paths can be compared on equal terms.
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
