// Sources on a device: play, pause, resume and stop reach the voice; the
// gain follows the volume and the mixer every frame; a voice that played out
// or a destroyed source lets go of it; the null device is never called.

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/fake_audio_device.h"
#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using AudioTesting::FakeAudioDevice;

class AudioSourceTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto owned = std::make_unique<FakeAudioDevice>();
        device = owned.get();
        Engine::AudioOutput::Use(std::move(owned));
        auto pcm = std::make_shared<Engine::PcmBuffer>();
        pcm->samples.assign(44100, 1000);
        clip = std::make_shared<Engine::AudioClip>("tone", pcm);
        mixer = std::make_shared<Engine::AudioMixer>(Engine::AudioMixer::BuiltIn());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::AudioOutput::Use(nullptr);
    }
    Engine::AudioSource& MakeSource(const std::string& group = Engine::AudioMixer::SoundGroup) {
        Engine::AudioSource& source = Engine::GameObject::Create("Source").AddComponent<Engine::AudioSource>();
        source.SetClip(clip);
        source.SetMixer(mixer);
        source.SetOutputGroup(group);
        return source;
    }
    const FakeAudioDevice::Voice& VoiceOf(const Engine::AudioSource& source) { return device->voices.at(source.Voice()); }

    FakeAudioDevice* device = nullptr;
    Engine::AudioClipRef clip;
    std::shared_ptr<Engine::AudioMixer> mixer;
};

TEST_F(AudioSourceTest, PlayPauseResumeAndStopReachTheVoice) {
    Engine::AudioSource& source = MakeSource();
    source.SetVolume(0.5f);
    source.SetPitch(1.5f);
    source.SetLoop(true);
    source.Play();
    ASSERT_NE(source.Voice(), 0u);
    EXPECT_EQ(VoiceOf(source).pcm, clip->Pcm());
    EXPECT_FLOAT_EQ(VoiceOf(source).gain, 0.5f);
    EXPECT_FLOAT_EQ(VoiceOf(source).pitch, 1.5f);
    EXPECT_TRUE(VoiceOf(source).loop);

    source.Pause();
    EXPECT_TRUE(VoiceOf(source).paused);
    source.Pause();  // a second pause changes nothing
    source.UnPause();
    EXPECT_FALSE(VoiceOf(source).paused);

    // Playing again restarts: the old voice stops, a new one starts.
    const Engine::VoiceId first = source.Voice();
    source.Play();
    EXPECT_NE(source.Voice(), first);
    EXPECT_EQ(device->voices.count(first), 0u);
    EXPECT_EQ(device->starts, 2);

    source.Stop();
    EXPECT_EQ(source.Voice(), 0u);
    EXPECT_TRUE(device->voices.empty());
    source.Stop();  // stopping twice stops once
    EXPECT_EQ(device->stops, 2);
}

TEST_F(AudioSourceTest, TheGainFollowsVolumeParametersAndSnapshotsEachFrame) {
    Engine::AudioSource& effect = MakeSource(Engine::AudioMixer::SoundGroup);
    Engine::AudioSource& music = MakeSource(Engine::AudioMixer::MusicGroup);
    effect.Play();
    music.Play();
    effect.SetVolume(0.8f);
    mixer->SetFloat("SfxVolume", -6.0f);
    mixer->SetFloat("MasterVolume", -2.0f);
    EXPECT_FLOAT_EQ(VoiceOf(effect).gain, 1.0f);  // nothing is sent before the frame ends
    Frames(1);
    EXPECT_NEAR(VoiceOf(effect).gain, 0.8f * std::pow(10.0f, -8.0f / 20.0f), 1e-5f);
    EXPECT_NEAR(VoiceOf(music).gain, std::pow(10.0f, -2.0f / 20.0f), 1e-5f);
    EXPECT_EQ(device->updates, 1);
}

TEST_F(AudioSourceTest, AVoiceThatPlayedOutOrASourceDestroyedLetsGo) {
    Engine::AudioSource& finished = MakeSource();
    Engine::AudioSource& destroyed = MakeSource();
    Engine::AudioSource& disabled = MakeSource();
    finished.Play();
    destroyed.Play();
    disabled.Play();
    device->voices.at(finished.Voice()).active = false;  // played out on the device
    Frames(1);
    EXPECT_EQ(finished.Voice(), 0u);
    const Engine::VoiceId destroyedVoice = destroyed.Voice();
    Engine::Destroy(destroyed.GetGameObject());
    disabled.GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(device->voices.count(destroyedVoice), 0u);
    EXPECT_EQ(disabled.Voice(), 0u);
    EXPECT_FALSE(disabled.IsPlaying());
    Frames(1);  // the dead entries are gone: no gain is sent for them
    EXPECT_EQ(device->voices.size(), 1u);  // only the played-out one, which the device keeps
}

TEST_F(AudioSourceTest, ReplacingTheDeviceSilencesTheOldVoicesAndTheNullDeviceIsNeverCalled) {
    Engine::AudioSource& source = MakeSource();
    source.Play();
    Engine::AudioOutput::Use(nullptr);
    device = nullptr;  // destroyed with its voices
    EXPECT_EQ(source.Voice(), 0u);
    EXPECT_FALSE(Engine::AudioOutput::Device().Sounds());
    source.Play();
    EXPECT_EQ(source.Voice(), 0u);
    EXPECT_TRUE(source.IsPlaying());  // the state is kept; only nothing sounds
    Frames(1);

    // A clip made from a length alone has no samples to send.
    auto owned = std::make_unique<FakeAudioDevice>();
    device = owned.get();
    Engine::AudioOutput::Use(std::move(owned));
    source.SetClip(std::make_shared<Engine::AudioClip>("timed", 2.0f));
    source.Play();
    EXPECT_EQ(device->starts, 0);
}

}  // namespace
