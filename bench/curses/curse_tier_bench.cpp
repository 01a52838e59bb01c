// Cost of a curse gaining a tier over a room of live enemies: a damage curse
// at tier 1 over N enemies gains its next tier (every enemy's fighter, its
// buff icon under the enemy health canvas and its strike effect, both the
// game's authored templates). The counters add the frame in which N fresh
// enemies spawn and receive the curse, and the heap allocations per enemy
// of both.

#include "../heap_allocations.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_player_access.h"
#include "launch/core_content.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/prop_health_provider.h"
#include "ui/framework/ui_controller.h"
#include "ui_run/gameplay_ui.h"
#include "curses/curse_config.h"
#include "curses/curse_controller.h"
#include "curses/curse_data_retriever.h"
#include "gameplay/room_stand_in_mode.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

// A bare enemy: a fighter with health, announced at its first frame.
void MakeEnemy(int index, const char* name = "Enemy") {
    auto& object = Engine::GameObject::Create(name);
    object.SetActive(false);
    object.SetTag("Enemy");
    object.GetTransform().SetPosition({static_cast<float>(index % 10), 0.0f, static_cast<float>(index / 10)});
    Quor::Combat::HealthData data;
    data.maxHealth = 100;
    object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
    object.AddComponent<Quor::Combat::Health>();
    object.AddComponent<Quor::Combat::Combatant>();
    object.AddComponent<Quor::AI::EnemyController>();
    object.SetActive(true);
}

// Destroys what the last tier change showed (icons and strikes) outside the timing.
void DropShown(Engine::GameObject& canvas) {
    for (std::size_t i = 0; i < canvas.GetTransform().ChildCount(); ++i)
        Engine::Destroy(canvas.GetTransform().GetChild(i)->GetGameObject());
    while (Engine::GameObject* strike = Engine::GameObject::Find("CurseBuffStrike(Clone)"))
        Engine::DestroyImmediate(*strike);
}

void BM_CurseTierChange(benchmark::State& state) {
    using Quor::Combat::Curses::CurseType;
    const int enemies = static_cast<int>(state.range(0));
    Engine::ManualClock clock;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.UseClock(clock);
    runtime.Reset();
    Engine::Log::CaptureSink quiet;
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    static const NoReviveAccess access;
    Quor::GameplayController::UsePlayerAccess(&access);
    auto config = Engine::Content::LoadAsset<Quor::Combat::Curses::CurseConfig>("combat/curse_config");
    Quor::Combat::Curses::CurseDataRetriever curseData(config);
    Quor::Combat::Curses::CurseDataRetriever::Install(&curseData);

    Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"));
    auto& gameplay = Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
    auto& mode = Engine::GameObject::Create("Mode").AddComponent<QuorTesting::RoomStandInMode>();
    mode.type = Quor::ModeType::Chapters;
    gameplay.UseGameMode(mode);
    gameplay.Init(Quor::ModeType::Testbed);
    Engine::GameObject& canvas = Engine::GameObject::Create("EnemyHpCanvas");
    if (Quor::UI::GameplayUi* hud = Quor::UI::UiController::Instance()->GameplayUi()) hud->SetEnemyHpCanvas(&canvas);
    for (int i = 0; i < enemies; ++i) MakeEnemy(i);
    runtime.StepFrames(1, 1.0 / 60.0);
    Quor::Combat::Curses::CurseController& curses = *gameplay.CurseController();
    curses.AddCurse(CurseType::IncreaseEnemyDamage, "Bench", "bench");
    if (canvas.GetTransform().ChildCount() != static_cast<std::size_t>(enemies))
        state.SkipWithError("the tier change showed no icon per enemy");

    long long tierAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DropShown(canvas);
        runtime.StepFrames(1, 1.0 / 60.0);
        const long long before = BenchHeapAllocations();
        state.ResumeTiming();
        curses.AddCurse(CurseType::IncreaseEnemyDamage, "Bench", "bench");
        state.PauseTiming();
        tierAllocations += BenchHeapAllocations() - before;
        state.ResumeTiming();
    }
    // Then frames in which as many fresh enemies spawn and receive the curse
    // (each round's enemies go before the next).
    constexpr int kSpawnRounds = 8;
    long long spawnAllocations = 0;
    double spawnSeconds = 0.0;
    for (int round = 0; round < kSpawnRounds; ++round) {
        DropShown(canvas);
        runtime.StepFrames(1, 1.0 / 60.0);
        for (int i = 0; i < enemies; ++i) MakeEnemy(i, "SpawnedEnemy");
        const long long before = BenchHeapAllocations();
        const auto start = std::chrono::steady_clock::now();
        runtime.StepFrames(1, 1.0 / 60.0);
        spawnSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        spawnAllocations += BenchHeapAllocations() - before;
        while (Engine::GameObject* spawned = Engine::GameObject::Find("SpawnedEnemy")) Engine::DestroyImmediate(*spawned);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_enemy"] = static_cast<double>(tierAllocations) / iterations / enemies;
    state.counters["spawn_frame_ms"] = spawnSeconds * 1000.0 / kSpawnRounds;
    state.counters["spawn_allocs_per_enemy"] = static_cast<double>(spawnAllocations) / kSpawnRounds / enemies;
    Quor::Combat::Curses::CurseDataRetriever::Install(nullptr);
    runtime.Reset();
    runtime.UseSystemClock();
}

}  // namespace

BENCHMARK(BM_CurseTierChange)->ArgName("enemies")->Arg(100)->Unit(benchmark::kMicrosecond);
