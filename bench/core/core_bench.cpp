// Costs of the core helpers that run many times per frame: raising a gameplay
// notification, leasing and returning a pooled copy, and rounding.

#include "../content_root_scope.h"
#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "core/quor_math.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// The row with 0 subscribers gives the bare cost of a raise, and the others show what handlers
// add. The handlers ignore their argument, so a null enemy will do.
void BM_GameplayEventRaise(benchmark::State& state) {
    int calls = 0;
    std::vector<Engine::Subscription> subscriptions;
    for (int i = 0; i < state.range(0); ++i)
        subscriptions.push_back(
            Quor::GameplayEvents::OnEnemyDeath.Subscribe([&calls](Quor::AI::EnemyController*) { ++calls; }));
    for (auto _ : state) Quor::GameplayEvents::EnemyDeath(nullptr);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameplayEventRaise)->ArgName("subscribers")->Arg(0)->Arg(1)->Arg(8)->Arg(64);

void BM_PoolLeaseReturn(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime::Get().UseClock(clock);
    Engine::Runtime::Get().Reset();
    std::filesystem::path root = std::filesystem::temp_directory_path() / "quor_bench_pool";
    std::filesystem::create_directories(root / "fx");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the template is loaded.
    std::ofstream(root / "fx" / "spark.json") << R"({ "name": "Spark" })";
    const ContentRootScope written(root);
    Engine::TemplateRef spark = Engine::Content::LoadTemplate("fx/spark");
    auto& pool = Quor::Utils::PoolManager::Instance();
    // A warm lane of the given size, all idle.
    std::vector<Engine::GameObject*> warm;
    // All copies are leased before the first goes back; returning each at once would let the pool
    // hand out the same one again and leave a lane of one.
    for (int i = 0; i < state.range(0); ++i) warm.push_back(&pool.LeasePooledObj(spark));
    for (Engine::GameObject* copy : warm) pool.ReturnLeasedObj(*copy);
    // Each iteration returns what it leased, so the lane keeps its size throughout the timing.
    for (auto _ : state) {
        Engine::GameObject& copy = pool.LeasePooledObj(spark, glm::vec3(1, 0, 1));
        pool.ReturnLeasedObj(copy);
    }
    state.SetItemsProcessed(state.iterations());
    spark.reset();
    Engine::Runtime::Get().Reset();
    Engine::Runtime::Get().UseSystemClock();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_PoolLeaseReturn)->ArgName("lane")->Arg(1)->Arg(100);

void BM_RoundToInt(benchmark::State& state) {
    float value = 0.5f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Quor::Utils::QuorMath::RoundToInt(value));
        // The quarter steps pass through halves as well as other fractions: 0.5, 0.75, 1.0, 1.25,
        // 1.5. Growth ends at 4,194,304, where adding 0.25 no longer changes a float, so the value
        // stays within the range of an int.
        value += 0.25f;
    }
}
BENCHMARK(BM_RoundToInt);

}  // namespace
