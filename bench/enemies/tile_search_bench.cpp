// Cost of one tile search of a far-tile mover over the largest authored room
// (the fighting room, with no other enemy), tuned so that no tile passes:
// every search walks the whole shuffled tile order and ends on the enemy's
// own spot (or, for the move-away dash, its fallback: the first tile past
// the distance thresholds). "whole_walk" is 1 when the last search ended there.
//   teleport  the blinker: each tile beyond the wall box round the hero
//             passes the distance test, and its sight ray, ending on the
//             box, fails;
//   moveaway  the skirmisher: the same sight test on the same tiles;
//   jetpack   the jetpacker: a minimum distance beyond the room rejects each.
// One iteration is one search; heap allocations per search are counted
// (allocs_per_search).

#include "fighting_room.h"
#include "../heap_allocations.h"

#include "combat/combatant.h"
#include "combat/line_of_sight.h"
#include "enemies/controllers/jetpack_move_controller.h"
#include "enemies/controllers/move_away_move_controller.h"
#include "enemies/controllers/teleport_move_controller.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "gameplay/gameplay_controller.h"
#include "levels/level.h"
#include "levels/navigation/navigation_grid.h"

#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

#include <functional>
#include <string>

namespace {

using namespace Quor::AI::Controllers;

// Tiles nearer the hero than this lie in or by the wall box round it.
constexpr float kBoxReach = 3.0f;

struct SearchRow {
    const char* name;
    const char* tag;
    // Tunes the mover so no tile passes; returns the search to time.
    std::function<glm::vec3()> (*prepare)(Quor::AI::EnemyController& enemy);
    // Whether a search that passed no tile ends on a fallback tile (else on
    // the enemy's own spot).
    bool endsOnFallback;
};

std::function<glm::vec3()> TeleportSearch(Quor::AI::EnemyController& enemy) {
    auto* mover = enemy.GetGameObject().GetComponent<TeleportMoveController>();
    if (!mover) return {};
    mover->Tuning().minimumDistance = kBoxReach;
    mover->Tuning().needLineOfSight = true;
    return [mover] { return mover->FindTeleportLocation(); };
}

std::function<glm::vec3()> MoveAwaySearch(Quor::AI::EnemyController& enemy) {
    auto* mover = enemy.GetGameObject().GetComponent<MoveAwayMoveController>();
    if (!mover) return {};
    mover->Tuning().minMoveDistance = kBoxReach;
    mover->Tuning().minDistanceFromPlayer = 0.0f;
    mover->Tuning().requireLineOfSightToTarget = true;
    return [mover] { return mover->FindNextPosition(); };
}

std::function<glm::vec3()> JetpackSearch(Quor::AI::EnemyController& enemy) {
    auto* mover = enemy.GetGameObject().GetComponent<JetpackMoveController>();
    if (!mover) return {};
    mover->Tuning().minimumDistance = 1e6f;
    return [mover] { return mover->FindMoveLocation(); };
}

const SearchRow kRows[] = {
    {"teleport", "blinker", TeleportSearch, false},
    {"moveaway", "skirmisher", MoveAwaySearch, true},
    {"jetpack", "jetpacker", JetpackSearch, false},
};

void TileSearch(benchmark::State& state, const SearchRow& row) {
    QuorBench::BenchedFightingRoom benched(state, 0, QuorBench::EnemyHealth::Invulnerable);
    if (!benched.Built()) return;
    QuorBench::FightingRoom& room = benched.room;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    // A wall box round the hero: every sight ray to it ends on the box.
    Engine::GameObject& box = Engine::GameObject::Create("Walled");
    box.SetLayer(10);
    box.SetTag("Wall");
    box.GetTransform().SetPosition(room.centre + glm::vec3(0.0f, 0.75f, 0.0f));
    box.AddComponent<Engine::BoxCollider>().SetSize({2.0f, 1.5f, 2.0f});
    Quor::AI::EnemyController* enemy =
        QuorBench::AddFightingRoomEnemy(room, row.tag, room.lowCorner + glm::vec3(1.0f, 0.0f, 1.0f));
    const std::function<glm::vec3()> search = enemy ? row.prepare(*enemy) : std::function<glm::vec3()>();
    if (!search) {
        state.SkipWithError((std::string("no ") + row.tag + " with its mover").c_str());
        return;
    }
    runtime.StepFrames(1, QuorBench::kFightingRoomStep);
    long long tiles = 0;
    if (const Quor::Levels::Level* level = room.gameplay->CurrentLevel())
        for ([[maybe_unused]] const glm::vec3 tile :
             Quor::AI::Pathfinding::NavigationGrid::GetShuffledGridLocationsInWorldSpace(*level))
            ++tiles;
    // The walk's end: the enemy's own spot, or a fallback tile without the
    // hero in sight (a tile in sight would have ended the walk early).
    const glm::vec3 own = enemy->GetTransform().Position();
    const glm::vec3 sightPoint(room.centre.x, 0.5f, room.centre.z);
    const int mask = enemy->GetCombatant() ? enemy->GetCombatant()->IgnoreLayerMask() : 0;
    auto walkedWhole = [&](glm::vec3 found) {
        if (!row.endsOnFallback) return glm::distance(found, own) < 1e-4f;
        return glm::distance(found, sightPoint) >= kBoxReach &&
               !Quor::Combat::LineOfSight::HasLineOfSight(found, sightPoint, glm::distance(found, sightPoint), mask,
                                                         "Player");
    };
    long long allocations = 0;
    glm::vec3 found = own;
    for (auto _ : state) {
        const long long before = BenchHeapAllocations();
        found = search();
        allocations += BenchHeapAllocations() - before;
        benchmark::DoNotOptimize(found);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["tiles"] = static_cast<double>(tiles);
    state.counters["allocs_per_search"] = static_cast<double>(allocations) / iterations;
    state.counters["whole_walk"] = walkedWhole(found) ? 1.0 : 0.0;
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const SearchRow& row : kRows)
        benchmark::RegisterBenchmark((std::string("BM_TileSearch/mover:") + row.name).c_str(),
                                     [&row](benchmark::State& state) { TileSearch(state, row); })
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
