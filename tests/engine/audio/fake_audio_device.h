/*
 * Keeps a map from voice id to the state last asked for, plus call counters, so a test can check
 * what a voice was told and how often. Start adds an entry, Stop removes it, and the calls between
 * change it in place. No voice ends by itself: a test clears its active flag to mimic one that
 * played out.
 */
#pragma once
// An audio device that records what it is asked, for the source tests.

#include "engine/audio/audio_device.h"

#include <map>

namespace AudioTesting {

class FakeAudioDevice final : public Engine::AudioDevice {
public:
    struct Voice {
        Engine::PcmBufferRef pcm;
        float gain = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
        bool active = true;
    };

    bool Sounds() const override { return true; }
    Engine::VoiceId Start(const Engine::PcmBufferRef& pcm, float gain, float pitch, bool loop) override {
        const Engine::VoiceId id = next++;
        voices[id] = Voice{pcm, gain, pitch, loop, false, true};
        ++starts;
        return id;
    }
    void SetGain(Engine::VoiceId voice, float gain) override {
        if (auto found = voices.find(voice); found != voices.end()) found->second.gain = gain;
        // Counts the request even when the voice is unknown, unlike stops, which counts only
        // voices that were there.
        ++gainUpdates;
    }
    void Pause(Engine::VoiceId voice) override {
        if (auto found = voices.find(voice); found != voices.end()) found->second.paused = true;
    }
    void Resume(Engine::VoiceId voice) override {
        if (auto found = voices.find(voice); found != voices.end()) found->second.paused = false;
    }
    void Stop(Engine::VoiceId voice) override {
        if (voices.erase(voice)) ++stops;
    }
    bool IsActive(Engine::VoiceId voice) const override {
        auto found = voices.find(voice);
        return found != voices.end() && found->second.active;
    }
    void Update() override { ++updates; }

    std::map<Engine::VoiceId, Voice> voices;
    // Ids count up from 1 and are not reused, so 0 is never handed out and can mean "no voice".
    Engine::VoiceId next = 1;
    int starts = 0;
    int stops = 0;
    int gainUpdates = 0;
    int updates = 0;
};

}  // namespace AudioTesting
