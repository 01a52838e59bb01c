// Cost of one physics step of 100 authored enemies fighting an invulnerable,
// unarmed hero in the largest authored room, baked with its floor slab and
// outer walls: half are chasers, a third shooters, the rest the other kinds.
// After 100 warm-up steps one iteration is one frame holding exactly one
// physics step (physics, projectiles and every enemy handler).
//
// "kinds" rows fill the room with another set of kinds instead, every part
// running. Each row counts the heap allocations of a step (allocs_per_step).
//
// The parts' shares come from the same room with one part switched off in
// the bench itself, never in game code: "parts" 0 runs everything, 1 stops
// replanning (the chasers keep their paths), 2 stops the machines (bodies
// and physics remain), 3 stops the machines and the bodies (physics alone).

#include "fighting_room.h"
#include "../heap_allocations.h"

#include "enemies/body/overlap_avoidance.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/line_of_sight_move_controller.h"
#include "enemies/controllers/navigation_grid_move_controller.h"
#include "enemies/enemy_controller.h"
#include "enemies/state_machine/enemy_state_machine.h"
#include "engine/content/content.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "gameplay/gameplay_controller.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The frames of `room`'s enemies, `parts` of them running (see above).
void StepFightingRoom(benchmark::State& state, const QuorBench::EnemyKinds& kinds, int parts) {
    QuorBench::BenchedFightingRoom benched(state, 100, QuorBench::EnemyHealth::Invulnerable, kinds);
    if (!benched.Built()) return;
    const QuorBench::FightingRoom& room = benched.room;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    Quor::GameplayController& gameplay = *room.gameplay;
    const std::vector<Engine::Ref<Quor::AI::EnemyController>>& enemies = room.enemies;
    const double step = QuorBench::kFightingRoomStep;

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
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = BenchHeapAllocations();
        runtime.StepFrames(1, step);
        allocations += BenchHeapAllocations() - before;
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["enemies"] = static_cast<double>(gameplay.CombatEnemyCount());
    state.counters["projectiles"] = static_cast<double>(gameplay.ActiveProjectiles().Size());
    state.counters["complaints"] = benched.Complaints();
}

void BM_EnemyStep(benchmark::State& state) {
    StepFightingRoom(state, QuorBench::kLandedKinds, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_EnemyStep)->ArgName("parts")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// Every part running, the room filled with one set of kinds per row.
const QuorBench::EnemyKinds* const kKindRows[] = {&QuorBench::kMeleeKinds, &QuorBench::kRangedKinds};

[[maybe_unused]] const bool kKindBenchmarksRegistered = [] {
    for (const QuorBench::EnemyKinds* kinds : kKindRows)
        benchmark::RegisterBenchmark((std::string("BM_EnemyStep/kinds:") + kinds->name).c_str(),
                                     [kinds](benchmark::State& state) { StepFightingRoom(state, *kinds, 0); })
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
