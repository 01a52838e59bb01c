// The once-a-frame gain update of the sounding sources while a real device
// is in use: every source's volume times its group's gain through the mixer
// (parameters, snapshot levels, the group chain), sent to the device. Run on
// a device that only counts, so the figure is the engine's own share.

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/fake_audio_device.h"
#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_AudioGainUpdate(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime::Get().UseClock(clock);
    Engine::Runtime::Get().Reset();
    auto owned = std::make_unique<AudioTesting::FakeAudioDevice>();
    AudioTesting::FakeAudioDevice* device = owned.get();
    Engine::AudioOutput::Use(std::move(owned));
    auto mixer = std::make_shared<Engine::AudioMixer>(Engine::AudioMixer::BuiltIn());
    mixer->SetFloat("SfxVolume", -4.0f);
    mixer->TransitionTo("Default", 1.0f);  // mid-transition: the dearest case
    auto pcm = std::make_shared<Engine::PcmBuffer>();
    pcm->samples.assign(1000, 0);
    auto clip = std::make_shared<Engine::AudioClip>("c", pcm);
    const int sources = static_cast<int>(state.range(0));
    for (int i = 0; i < sources; ++i) {
        Engine::AudioSource& source = Engine::GameObject::Create("Source").AddComponent<Engine::AudioSource>();
        source.SetClip(clip);
        source.SetMixer(mixer);
        source.SetOutputGroup(i % 4 ? Engine::AudioMixer::SoundGroup : Engine::AudioMixer::MusicGroup);
        source.Play();
    }
    for (auto _ : state) Engine::AudioSource::UpdateSoundingSources();
    benchmark::DoNotOptimize(device->gainUpdates);
    Engine::Runtime::Get().Reset();
    Engine::AudioOutput::Use(nullptr);
    Engine::Runtime::Get().UseSystemClock();
    state.SetItemsProcessed(state.iterations() * sources);
}
BENCHMARK(BM_AudioGainUpdate)->ArgName("sources")->Arg(10)->Arg(100);

}  // namespace
