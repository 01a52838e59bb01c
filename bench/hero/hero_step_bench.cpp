// Cost of one physics step of a moving hero in the testbed arena with N
// dummies, all behind a wall across the room: the hero scans every step
// while it moves, and no sight cast confirms, so the scan walks the whole
// list. One iteration is one frame holding exactly one physics step (the
// dummies' own steps included).

#include "gameplay/gameplay_controller.h"
#include "core/gameplay_events.h"
#include "launch/core_content.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/input/scripted_input.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "core/layer.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "enemies/enemy_controller.h"
#include "combat/combatant.h"
#include "hero/player/player_controller.h"

#include "testbed_arena.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_HeroStep(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Log::CaptureSink quiet;  // the unarmed hero's error stays out of the output
    Quor::PlayerController* hero = QuorBench::HeroInEmptyTestbed(state, clock);
    if (!hero) return;
    Quor::GameplayController* gameplay = Quor::GameplayController::Instance();
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const double step = Engine::Time::FixedDeltaTime();
    // N stand in the north of the room behind a wall across it (inside the
    // room, where the kill switch spares them), out of sight of the hero on
    // its southern walk.
    Engine::GameObject& screen = Engine::GameObject::Create("SightScreen");
    screen.SetLayer(static_cast<int>(Quor::Layer::Wall));
    screen.SetTag("Wall");
    screen.GetTransform().SetPosition({6.5f, 1.0f, 7.5f});
    screen.AddComponent<Engine::BoxCollider>().SetSize({14.0f, 2.0f, 0.5f});
    Engine::TemplateRef dummy = Engine::Content::LoadTemplate("enemies/dummy");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        glm::vec3 position{1.0f + static_cast<float>(i % 12), 0.0f, 9.0f + static_cast<float>((i / 12) % 5)};
        Engine::GameObject& copy = Engine::Instantiate(*dummy, position, glm::quat(1, 0, 0, 0));
        Quor::GameplayEvents::EnemySpawn(copy.GetComponent<Quor::AI::EnemyController>());
    }
    hero->GetCombatant()->IncreaseCombatAttribute(Quor::Combat::CombatantAttributes::WeaponRange,
                                                  Quor::Combat::CombatantAttributeModType::Flat, 14.0f);
    // A finger held and pulled to the right: the hero moves, and scans every step.
    Engine::Input::ScriptedInput::FingerDown(1, {400, 300});
    runtime.StepFrames(1, step);
    Engine::Input::ScriptedInput::FingerMove(1, {500, 300});
    runtime.StepFrames(2, step);
    if (!hero->IsMoving() || gameplay->CombatEnemyCount() != static_cast<std::size_t>(count)) {
        state.SkipWithError("the hero is not moving among the dummies");
        return;
    }
    for (auto _ : state) runtime.StepFrames(1, step);
    state.SetItemsProcessed(state.iterations());
    runtime.Reset();
}
BENCHMARK(BM_HeroStep)->ArgName("enemies")->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
