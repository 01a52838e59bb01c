// Volumes and mutes: stored values, clamping and the mixer's decibel levels.

#include "presentation/audio/sound_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace QuorTesting {
namespace {

using Quor::Audio::SoundManager;

class SoundManagerVolumeTest : public SoundFixture {};

// One row of the volume test. The stored value and the mixer level are kept apart because they can
// differ: a muted channel keeps its volume while the mixer sits at the silent level.
struct VolumeCase {
    const char* name;
    std::function<void(SoundManager&)> act;
    const char* parameter;
    float stored;   // what the matching getter returns
    float decibels;
    std::function<float(const SoundManager&)> read;
};

TEST_F(SoundManagerVolumeTest, SettersStoreClampedValuesAndSetDecibels) {
    auto sfx = [](const SoundManager& m) { return m.SfxVolume(); };
    auto music = [](const SoundManager& m) { return m.MusicVolume(); };
    auto master = [](const SoundManager& m) { return m.Volume(); };
    // The levels follow 20 times the natural logarithm, so 0.5 gives 20 * -0.6931 = -13.863. Zero
    // is raised to 0.00001 first, which gives -230.2585 and not minus infinity. Effects at 1 are
    // stored as 0.82 and music at 2 as 0.74, while master keeps 2 and only its mixer level stops
    // at 0 dB.
    const VolumeCase cases[] = {
        {"sfx at 1", [](SoundManager& m) { m.SetSfxVolume(1.0f); }, "SfxVolume", 0.82f, -3.969f, sfx},
        {"sfx at 0", [](SoundManager& m) { m.SetSfxVolume(0.0f); }, "SfxVolume", 0.0f, -230.2585f, sfx},
        {"music at 2", [](SoundManager& m) { m.SetMusicVolume(2.0f); }, "MusicVolume", 0.74f, -6.022f, music},
        {"master at 2", [](SoundManager& m) { m.SetVolume(2.0f); }, "MasterVolume", 2.0f, 0.0f, master},
        {"muted sfx", [](SoundManager& m) { m.MuteSfx(); m.SetSfxVolume(0.5f); }, "SfxVolume", 0.5f, -230.2585f, sfx},
        {"unmuted sfx", [](SoundManager& m) { m.MuteSfx(); m.SetSfxVolume(0.5f); m.UnMuteSfx(); }, "SfxVolume", 0.5f,
         -13.863f, sfx},
        {"muted master", [](SoundManager& m) { m.SetVolume(0.5f); m.Mute(); }, "MasterVolume", 0.5f, -230.2585f, master},
        {"unmuted music", [](SoundManager& m) { m.MuteMusic(); m.UnMuteMusic(); }, "MusicVolume", 0.74f, -6.022f, music},
    };
    // All rows run on the same manager and only the mutes are reset between them. Volumes carry
    // over: "unmuted music" sets none and reads the 0.74 stored by "music at 2", so the order of
    // the rows matters.
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        sm->UnMute();
        sm->UnMuteSfx();
        sm->UnMuteMusic();
        c.act(*sm);
        EXPECT_NEAR(c.read(*sm), c.stored, 1e-5f);
        EXPECT_NEAR(sm->Mixer().GetFloat(c.parameter), c.decibels, 2e-3f);
    }
}

TEST_F(SoundManagerVolumeTest, SnapshotsMoveTheAuthoredMixerAndUnknownOnesAreWarnedOf) {
    // The authored mixer: its "Muffled" snapshot lowers the effects.
    ASSERT_TRUE(sm->Mixer().HasSnapshot("Muffled"));
    Quor::Audio::SnapshotConfig muffled{"Muffled", 1.0f};
    sm->ApplySnapshot(muffled);
    Seconds(0.5f);
    const float halfway = sm->Mixer().SnapshotDecibels("Sound");
    Seconds(0.5f);
    const float there = sm->Mixer().SnapshotDecibels("Sound");
    // Makes sure the snapshot really lowers the level. If there were 0, the halfway check below
    // would pass without any transition.
    EXPECT_LT(there, -1.0f);
    // The transition is linear in decibels, so after 0.5 s of 1 s the level is half the final one.
    EXPECT_NEAR(halfway, there / 2.0f, 0.05f);
    // A transition time of 0 has to take effect in the call itself, as no frame runs before the
    // checks.
    sm->ApplyDefaultSnapshot(0.0f);
    EXPECT_EQ(sm->Mixer().CurrentSnapshot(), "Default");
    EXPECT_FLOAT_EQ(sm->Mixer().SnapshotDecibels("Sound"), 0.0f);

    sm->ApplySnapshot(Quor::Audio::SnapshotConfig{});
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Snapshot config is not set"));
    sm->SetUseDebugLogs(false);  // the unknown-name warning is written regardless
    sm->ApplySnapshot("Underwater", 1.0f);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "No snapshot with name Underwater found"));
    EXPECT_EQ(sm->Mixer().CurrentSnapshot(), "Default");
}

}  // namespace
}  // namespace QuorTesting
