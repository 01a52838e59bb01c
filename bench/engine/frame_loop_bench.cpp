// Cost of one frame of the loop with many live components.

#include "engine/object/component.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public Engine::Component {
public:
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
};

// One frame of 20 ms (one fixed step) with N components on N/10 objects.
void BM_FrameLoop(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.UseClock(clock);
    runtime.Reset();
    const int components = static_cast<int>(state.range(0));
    for (int i = 0; i < components / 10; ++i) {
        Engine::GameObject& object = Engine::GameObject::Create("Ticker");
        for (int j = 0; j < 10; ++j) object.AddComponent<Ticker>();
    }
    runtime.StepFrames(2, 0.02);  // Start everything before timing
    for (auto _ : state) runtime.StepFrames(1, 0.02);
    state.SetItemsProcessed(state.iterations() * components);
    runtime.Reset();
    runtime.UseSystemClock();
}
BENCHMARK(BM_FrameLoop)->ArgName("components")->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
