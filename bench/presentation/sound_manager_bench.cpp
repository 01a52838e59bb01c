// Costs of the sound service on the paths gameplay hits often: a limited
// effect played and stopped on a reused pooled source, and a category pause
// and resume over many playing effects.

#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "presentation/audio/sound_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Quor::Audio::SfxCategory;
using Quor::Audio::SoundManager;

// Measures SoundManager calls against a table of generated clips keyed k0, k1 and so on.
// FreshManager installs a manual clock, resets the runtime, fills the caller's table and loads it;
// only then are sounds played on a source object. Nothing here advances that clock, so the 60
// second clips do not run out through passing time. Each benchmark ends by resetting the runtime
// and returning it to the system clock.
std::string Key(int index) {
    std::string key = "k";
    key += std::to_string(index);
    return key;
}

// The clock and the table belong to the caller and are handed over by reference and pointer, so
// both must outlive the use of the returned manager. The reset comes before Instance() so that
// setup starts from a clean runtime.
SoundManager& FreshManager(Engine::ManualClock& clock, Quor::Audio::AudioKvpsConfig& table, int keys) {
    Engine::Runtime::Get().UseClock(clock);
    Engine::Runtime::Get().Reset();
    SoundManager& sm = SoundManager::Instance();
    for (int i = 0; i < keys; ++i) {
        auto clip = std::make_shared<Engine::AudioClip>("clip", 60.0f);
        table.clipKvps.push_back({Key(i), clip, false, 100, 0.0f});
    }
    sm.LoadAudioConfig(&table, false, false);
    return sm;
}

void BM_SfxPlayAndStop(benchmark::State& state) {
    Engine::ManualClock clock;
    Quor::Audio::AudioKvpsConfig table;
    SoundManager& sm = FreshManager(clock, table, 1);
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    // Each play is stopped in the same iteration, so sounds do not pile up and every pass starts
    // from the same state.
    for (auto _ : state) {
        sm.PlaySfx("k0", source, SfxCategory::Impact, 1.0f, 0.0f, false);
        sm.StopSfx("k0", source);
    }
    benchmark::DoNotOptimize(sm.GlobalConcurrentSfx());
    Engine::Runtime::Get().Reset();
    // The manual clock is a local of this function, so the runtime must let go of it before
    // returning.
    Engine::Runtime::Get().UseSystemClock();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SfxPlayAndStop);

void BM_SfxCategoryPauseResume(benchmark::State& state) {
    Engine::ManualClock clock;
    Quor::Audio::AudioKvpsConfig table;
    SoundManager& sm = FreshManager(clock, table, 20);
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    // Keys repeat after 20: with 100 requests each key is played five times, with 10 only k0 to k9
    // are used.
    for (int i = 0; i < state.range(0); ++i)
        sm.PlaySfx(Key(i % 20), source, SfxCategory::Enemy, 1.0f, 0.0f, true);
    // The sounds are all played as Enemy; the other seven categories add the cost of being asked
    // for without any sound from this loop.
    const std::vector<SfxCategory> categories = {SfxCategory::Generic, SfxCategory::Enemy, SfxCategory::Impact,
                                                 SfxCategory::Item,    SfxCategory::Level, SfxCategory::Player,
                                                 SfxCategory::EnemyAttack, SfxCategory::PlayerWeapon};
    for (auto _ : state) {
        sm.PauseSfxCategory(categories);
        sm.UnpauseSfxCategory(categories);
    }
    Engine::Runtime::Get().Reset();
    Engine::Runtime::Get().UseSystemClock();
    // One item is one requested sound paused and resumed once.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SfxCategoryPauseResume)->ArgName("playing")->Arg(10)->Arg(100);

}  // namespace
