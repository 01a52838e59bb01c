#pragma once
// AudioSource: one voice of the sound service. The engine has no audio
// output, so the source keeps what a mixer would render (clip, volume,
// pitch, loop, output group, whether it is playing or paused) and nothing
// else; the effect and music components keep the timing.

#include "engine/object/component.h"
#include "presentation/audio_data/audio_clip.h"

#include <string>

namespace Quor::Audio {

class AudioSource : public Engine::Component {
public:
    enum class PlayState { Stopped, Playing, Paused };

    void Play() { state = PlayState::Playing; }
    // Only a playing source pauses; only a paused one resumes.
    void Pause() {
        if (state == PlayState::Playing) state = PlayState::Paused;
    }
    void UnPause() {
        if (state == PlayState::Paused) state = PlayState::Playing;
    }
    void Stop() { state = PlayState::Stopped; }

    PlayState State() const { return state; }
    bool IsPlaying() const { return state == PlayState::Playing; }
    bool IsPaused() const { return state == PlayState::Paused; }

    const AudioClipRef& Clip() const { return clip; }
    void SetClip(AudioClipRef value) { clip = std::move(value); }
    float Volume() const { return volume; }
    // Kept within [0, 1], as a mixer input is.
    void SetVolume(float value) { volume = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    const std::string& OutputGroup() const { return outputGroup; }
    void SetOutputGroup(std::string value) { outputGroup = std::move(value); }

private:
    AudioClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::string outputGroup;
    PlayState state = PlayState::Stopped;
};

}  // namespace Quor::Audio
