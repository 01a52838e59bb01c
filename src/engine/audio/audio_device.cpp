#include "engine/audio/audio_device.h"

#include "engine/audio/audio_source.h"
#include "engine/runtime/runtime.h"

namespace Engine::AudioOutput {

namespace {

struct Output {
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    Runtime::SystemId update = 0;
};

Output& State() {
    static Output output;
    return output;
}

}  // namespace

AudioDevice& Device() { return *State().device; }

void Use(std::unique_ptr<AudioDevice> device) {
    Output& output = State();
    if (output.update != 0) {
        Runtime::Get().RemoveSystem(output.update);
        output.update = 0;
    }
    // The old device's voices end with it; the sources forget them first so
    // none is sent to the new device by its old id.
    AudioSource::ForgetAllVoices();
    output.device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    if (!output.device->Sounds()) return;
    // After the frame's components and routines, so fades and snapshot
    // moves made this frame are heard from this frame on.
    output.update = Runtime::Get().AddSystem(FramePhase::EndOfFrame, [] {
        AudioSource::UpdateSoundingSources();
        Device().Update();
    });
}

}  // namespace Engine::AudioOutput
