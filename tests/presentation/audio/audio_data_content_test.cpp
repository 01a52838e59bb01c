// The authored audio records: clips as decoded sound files, keyed clip
// sets as shared data assets that the sound manager loads by identity.

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/content/test_content.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_bytes.h"
#include "presentation/audio/sfx_component.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_data_content.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "presentation/audio_data/music_track_marker.h"

#include <gtest/gtest.h>

namespace {

using Engine::AudioClip;
using Quor::Audio::AudioKvpsConfig;

// Writes small sound files, clip records and keyed sets into scratch content, loads them through
// the content system and plays them through the sound manager. A set refers to clips by asset
// path, and the cache returns one object per path, so two sets can share a clip. The tests follow
// that identity from loading through playing to unloading. Log lines go to the sink, which shows
// both refused records and clean loads.
class AudioDataContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        // The asset types must be registered before a test loads a record that names them in its
        // "type" field.
        Quor::Audio::RegisterAudioDataContent(Engine::Content::Registry::Get());
        // 16000 samples at 8000 Hz last 2 s, the length checked later; the step's 2000 samples
        // last 0.25 s.
        Write("sounds/roar.wav", AudioTesting::Wav16(std::vector<std::int16_t>(16000, 1), 8000));
        Write("sounds/step.wav", AudioTesting::Wav16(std::vector<std::int16_t>(2000, 1), 8000));
        Write("clips/roar.json", R"({"type": "AudioClip", "name": "roar", "file": "sounds/roar.wav"})");
        Write("clips/step.json", R"({"type": "AudioClip", "file": "sounds/step.wav"})");
        // Both entries use the key "boss_roar" with different clips, and the set must keep them as
        // two entries. Only the first asks for preloading.
        Write("sets/boss.json", R"({"type": "AudioKvpsConfig", "clipKvps": [
            {"key": "boss_roar", "clip": {"asset": "clips/roar"}, "preloadAudio": true, "maxSimultaneous": 1},
            {"key": "boss_roar", "clip": {"asset": "clips/step"}, "minTimeBetweenPlay": 0.5}]})");
        Write("sets/steps.json", R"({"type": "AudioKvpsConfig", "clipKvps": [
            {"key": "step", "clip": {"asset": "clips/step"}}]})");
    }
    // The cache is emptied before the scratch content is taken down, since each test writes the
    // same paths again and must not receive an earlier test's objects.
    void TearDown() override {
        Engine::Content::ClearCache();
        ScratchContentFixture::TearDown();
    }
    Engine::Log::CaptureSink sink;
};

TEST_F(AudioDataContent, ClipsLoadAsNamedFileReferencesAndRefuseUnusableOnes) {
    Write("clips/nofile.json", R"({"type": "AudioClip", "name": "x"})");
    Write("clips/missing.json", R"({"type": "AudioClip", "name": "y", "file": "sounds/y.wav"})");
    struct Case {
        const char* path;
        const char* name;      // nullptr: refused
        const char* problem;   // the logged field when refused
    };
    const Case cases[] = {
        {"clips/roar", "roar", nullptr},
        {"clips/step", "step", nullptr},  // no name: the file's own
        {"clips/nofile", nullptr, "Content error in clips/nofile: field file:"},
        {"clips/missing", nullptr, "Content error in clips/missing: field file:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = Engine::Content::LoadAsset<AudioClip>(c.path);
        // A null name marks a record that must be refused: the load returns null and the error
        // names both the asset and the field.
        if (c.name) {
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->Name(), c.name);
            EXPECT_FALSE(clip->File().empty());
            // Loading the record does not load the samples. They come later, for instance when a
            // set asks for preloading.
            EXPECT_FALSE(clip->AudioDataLoaded());
        } else {
            EXPECT_EQ(clip, nullptr);
            EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, c.problem));
        }
    }
    EXPECT_EQ(Engine::Content::LoadAsset<AudioClip>("clips/roar")->Length(), 2.0f);
    // A set naming a refused clip keeps the entry without a clip (which the sound manager skips).
    Write("sets/broken.json", R"({"type": "AudioKvpsConfig", "clipKvps": [
        {"key": "x", "clip": {"asset": "clips/nofile"}}, {"key": "roar", "clip": {"asset": "clips/roar"}}]})");
    auto broken = Engine::Content::LoadAsset<AudioKvpsConfig>("sets/broken");
    ASSERT_NE(broken, nullptr);
    // The entry with the refused clip still takes its place, so the valid entry stays at index 1
    // and one bad clip does not cost the whole set.
    ASSERT_EQ(broken->clipKvps.size(), 2u);
    EXPECT_EQ(broken->clipKvps[0].clip, nullptr);
    EXPECT_NE(broken->clipKvps[1].clip, nullptr);
}

TEST_F(AudioDataContent, SetsShareTheirClipsAndTheSoundManagerPlaysAndUnloadsThem) {
    auto boss = Engine::Content::LoadAsset<AudioKvpsConfig>("sets/boss");
    auto steps = Engine::Content::LoadAsset<AudioKvpsConfig>("sets/steps");
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(steps, nullptr);
    // Comparing the pointers shows that the second load returned the cached object and not an
    // equal copy.
    EXPECT_EQ(Engine::Content::LoadAsset<AudioKvpsConfig>("sets/boss"), boss);  // one set per file
    ASSERT_EQ(boss->clipKvps.size(), 2u);
    EXPECT_EQ(boss->clipKvps[0].maxSimultaneous, 1u);
    EXPECT_FLOAT_EQ(boss->clipKvps[1].minTimeBetweenPlay, 0.5f);
    EXPECT_EQ(boss->clipKvps[1].clip, steps->clipKvps[0].clip);  // one clip object per file
    // Checked before anything is played, so it covers only the loading of the two sets and their
    // clips.
    EXPECT_EQ(sink.Lines().size(), 0u);

    auto& sound = Quor::Audio::SoundManager::Instance();
    // The manager is given raw pointers and later unloads by the same pointers, so `boss` and
    // `steps` must stay alive until their unload calls.
    sound.LoadAudioConfig(boss.get(), false, false);
    sound.LoadAudioConfig(steps.get(), false, false);
    EXPECT_TRUE(boss->clipKvps[0].clip->AudioDataLoaded());  // preloaded
    // Gives the manager a frame after loading and before the first sound is asked for.
    Frames(1);
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    sound.PlaySfx("step", source, Quor::Audio::SfxCategory::Generic, 1.0f, 0.0f, false);
    auto* playing = sound.FindPlayingSfx("step", Quor::Audio::SoundManager::SourceId(source));
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->Source().Clip(), steps->clipKvps[0].clip);
    // Stopped here so that the later search for "step" can only find a sound started after the
    // boss set was unloaded.
    playing->StopSfx();

    // Unloading the boss set takes its entries only: the shared step clip still plays as "step".
    sound.UnloadAudioConfig(boss.get());
    // With the boss entries gone the key leads to no clip, so the request starts nothing and the
    // search returns null.
    sound.PlaySfx("boss_roar", source, Quor::Audio::SfxCategory::Generic, 1.0f, 0.0f, false);
    EXPECT_EQ(sound.FindPlayingSfx("boss_roar", Quor::Audio::SoundManager::SourceId(source)), nullptr);
    sound.PlaySfx("step", source, Quor::Audio::SfxCategory::Generic, 1.0f, 0.0f, false);
    EXPECT_NE(sound.FindPlayingSfx("step", Quor::Audio::SoundManager::SourceId(source)), nullptr);
    sound.UnloadAudioConfig(steps.get());
}

TEST_F(AudioDataContent, AMarkerCopyKeepsItsStageAndTrack) {
    // The copy is taken before the original's stage changes from 3 to 7. If the two shared state,
    // the copy would read 7.
    Quor::Audio::MusicTrackMarker marker{3, {}};
    marker.track.trackName = "music_deep";
    marker.track.priority = Quor::Audio::MusicPriorityType::BossMusic;
    Quor::Audio::MusicTrackMarker copy = marker.Copy();
    marker.startStage = 7;  // the run shifts its copies; the authored marker stays
    EXPECT_EQ(copy.startStage, 3);
    EXPECT_EQ(copy.track.trackName, "music_deep");
    EXPECT_EQ(copy.track.priority, Quor::Audio::MusicPriorityType::BossMusic);
}

}  // namespace
