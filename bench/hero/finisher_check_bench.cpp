// Cost of the finisher's per-frame work with many enemies about: one physics
// step's finisher check of a moving hero (the whole list walked, none within
// reach, so nothing starts) plus the after-frame follow of one marker per
// staggered enemy. One iteration is one check and one follow of each marker.

#include "core/gameplay_events.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/input/scripted_input.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/fenwo_kill_marker.h"
#include "hero/player/player_controller.h"

#include "testbed_arena.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<Quor::FenwoKillMarker*> MarkersOf(Quor::PlayerController& hero) {
    std::vector<Quor::FenwoKillMarker*> found;
    if (Engine::Transform* container = hero.GetTransform().Find("FenwoKillMarkers"))
        for (std::size_t i = 0; i < container->ChildCount(); ++i)
            if (auto* marker = container->GetChild(i)->GetGameObject().GetComponent<Quor::FenwoKillMarker>())
                found.push_back(marker);
    return found;
}

void BM_FinisherCheck(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Log::CaptureSink quiet;
    Quor::PlayerController* hero = QuorBench::HeroInEmptyTestbed(state, clock);
    if (!hero) return;
    Quor::GameplayController* gameplay = Quor::GameplayController::Instance();
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const double step = Engine::Time::FixedDeltaTime();
    // A finger held and pulled: the hero moves, so the check walks the list.
    Engine::Input::ScriptedInput::FingerDown(1, {400, 300});
    runtime.StepFrames(1, step);
    Engine::Input::ScriptedInput::FingerMove(1, {500, 300});
    runtime.StepFrames(2, step);
    // The enemies in the north of the room, all out of reach of the hero.
    const glm::vec3 heroAt = hero->GetTransform().Position();
    Engine::TemplateRef dummy = Engine::Content::LoadTemplate("enemies/dummy");
    const int count = static_cast<int>(state.range(0));
    const int staggered = static_cast<int>(state.range(1));
    std::vector<Quor::AI::EnemyController*> enemies;
    for (int i = 0; i < count; ++i) {
        glm::vec3 position{1.0f + static_cast<float>(i % 12), 0.0f, heroAt.z + 6.0f + static_cast<float>((i / 12) % 5)};
        Engine::GameObject& copy = Engine::Instantiate(*dummy, position, glm::quat(1, 0, 0, 0));
        auto* enemy = copy.GetComponent<Quor::AI::EnemyController>();
        Quor::GameplayEvents::EnemySpawn(enemy);
        enemies.push_back(enemy);
    }
    // The staggered ones spread over the list, each with its marker.
    for (int i = 0; i < staggered; ++i) enemies[static_cast<std::size_t>(i * count / staggered)]->InstantStagger();
    std::vector<Quor::FenwoKillMarker*> markers = MarkersOf(*hero);
    hero->UpdateFenwoKillCheck();
    if (!hero->IsMoving() || hero->IsFenwoKill() || gameplay->CombatEnemyCount() != static_cast<std::size_t>(count) ||
        markers.size() != static_cast<std::size_t>(staggered)) {
        state.SkipWithError("not a moving hero among the enemies with one marker per staggered one");
        return;
    }
    for (auto _ : state) {
        hero->UpdateFenwoKillCheck();
        for (Quor::FenwoKillMarker* marker : markers) marker->Follow();
    }
    if (hero->IsFenwoKill()) state.SkipWithError("a finisher started during the measurement");
    state.SetItemsProcessed(state.iterations());
    runtime.Reset();
}
BENCHMARK(BM_FinisherCheck)->ArgNames({"enemies", "staggered"})->Args({200, 50})->Unit(benchmark::kMicrosecond);

}  // namespace
