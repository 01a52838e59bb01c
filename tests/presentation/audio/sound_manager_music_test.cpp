// Music: one track owns the music; higher requests fade it out and take
// over, lower ones wait, and stopping resumes the highest waiting track.

#include "presentation/audio/sound_fixture.h"
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

namespace QuorTesting {
namespace {

using Quor::Audio::MusicConfig;
using Quor::Audio::MusicPriorityType;
using Quor::Audio::MusicTrackComponent;
using MusicState = MusicTrackComponent::MusicState;

class SoundManagerMusicTest : public SoundFixture {
protected:
    static MusicConfig Track(std::string key, MusicPriorityType priority, float crossFade, bool loop = true) {
        MusicConfig config;
        config.trackName = std::move(key);
        config.priority = priority;
        config.crossFadeTime = crossFade;
        config.looping = loop;
        return config;
    }
    // Dereferences the manager's track for this priority, so that track must exist. The reference
    // lets a test follow one track through several states.
    MusicTrackComponent& On(MusicPriorityType priority) { return *sm->Track(priority); }
};

// Covers a whole handover, from base to npc and back. The npc cross-fade of 2 s is split into
// halves: 1 s to fade the old track out and 1 s to fade the next one in.
TEST_F(SoundManagerMusicTest, AnNpcTrackTakesOverAndHandsTheMusicBack) {
    auto base = Track("base", MusicPriorityType::BaseTrack, 0.0f);
    auto npc = Track("npc", MusicPriorityType::NpcMusic, 2.0f);
    sm->PlayTrack(&base);
    EXPECT_EQ(On(MusicPriorityType::BaseTrack).State(), MusicState::Playing);

    // The higher priority does not cut in at once. npc has to wait until base has faded out, so
    // for a while neither track is in the Playing state.
    sm->PlayTrack(&npc);
    EXPECT_EQ(On(MusicPriorityType::NpcMusic).State(), MusicState::WaitingOnPriority);
    EXPECT_EQ(On(MusicPriorityType::BaseTrack).State(), MusicState::FadingOut);
    Seconds(0.5f);
    // Half of the 1 s fade-out has passed, so the volume is about 1 - 0.5 = 0.5. The tolerance of
    // 0.05 leaves room for a few frames of 1/60 s.
    EXPECT_NEAR(On(MusicPriorityType::BaseTrack).Source().Volume(), 0.5f, 0.05f);
    Seconds(0.6f);  // half the cross-fade is over: base suspended, npc at once (fresh fade-in of 0)
    EXPECT_EQ(On(MusicPriorityType::BaseTrack).State(), MusicState::WaitingOnPriority);
    EXPECT_EQ(On(MusicPriorityType::NpcMusic).State(), MusicState::Playing);
    EXPECT_EQ(sm->PlayingTrack(), &On(MusicPriorityType::NpcMusic));

    sm->PlayTrack(&npc);  // already sounding: nothing happens
    EXPECT_EQ(On(MusicPriorityType::NpcMusic).State(), MusicState::Playing);

    sm->StopTrack(&npc);  // fades over 1 s, stops, base comes back with a 1 s fade-in
    EXPECT_EQ(On(MusicPriorityType::NpcMusic).State(), MusicState::FadingOut);
    Seconds(1.1f);
    EXPECT_EQ(On(MusicPriorityType::NpcMusic).State(), MusicState::Idle);
    EXPECT_FALSE(On(MusicPriorityType::NpcMusic).IsBusy());
    EXPECT_EQ(On(MusicPriorityType::BaseTrack).State(), MusicState::FadingIn);
    // base was configured with a cross-fade of 0, yet it fades in over 1 s. The time comes from
    // the track that stopped: half of npc's 2 s.
    EXPECT_NEAR(On(MusicPriorityType::BaseTrack).FadeInTime(), 1.0f, 1e-5f);
    Seconds(1.1f);
    EXPECT_EQ(On(MusicPriorityType::BaseTrack).State(), MusicState::Playing);
    EXPECT_TRUE(On(MusicPriorityType::BaseTrack).Source().IsPlaying());
}

TEST_F(SoundManagerMusicTest, ALowerTrackWaitsUntilTheHigherOneStops) {
    auto boss = Track("boss", MusicPriorityType::BossMusic, 0.0f);
    auto power = Track("power", MusicPriorityType::PowerupMusic, 0.0f);
    sm->PlayTrack(&boss);
    sm->PlayTrack(&power);
    EXPECT_EQ(On(MusicPriorityType::PowerupMusic).State(), MusicState::WaitingOnPriority);
    EXPECT_EQ(On(MusicPriorityType::BossMusic).State(), MusicState::Playing);
    // No frame runs between this call and the checks below, so the waiting track has to be started
    // within the stop call itself.
    sm->StopTrackByPriority(MusicPriorityType::BossMusic);  // at once, no fade
    EXPECT_EQ(On(MusicPriorityType::BossMusic).State(), MusicState::Idle);
    EXPECT_EQ(On(MusicPriorityType::PowerupMusic).State(), MusicState::Playing);
}

// A waiting track is silent, so stopping it goes straight to Idle with no fade. It must not set
// off the handover that follows when the sounding track stops.
TEST_F(SoundManagerMusicTest, StoppingAQueuedTrackLeavesTheSoundingOne) {
    auto boss = Track("boss", MusicPriorityType::BossMusic, 0.0f);
    auto power = Track("power", MusicPriorityType::PowerupMusic, 0.0f);
    sm->PlayTrack(&boss);
    sm->PlayTrack(&power);
    sm->StopTrack(&power);
    EXPECT_EQ(On(MusicPriorityType::PowerupMusic).State(), MusicState::Idle);
    EXPECT_EQ(On(MusicPriorityType::BossMusic).State(), MusicState::Playing);
}

TEST_F(SoundManagerMusicTest, SuspendingForAnAdvertBringsBackOnlyTheHighestWaitingTrack) {
    auto boss = Track("boss", MusicPriorityType::BossMusic, 0.0f);
    auto power = Track("power", MusicPriorityType::PowerupMusic, 0.0f);
    sm->PlayTrack(&boss);
    sm->PlayTrack(&power);
    // The sounding track is stopped but keeps its claim: it goes to WaitingOnPriority, not Idle.
    // Both tracks now wait, and ResumeMusic has to choose boss over power by priority.
    sm->SuspendAllMusic();
    EXPECT_EQ(On(MusicPriorityType::BossMusic).State(), MusicState::WaitingOnPriority);
    EXPECT_FALSE(On(MusicPriorityType::BossMusic).Source().IsPlaying());
    sm->ResumeMusic();
    EXPECT_EQ(On(MusicPriorityType::BossMusic).State(), MusicState::Playing);
    EXPECT_EQ(On(MusicPriorityType::PowerupMusic).State(), MusicState::WaitingOnPriority);
}

TEST_F(SoundManagerMusicTest, FadesNeverOutlastTheClip) {
    // Half of the 10 s cross-fade is 5 s, which is longer than the clip, so the fade-in is cut to
    // min(5, 1) = 1 s.
    auto shortTrack = Track("short", MusicPriorityType::BaseTrack, 10.0f, false);  // 1 s clip, 5 s fade-in asked
    sm->PlayTrack(&shortTrack);
    EXPECT_NEAR(On(MusicPriorityType::BaseTrack).FadeInTime(), 1.0f, 1e-5f);
    // 1.1 s is 66 frames, just past the end of the clip. As the fade-in lasts as long as the clip,
    // the track has to be able to reach Idle from a fade as well as from Playing.
    Seconds(1.1f);  // a non-looping track ends during its fade-in
    EXPECT_EQ(On(MusicPriorityType::BaseTrack).State(), MusicState::Idle);
    EXPECT_FALSE(On(MusicPriorityType::BaseTrack).Source().IsPlaying());
}

TEST_F(SoundManagerMusicTest, UnsetConfigsAndUnknownKeysPlayNothing) {
    MusicConfig unset;
    sm->PlayTrack(&unset);
    sm->PlayTrack(nullptr);
    // This config is filled in, but its key is not in the clip table. It passes the check for
    // unset configs and fails at the clip lookup, which has its own warning.
    auto unknown = Track("unknown", MusicPriorityType::BaseTrack, 0.0f);
    sm->PlayTrack(&unknown);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "MusicConfig was null or no track was set."));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "No clips found for key unknown"));
    EXPECT_FALSE(On(MusicPriorityType::BaseTrack).IsBusy());
}

}  // namespace
}  // namespace QuorTesting
