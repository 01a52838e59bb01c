#pragma once
// MusicTrackComponent: one of the six long-lived music voices, one per
// priority. It fades in, plays, fades out, pauses and waits behind a track
// of higher priority; the sound manager decides which one owns the music.
// Timers run on unscaled time, so music keeps going while the game is paused.

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/audio/audio_clip.h"
#include "presentation/audio_data/music_config.h"

#include <functional>
#include <string>

namespace Engine {
class AudioSource;
}

namespace Quor::Audio {

class SoundManager;

class MusicTrackComponent : public Engine::Component {
public:
    using Callback = std::function<void()>;
    // Flags values, as the state is stored and logged as a number.
    enum class MusicState : int { Idle = 1, FadingIn = 2, Playing = 4, Paused = 8, FadingOut = 16, WaitingOnPriority = 32 };

    MusicTrackComponent& Init(MusicPriorityType trackPriority, SoundManager& manager);

    void PlayTrack(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName, float fadeInLength,
                   float vol, bool loop, Callback cb, bool resumeNext);
    // Queues a track behind a sounding one of higher priority.
    void SetTrackData(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName, float vol, bool loop);
    // Fades out over at most the time left; without a playing source the
    // callback runs at once.
    void FadeOut(float fadeTime, Callback fadeCallback);
    void ForceEndFadeOut();
    void Pause();
    void Unpause(float fade);
    // Paused and waiting, so it can come back later.
    void SuspendTrack();
    void StopTrack();

    Engine::AudioSource& Source();
    MusicPriorityType Priority() const { return priority; }
    const std::string& TrackName() const { return trackName; }
    bool IsBusy() const { return isBusy; }
    void SetBusy(bool busy) { isBusy = busy; }
    float FadeInTime() const { return fadeInTime; }
    float FadeOutTime() const { return fadeOutTime; }
    float TrackTimer() const { return trackTimer; }
    MusicState State() const { return state; }
    bool IsWaitingOnPriority() const { return state == MusicState::WaitingOnPriority; }
    // Busy and fading in, playing or fading out.
    bool IsPlaying() const;
    bool IsFadingOut() const { return state == MusicState::FadingOut; }

protected:
    void Awake() override;
    void Update() override;

private:
    void EndOfClip();
    float ClipLength() const;
    void SetData(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName, float vol, bool loop);

    Engine::Ref<Engine::AudioSource> source;
    MusicPriorityType priority = MusicPriorityType::BaseTrack;
    std::string trackName;
    bool isBusy = false;
    Callback callback;
    Callback fadeoutCallback;
    float trackTimer = 0.0f;
    float fadeInTimer = 0.0f;
    float fadeOutTimer = 0.0f;
    float fadeInTime = 0.0f;
    float fadeOutTime = 0.0f;
    float targetVolume = 1.0f;
    MusicState state = MusicState::Idle;
    bool looping = false;
    bool resumeNextOnEnd = false;
    Engine::Ref<SoundManager> sm;
};

}  // namespace Quor::Audio
