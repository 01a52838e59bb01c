#pragma once
// AudioSource: one voice of the sound service. It keeps what it plays
// (clip, volume, pitch, loop, mixer and output group, playing or paused) and
// hands the sound to the audio device in use; with the null device nothing
// more happens. Its gain is volume x the mixer's gain for its group.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/object/component.h"

#include <memory>
#include <string>

namespace Engine {

class AudioMixer;

class AudioSource : public Component {
public:
    enum class PlayState { Stopped, Playing, Paused };

    ~AudioSource() override;

    // From the start of the clip, also when already playing.
    void Play();
    // Only a playing source pauses; only a paused one resumes.
    void Pause();
    void UnPause();
    void Stop();

    PlayState State() const { return state; }
    bool IsPlaying() const { return state == PlayState::Playing; }
    bool IsPaused() const { return state == PlayState::Paused; }

    const AudioClipRef& Clip() const { return clip; }
    void SetClip(AudioClipRef value) { clip = std::move(value); }
    float Volume() const { return volume; }
    // Kept within [0, 1], as a mixer input is.
    void SetVolume(float value) { volume = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    float Pitch() const { return pitch; }
    // Read when the source starts playing.
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    const std::string& OutputGroup() const { return outputGroup; }
    void SetOutputGroup(std::string value) { outputGroup = std::move(value); }
    // The mixer the output group belongs to; without one the gain is the volume.
    void SetMixer(std::shared_ptr<const AudioMixer> value) { mixer = std::move(value); }
    const std::shared_ptr<const AudioMixer>& Mixer() const { return mixer; }

    // Volume x the mixer's gain for the output group now.
    float Gain() const;
    // The device voice while one sounds; 0 with the null device.
    VoiceId Voice() const { return voice; }

    // Brings every sounding source's gain up to date and forgets the voices
    // that have played out (run once a frame while a real device is in use).
    static void UpdateSoundingSources();
    // Drops every voice without touching the device (the device is going away).
    static void ForgetAllVoices();

protected:
    void OnDisable() override;

private:
    void ReleaseVoice();

    AudioClipRef clip;
    std::shared_ptr<const AudioMixer> mixer;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::string outputGroup;
    PlayState state = PlayState::Stopped;
    VoiceId voice = 0;
};

}  // namespace Engine
