// The cost of a carrier's death full of loot: one object and one jump per
// record, and the room's found loot merged by currency.

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "modes/chapter/chapter_loot_event_listener.h"
#include "rooms/pickups/loot_dropper.h"
#include "server/data/resource_models.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_LootDrop(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime::Get().UseClock(clock);
    Engine::Runtime::Get().Reset();
    // Every record shows the placeholder cube here; its warning is not what is measured.
    const Engine::Log::Level level = Engine::Log::MinLevel();
    Engine::Log::SetMinLevel(Engine::Log::Level::Error);

    Engine::GameObject& body = Engine::GameObject::Create("Carrier");
    std::vector<std::shared_ptr<Quor::GameApi::DataObjects::ResourceModel>> loot;
    for (int i = 0; i < 100; ++i) loot.push_back(std::make_shared<Quor::GameApi::DataObjects::CurrencyResourceModel>(1, 6));
    for (int i = 0; i < 10; ++i) loot.push_back(std::make_shared<Quor::GameApi::DataObjects::WeaponResourceModel>(40 + i));

    for (auto _ : state) {
        // A fresh listener each time: its room's found loot starts empty.
        state.PauseTiming();
        Engine::GameObject& owner = Engine::GameObject::Create("ChapterMode");
        auto& listener = owner.AddComponent<Quor::ChapterLootEventListener>();
        state.ResumeTiming();
        Quor::Pickups::LootDropper::DroppingLoot.Raise(loot, body.GetTransform());
        benchmark::DoNotOptimize(listener.FoundLoot().size());
        state.PauseTiming();
        Engine::Destroy(owner);
        Engine::Runtime::Get().StepFrames(1, 1.0 / 60.0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(loot.size()));
    Engine::Log::SetMinLevel(level);
    Engine::Runtime::Get().Reset();
    Engine::Runtime::Get().UseSystemClock();
}
BENCHMARK(BM_LootDrop)->Unit(benchmark::kMicrosecond);

}  // namespace
