// The mixer: a group's level is the sum of its own and its parents' exposed
// parameters and snapshot levels; snapshot moves are linear over real time;
// a malformed mixer asset is reported and cleaned up.

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_content_fixture.h"
#include "engine/content/content.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class AudioMixerTest : public AudioTesting::AudioContentFixture {
protected:
    std::shared_ptr<Engine::AudioMixer> LoadMixer(const std::string& json) {
        Write("mixer.json", json);
        Engine::Content::ClearCache();
        return Engine::Content::LoadAsset<Engine::AudioMixer>("mixer");
    }
};

constexpr const char* kMixer = R"({"type": "AudioMixer",
    "groups": [{"name": "Master", "volumeParameter": "MasterVolume"},
               {"name": "Sound", "parent": "Master", "volumeParameter": "SfxVolume"},
               {"name": "Steps", "parent": "Sound"}],
    "snapshots": [{"name": "Default"},
                  {"name": "Quiet", "levels": [{"group": "Master", "decibels": -6}, {"group": "Sound", "decibels": -20}]}]})";

TEST_F(AudioMixerTest, AGroupSumsItsParametersAndSnapshotLevelsUpToTheMaster) {
    auto mixer = LoadMixer(kMixer);
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(sink.Lines().size(), 0u);
    mixer->SetFloat("MasterVolume", -3.0f);
    mixer->SetFloat("SfxVolume", -10.0f);
    ASSERT_TRUE(mixer->TransitionTo("Quiet", 0.0f));
    struct Case {
        const char* group;
        float decibels;
    };
    const Case cases[] = {
        {"Master", -3.0f - 6.0f},
        {"Sound", -3.0f - 6.0f - 10.0f - 20.0f},
        {"Steps", -3.0f - 6.0f - 10.0f - 20.0f},  // no parameter or level of its own
        {"Unknown", -3.0f - 6.0f},                // an unknown group counts the master alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_NEAR(mixer->GroupDecibels(c.group), c.decibels, 1e-4f);
        EXPECT_NEAR(mixer->GroupGain(c.group), std::pow(10.0f, c.decibels / 20.0f), 1e-5f);
    }
}

TEST_F(AudioMixerTest, ASnapshotMovesLinearlyInRealTimeAndARetargetStartsFromWhereItIs) {
    Engine::AudioMixer mixer = Engine::AudioMixer::BuiltIn();
    ASSERT_TRUE(mixer.TransitionTo("Default", 0.0f));
    Engine::AudioMixer quiet = *LoadMixer(kMixer);
    ASSERT_TRUE(quiet.TransitionTo("Quiet", 2.0f));
    EXPECT_NEAR(quiet.SnapshotDecibels("Sound"), 0.0f, 1e-4f);
    Frames(30);  // 0.5 s
    EXPECT_NEAR(quiet.SnapshotDecibels("Sound"), -5.0f, 0.01f);
    Frames(30);  // half the time: half the way
    EXPECT_NEAR(quiet.SnapshotDecibels("Sound"), -10.0f, 0.01f);
    EXPECT_NEAR(quiet.SnapshotDecibels("Master"), -3.0f, 0.01f);
    // Back to Default over 1 s from -10 dB, not from -20.
    ASSERT_TRUE(quiet.TransitionTo("Default", 1.0f));
    Frames(30);
    EXPECT_NEAR(quiet.SnapshotDecibels("Sound"), -5.0f, 0.01f);
    Frames(60);  // past the end it stays at the target
    EXPECT_NEAR(quiet.SnapshotDecibels("Sound"), 0.0f, 1e-4f);
    EXPECT_EQ(quiet.CurrentSnapshot(), "Default");

    EXPECT_FALSE(quiet.TransitionTo("Nope", 1.0f));
    EXPECT_EQ(quiet.CurrentSnapshot(), "Default");
}

TEST_F(AudioMixerTest, AMalformedMixerIsReportedAndItsBadPartsLeftOut) {
    auto mixer = LoadMixer(R"({"type": "AudioMixer",
        "groups": [{"name": "Master"}, {"name": "Master"}, {"name": "Orphan", "parent": "Later"},
                   {"name": "Later", "parent": "Master"}],
        "snapshots": [{"name": "S", "levels": [{"group": "Ghost", "decibels": -3}, {"group": "Later", "decibels": -4}]}]})");
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->HasGroup("Later"));
    EXPECT_FALSE(mixer->HasGroup("Orphan"));  // parents come first, so no cycle can form
    EXPECT_EQ(mixer->Groups().size(), 2u);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "repeated name"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "\"Later\", not a group above it"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "unknown group \"Ghost\""));
    ASSERT_TRUE(mixer->TransitionTo("S", 0.0f));
    EXPECT_NEAR(mixer->GroupDecibels("Later"), -4.0f, 1e-4f);

    EXPECT_EQ(LoadMixer(R"({"type": "AudioMixer", "groups": [{"name": "Sub", "parent": "Master"}]})"), nullptr);
    EXPECT_EQ(LoadMixer(R"({"type": "AudioMixer", "groups": []})"), nullptr);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "must start with the master group"));
}

}  // namespace
