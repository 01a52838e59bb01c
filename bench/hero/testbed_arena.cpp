/*
 * Steps scene 4 towards its fight, removes the enemies found there and hands over the gameplay
 * controller or its hero. HeroInEmptyTestbed builds on EnterEmptyTestbed and turns a null result
 * into a skipped benchmark. The runtime stays loaded on the caller's clock, and resetting it
 * afterwards is left to the benchmark.
 */
#include "testbed_arena.h"

#include "enemies/enemy_controller.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "hero/player/player_controller.h"
#include "launch/core_content.h"

#include <benchmark/benchmark.h>

namespace QuorBench {

Quor::GameplayController* EnterEmptyTestbed(Engine::ManualClock& clock) {
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.UseClock(clock);
    runtime.Reset();
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    const double step = Engine::Time::FixedDeltaTime();
    Engine::SceneManager::LoadScene(4);
    Quor::GameplayController* gameplay = nullptr;
    for (int i = 0; i < 30; ++i) {
        // Looked up again on each pass, as the controller may not exist until the scene has
        // stepped.
        gameplay = Quor::GameplayController::Instance();
        if (gameplay && gameplay->CurrentState() == Quor::GameplayState::InCombat) break;
        runtime.StepFrames(1, step);
    }
    if (!gameplay || !gameplay->Player()) return nullptr;
    for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i)
        if (auto* enemy = gameplay->CombatEnemyAt(i)) Engine::Destroy(enemy->EnemyObject());
    runtime.StepFrames(1, step);
    // Empties the list after the step, so the count starts from zero: benchmarks compare it with
    // exactly the number they spawn.
    gameplay->ClearEnemies();
    return gameplay;
}

Quor::PlayerController* HeroInEmptyTestbed(benchmark::State& state, Engine::ManualClock& clock) {
    Quor::GameplayController* gameplay = EnterEmptyTestbed(clock);
    Quor::PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    if (!hero) state.SkipWithError("the testbed did not reach combat");
    return hero;
}

}  // namespace QuorBench
