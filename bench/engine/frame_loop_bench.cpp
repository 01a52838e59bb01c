// Cost of one frame of the loop with many live components, beside a bare loop
// of the same virtual calls so the loop's own overhead can be read off.

#include "bare_tickers.h"
#include "engine/object/component.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class Ticker : public Engine::Component {
public:
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
};

static_assert(sizeof(Ticker) <= BenchSupport::kBareTickerSize, "the bare loop's objects stand for Tickers");

class UpdateOnly : public Engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class Idle : public Engine::Component {};

// Builds N components on N/10 objects; `every`-th one is a Hot, the rest Cold.
template <typename Hot, typename Cold>
void Populate(int components, int every) {
    for (int i = 0; i < components / 10; ++i) {
        Engine::GameObject& object = Engine::GameObject::Create("Ticker");
        for (int j = 0; j < 10; ++j) {
            if ((i * 10 + j) % every == 0)
                object.AddComponent<Hot>();
            else
                object.AddComponent<Cold>();
        }
    }
}

// One frame of 20 ms (one fixed step) after `populate` has built the world.
template <typename Populate>
void TimeFrames(benchmark::State& state, Populate populate) {
    Engine::ManualClock clock;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.UseClock(clock);
    runtime.Reset();
    populate();
    runtime.StepFrames(2, 0.02);  // Start everything before timing
    for (auto _ : state) runtime.StepFrames(1, 0.02);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    runtime.Reset();
    runtime.UseSystemClock();
}

// Every component overrides Update and FixedUpdate.
void BM_FrameLoop(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    TimeFrames(state, [&] { Populate<Ticker, Ticker>(components, 1); });
}
BENCHMARK(BM_FrameLoop)->ArgName("components")->Arg(10000)->Unit(benchmark::kMicrosecond);

// One component in ten overrides Update; the others override no frame hook.
void BM_FrameLoopSparse(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    TimeFrames(state, [&] { Populate<UpdateOnly, Idle>(components, 10); });
}
BENCHMARK(BM_FrameLoopSparse)->ArgName("components")->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor: two virtual calls per object on as many separately allocated
// objects of a component's size, with no checks and no lists. The objects are
// made in another file so that, as for the world's passes, the calls here
// cannot be resolved at compile time.
void BM_FrameLoopBareVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<BenchSupport::BareTicker>> owned =
        BenchSupport::MakeBareTickers(static_cast<int>(state.range(0)));
    std::vector<BenchSupport::BareTicker*> objects;
    for (const auto& object : owned) objects.push_back(object.get());
    for (auto _ : state) {
        for (BenchSupport::BareTicker* object : objects) {
            object->FixedUpdate();
            object->Update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameLoopBareVirtualCalls)->ArgName("components")->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
