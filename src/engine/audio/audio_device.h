#pragma once
// AudioDevice: where sources sound. The null device (the default, and what
// headless runs keep) plays nothing; a real one gives each playing source a
// voice of its own. AudioOutput holds the device in use; while it is a real
// one, the gains of the sounding sources are brought up to date once a frame.
//
//   if (!Engine::UseSdlAudio()) { /* warned; sound stays off */ }

#include "engine/audio/pcm_buffer.h"

#include <cstdint>
#include <memory>

namespace Engine {

using VoiceId = std::uint64_t;  // 0 is no voice

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // False for the null device: nothing is sent to it, no gain is updated.
    virtual bool Sounds() const = 0;
    // Starts `pcm` at `gain` (linear, clamped to [0, 1] by the device); a
    // pitch other than 1 plays a resampled copy. 0 when no voice can be had.
    virtual VoiceId Start(const PcmBufferRef& pcm, float gain, float pitch, bool loop) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // Stopping a voice that has ended or was never started does nothing.
    virtual void Stop(VoiceId voice) = 0;
    // Playing or paused; false once a non-looping voice has played out.
    virtual bool IsActive(VoiceId voice) const = 0;
    // Once a frame, after the gains are set: releases what ended voices held.
    virtual void Update() {}
};

class NullAudioDevice final : public AudioDevice {
public:
    bool Sounds() const override { return false; }
    VoiceId Start(const PcmBufferRef&, float, float, bool) override { return 0; }
    void SetGain(VoiceId, float) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void Stop(VoiceId) override {}
    bool IsActive(VoiceId) const override { return false; }
};

namespace AudioOutput {

// The device in use; the null device until another is installed.
AudioDevice& Device();
// Installs a device (nullptr: the null device). The sources playing on the
// old one are stopped first; they stay silent until played again.
void Use(std::unique_ptr<AudioDevice> device);

}  // namespace AudioOutput

}  // namespace Engine
