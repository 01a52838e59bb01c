/*
 * Keeps each source's play state apart from the device voice that may be sounding for it. Play
 * asks the device for a voice and lists the source; a once-a-frame pass then pushes gains and
 * drops entries whose voice is gone. A voice of 0 means there is nothing to tell the device, so
 * state changes work the same without sound.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/object/ref.h"

#include <vector>

namespace Engine {

namespace {
// The sources holding a device voice, for the once-a-frame gain update.
std::vector<Ref<AudioSource>>& SoundingSources() {
    static std::vector<Ref<AudioSource>> sources;
    return sources;
}
}  // namespace

AudioSource::~AudioSource() { ReleaseVoice(); }

float AudioSource::Gain() const { return mixer ? volume * mixer->GroupGain(outputGroup) : volume; }

void AudioSource::Play() {
    // Gives up the earlier voice before its id is overwritten; otherwise it would play on with
    // nothing able to stop it.
    ReleaseVoice();
    state = PlayState::Playing;
    AudioDevice& device = AudioOutput::Device();
    // The state is already Playing here, so a source without samples or a sounding device still
    // reports that it plays.
    if (!device.Sounds() || !clip || !clip->Pcm()) return;
    voice = device.Start(clip->Pcm(), Gain(), pitch, loop);
    if (voice != 0) SoundingSources().emplace_back(*this);
}

void AudioSource::Pause() {
    if (state != PlayState::Playing) return;
    state = PlayState::Paused;
    if (voice != 0) AudioOutput::Device().Pause(voice);
}

void AudioSource::UnPause() {
    if (state != PlayState::Paused) return;
    state = PlayState::Playing;
    if (voice != 0) AudioOutput::Device().Resume(voice);
}

void AudioSource::Stop() {
    state = PlayState::Stopped;
    ReleaseVoice();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::ReleaseVoice() {
    if (voice == 0) return;
    AudioOutput::Device().Stop(voice);
    voice = 0;
    // The list entry goes at the next update: this may run inside it.
}

void AudioSource::UpdateSoundingSources() {
    AudioDevice& device = AudioOutput::Device();
    std::erase_if(SoundingSources(), [&](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.Get();
        // Covers sources that are gone and those stopped or released since the last pass.
        if (!source || source->voice == 0) return true;
        if (!device.IsActive(source->voice)) {
            source->voice = 0;  // played out by itself
            return true;
        }
        device.SetGain(source->voice, source->Gain());
        return false;
    });
}

void AudioSource::ForgetAllVoices() {
    for (const Ref<AudioSource>& ref : SoundingSources())
        if (AudioSource* source = ref.Get()) source->voice = 0;
    SoundingSources().clear();
}

}  // namespace Engine
