/*
 * Gives the sound tests a SoundManager that holds a small clip table and has run its first frame.
 * Tests ask sm to play, step time with Frames or Seconds, then read the result through Playing,
 * Count and the messages in sink. Each entry sets a cap and an interval for its key, and a cap of
 * 0 sets no limit. Derived fixtures inherit the SetUp order: base engine first, then table, then
 * load.
 */
#pragma once
// The sound manager on the engine's manual clock with a few one-second
// clips: "hit" (cap 5), "shot" (cap 2, 0.5 s apart), "loop" and "theme",
// "base", "npc", "power", "boss" for the music.

#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "engine/audio/audio_source.h"
#include "presentation/audio/music_track_component.h"
#include "presentation/audio/sfx_component.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/audio/sound_manager.h"

#include <memory>
#include <string>

namespace QuorTesting {

class SoundFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sm = &Quor::Audio::SoundManager::Instance();
        sm->SetUseDebugLogs(true);
        table.clipKvps = {
            Entry("hit", 1.0f, 5, 0.0f),   Entry("shot", 1.0f, 2, 0.5f),  Entry("loop", 1.0f, 0, 0.0f),
            Entry("base", 10.0f, 1, 0.0f), Entry("npc", 10.0f, 1, 0.0f),  Entry("power", 10.0f, 1, 0.0f),
            Entry("boss", 10.0f, 1, 0.0f), Entry("short", 1.0f, 1, 0.0f),
        };
        sm->LoadAudioConfig(&table, false, false);
        Frames(1);  // the manager's first frame
    }

    static Quor::Audio::ClipKvp Entry(std::string key, float length, unsigned cap, float interval) {
        auto clip = std::make_shared<Engine::AudioClip>(key + "_clip", length);
        return Quor::Audio::ClipKvp{std::move(key), std::move(clip), false, cap, interval};
    }
    static Quor::Audio::SfxConfig Sfx(std::string key, Quor::Audio::SfxCategory category = Quor::Audio::SfxCategory::Generic) {
        Quor::Audio::SfxConfig config;
        config.sfxName = std::move(key);
        config.sfxCategory = category;
        return config;
    }
    // Looks the play up by key and source id, so it returns null once that pair is no longer
    // indexed. Tests that dereference the result rely on the play still being there.
    Quor::Audio::SfxComponent* Playing(const std::string& key, const Engine::GameObject& source) const {
        return sm->FindPlayingSfx(key, Quor::Audio::SoundManager::SourceId(source));
    }
    // A key without an entry in the dictionary counts as 0, so tests can ask before the first
    // play.
    std::uint32_t Count(const std::string& key) const {
        auto found = sm->ConcurrentCountDictionary().find(key);
        return found == sm->ConcurrentCountDictionary().end() ? 0 : found->second;
    }
    // Frames of one second of real (unscaled) time.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Engine::Log::CaptureSink sink;
    Quor::Audio::SoundManager* sm = nullptr;
    Quor::Audio::AudioKvpsConfig table;
};

}  // namespace QuorTesting
