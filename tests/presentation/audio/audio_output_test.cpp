// What the sound manager really writes to an output: SDL's disk driver
// renders the mix to a file in real time, and the tests read the level of
// what was written while the game's state holds still. Each clip is a square
// wave, so its mean absolute level is its amplitude.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/audio/wav_bytes.h"
#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "scratch_path.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using Quor::Audio::MusicPriorityType;
using Quor::Audio::SfxCategory;
using Quor::Audio::SoundManager;

// Plays a square wave through the real mixer into a raw file and compares the level found there
// with the level the volume settings should give. Game time moves only when a test runs frames,
// while the mixer writes in wall time, so a fade or snapshot stands still while it is being
// measured. A test therefore sets something up, runs frames to apply it, then calls WrittenLevel
// or Written. Expected levels are built from the clip's level and the Db and Gain helpers.
constexpr int kClipRate = 22050;  // not the device's, so playing converts
constexpr std::int16_t kAmplitude = 16384;
// 16384 / 32768 = 0.5, the level of the clip before any volume is applied.
constexpr double kClipLevel = kAmplitude / 32768.0;

// Owns the output file, the device in use and the sound table for one test. The table is a member
// because the manager is handed its address.
class AudioOutput : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        output = QuorTest::ScratchPath("audio_output.raw");
        // SDL reads these variables when the audio device is opened, so both must be set before
        // the open call below.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        EngineFixture::SetUp();
        std::string error;
        std::unique_ptr<Engine::AudioDevice> device = Engine::OpenSdlAudioDevice(error);
        ASSERT_NE(device, nullptr) << error;
        Engine::AudioOutput::Use(std::move(device));

        sm = &SoundManager::Instance();
        auto pcm = std::make_shared<Engine::PcmBuffer>();
        pcm->sampleRate = kClipRate;
        // Ten seconds of samples at the clip's own rate, held in memory without a sound file.
        pcm->samples = AudioTesting::Square(kClipRate * 10, kClipRate, kAmplitude);
        auto clip = std::make_shared<Engine::AudioClip>("square", pcm);
        table.clipKvps = {{"tone", clip, true, 5, 0.0f}, {"theme", clip, true, 1, 0.0f}};
        sm->LoadAudioConfig(&table, false, false);
        Frames(1);  // the manager's first frame
    }
    // The engine's objects go first, then the output is closed, and only then is the file it was
    // writing removed. The error code keeps a failed removal from throwing.
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::AudioOutput::Use(nullptr);  // closes the output
        std::error_code ignored;
        std::filesystem::remove(output, ignored);
    }

    // The mean absolute level (full scale 1) written over a stretch of wall
    // time, after letting what the mixer had queued drain out.
    double WrittenLevel() { return Written().level; }

    struct Stretch {
        double level = 0.0;
        double signChangesPerSecond = 0.0;
    };
    // Measures what is appended to the file during a 200 ms wait. The first wait of 120 ms lets
    // audio mixed before the latest change reach the file, so it falls ahead of the starting
    // point.
    Stretch Written() {
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        // A frame is 4 bytes, two 16-bit channels, and the start is rounded down to a whole frame:
        // 1003 bytes gives 1000. Starting inside a frame would mix up the bytes of neighbouring
        // samples.
        const auto start = static_cast<std::streamoff>(std::filesystem::file_size(output) / 4 * 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::ifstream in(output, std::ios::binary);
        in.seekg(start);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t frames = bytes.size() / 4;
        Stretch stretch;
        // With no frames the averages below would divide by zero, so the stretch stays at level
        // and rate 0.
        if (frames == 0) return stretch;
        double sum = 0.0;
        int changes = 0;
        std::int16_t previous = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            std::int16_t left = 0;
            std::memcpy(&left, bytes.data() + i * 4, sizeof left);
            sum += std::abs(static_cast<double>(left));
            // Zero samples are passed over and leave `previous` as it was. A run of +, 0, -
            // therefore counts one change, at the negative sample, where treating zero as a sign
            // of its own could miscount.
            if (i > 0 && (left > 0) != (previous > 0) && left != 0) ++changes;
            if (left != 0) previous = left;
        }
        stretch.level = sum / static_cast<double>(frames) / 32768.0;
        // Frames are turned into seconds at the output's 44100 Hz, not at the clip's 22050.
        stretch.signChangesPerSecond = changes / (static_cast<double>(frames) / 44100.0);
        return stretch;
    }
    // Game time advanced in 60 Hz frames.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    static double Gain(double decibels) { return std::pow(10.0, decibels / 20.0); }
    // This is the natural logarithm, so Gain does not undo it: a volume of 0.5 gives about -13.9
    // dB, which Gain turns into about 0.20. Expected levels must go through this function to
    // match.
    static double Db(float linear) { return 20.0 * std::log(linear); }  // the manager's levels

    std::string output;
    SoundManager* sm = nullptr;
    Quor::Audio::AudioKvpsConfig table;
};

TEST_F(AudioOutput, AnEffectWritesItsClipsLevelTimesItsGain) {
    struct Case {
        const char* name;
        float master;
        float sfx;
        float volume;
    };
    const Case cases[] = {
        {"the loudest effects", 1.0f, 0.82f, 1.0f},
        {"halved volumes", 0.5f, 0.41f, 0.6f},
    };
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sm->SetVolume(c.master);
        sm->SetSfxVolume(c.sfx);
        sm->PlaySfx("tone", source, SfxCategory::Generic, c.volume, 0.0f, true);
        Frames(1);
        // The effect's own volume multiplies the level directly, while master and effects volumes
        // add up as decibels. The first case gives 0.5 * 1 * 0.633, about 0.317; the second gives
        // 0.5 * 0.6 * 0.026, about 0.008, still well above the silence limit of 0.002.
        const double expected = kClipLevel * c.volume * Gain(Db(c.master) + Db(c.sfx));
        EXPECT_NEAR(WrittenLevel(), expected, expected * 0.05);
        sm->StopSfx("tone", source);
        Frames(1);
        EXPECT_LT(WrittenLevel(), 0.002);
    }
}

TEST_F(AudioOutput, MutedEffectsAndAPausedCategoryWriteSilence) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    sm->SetSfxVolume(0.82f);
    sm->PlaySfx("tone", source, SfxCategory::Impact, 1.0f, 0.0f, true);
    Frames(1);
    const double playing = WrittenLevel();
    // About 0.317 is expected at this volume. The check makes sure that there is a sound to
    // silence before the muting is tested.
    ASSERT_GT(playing, 0.3);

    sm->MuteSfx();
    Frames(1);
    EXPECT_LT(WrittenLevel(), 0.002);
    sm->UnMuteSfx();
    Frames(1);
    // The level returns without another PlaySfx call, so muting must leave the looping sound in
    // place.
    EXPECT_NEAR(WrittenLevel(), playing, playing * 0.05);

    sm->PauseSfxCategory(SfxCategory::Impact);
    Frames(1);
    EXPECT_LT(WrittenLevel(), 0.002);
    sm->UnpauseSfxCategory(SfxCategory::Impact);
    Frames(1);
    EXPECT_NEAR(WrittenLevel(), playing, playing * 0.05);
}

TEST_F(AudioOutput, ASnapshotIsHalfwayAtHalfItsTime) {
    ASSERT_TRUE(sm->Mixer().HasSnapshot("Muffled"));
    // A copy of the mixer is switched at once to read the snapshot's final level, which leaves the
    // manager's own mixer at its default.
    Engine::AudioMixer muffledOnly = sm->Mixer();
    muffledOnly.TransitionTo("Muffled", 0.0f);
    const double muffled = muffledOnly.SnapshotDecibels(Engine::AudioMixer::SoundGroup);
    ASSERT_LT(muffled, -6.0);  // the authored snapshot lowers effects audibly

    Engine::GameObject& source = Engine::GameObject::Create("Source");
    sm->SetSfxVolume(0.82f);
    sm->PlaySfx("tone", source, SfxCategory::Generic, 1.0f, 0.0f, true);
    Frames(1);
    const double full = WrittenLevel();
    sm->ApplySnapshot("Muffled", 2.0f);
    Seconds(1.0);
    // The transition runs in decibels, so halfway means half the decibels and not half the level:
    // a target of -12 dB would stand at -6 dB, a gain of about 0.5.
    EXPECT_NEAR(WrittenLevel(), full * Gain(muffled / 2), full * Gain(muffled / 2) * 0.06);
    // Together with the first second this makes 2.5 s, past the end of the 2 s transition.
    Seconds(1.5);
    EXPECT_NEAR(WrittenLevel(), full * Gain(muffled), full * Gain(muffled) * 0.08);
    sm->ApplyDefaultSnapshot(0.0f);
    Frames(1);
    EXPECT_NEAR(WrittenLevel(), full, full * 0.05);
}

TEST_F(AudioOutput, ATwoSecondFadeInRises) {
    sm->SetMusicVolume(0.74f);
    // Half the cross-fade time is the fade-in.
    sm->PlayTrack("theme", MusicPriorityType::BaseTrack, 1.0f, true, 4.0f);
    std::vector<double> levels;
    for (int step = 0; step < 4; ++step) {
        // Samples the fade at 0.5, 1, 1.5 and 2 s of game time. Measuring adds wall time only, so
        // it does not move the fade on.
        Seconds(0.5);
        levels.push_back(WrittenLevel());
    }
    const double full = kClipLevel * Gain(Db(0.74f));
    // A linear fade over 2 s climbs a quarter of the full level per step, so asking for a tenth
    // leaves room for measuring error.
    for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_GT(levels[i], levels[i - 1] + full * 0.1) << i;
    EXPECT_NEAR(levels[1], full * 0.5, full * 0.06);  // linear: half at 1 s
    Seconds(0.5);
    EXPECT_NEAR(WrittenLevel(), full, full * 0.05);
}

TEST_F(AudioOutput, AnotherPitchPlaysAResampledCopy) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    sm->SetSfxVolume(0.82f);
    sm->PlaySfx("tone", source, SfxCategory::Generic, 1.0f, 0.0f, true, {}, 1.0f);
    Frames(1);
    const Stretch normal = Written();
    sm->StopSfx("tone", source);
    // The last argument is the pitch, and 2 plays the same clip twice as fast.
    sm->PlaySfx("tone", source, SfxCategory::Generic, 1.0f, 0.0f, true, {}, 2.0f);
    Frames(1);
    const Stretch doubled = Written();
    // A 100 Hz square changes sign 200 times a second; twice the pitch, twice that.
    EXPECT_NEAR(normal.signChangesPerSecond, 200.0, 10.0);
    EXPECT_NEAR(doubled.signChangesPerSecond, 400.0, 20.0);
    // A square wave's mean absolute level does not depend on its frequency, so resampling must
    // leave the level unchanged.
    EXPECT_NEAR(doubled.level, normal.level, normal.level * 0.05);
}

}  // namespace
