/*
 * Plays one music track on an AudioSource and moves it through fades, pauses and waiting for its
 * turn. PlayTrack starts a track at once, while SetTrackData only loads one that Unpause starts
 * later. Update counts the track and fade timers down, sets the volume of a fade from them and
 * calls EndOfClip when the track timer runs out. The end of a track is thus judged by these
 * timers, not by the source's own position.
 */
#include "presentation/audio/music_track_component.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "engine/audio/audio_source.h"
#include "presentation/audio/sound_manager.h"

#include <algorithm>

namespace Quor::Audio {

namespace {
// Called through a copy: the callback may replace the one it was stored in.
void CallCopy(const MusicTrackComponent::Callback& stored) {
    if (!stored) return;
    MusicTrackComponent::Callback copy = stored;
    copy();
}
}  // namespace

void MusicTrackComponent::Awake() {
    source = GetComponent<Engine::AudioSource>();
    if (!source) source = &GetGameObject().AddComponent<Engine::AudioSource>();
}

MusicTrackComponent& MusicTrackComponent::Init(MusicPriorityType trackPriority, SoundManager& manager) {
    priority = trackPriority;
    sm = &manager;
    return *this;
}

Engine::AudioSource& MusicTrackComponent::Source() {
    if (!source) source = &GetGameObject().AddComponent<Engine::AudioSource>();
    return *source.Get();
}

// A paused or waiting track stays busy but does not count as playing.
bool MusicTrackComponent::IsPlaying() const {
    return isBusy && (state == MusicState::FadingIn || state == MusicState::Playing || state == MusicState::FadingOut);
}

float MusicTrackComponent::ClipLength() const {
    const Engine::AudioSource* audio = source.Get();
    return audio && audio->Clip() ? audio->Clip()->Length() : 0.0f;
}

void MusicTrackComponent::SetData(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName, float vol,
                                  bool loop) {
    trackName = clipName;
    Engine::AudioSource& audio = Source();
    audio.SetClip(std::move(clip));
    targetVolume = vol;
    audio.SetVolume(vol);
    audio.SetLoop(loop);
    looping = loop;
    audio.SetOutputGroup(group);
}

void MusicTrackComponent::PlayTrack(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName,
                                    float fadeInLength, float vol, bool loop, Callback cb, bool resumeNext) {
    // Read before the clip is moved into SetData; afterwards the pointer is empty and the debug
    // line would have no title.
    const std::string clipTitle = clip ? clip->Name() : std::string();
    SetData(group, std::move(clip), clipName, vol, loop);
    callback = std::move(cb);
    resumeNextOnEnd = resumeNext;
    // A fade cannot outlast the clip: 5 seconds on a 3 second clip become 3. With no clip the
    // length is 0, so the track goes straight to Playing.
    fadeInTime = std::min(fadeInLength, ClipLength());
    trackTimer = ClipLength();
    fadeInTimer = fadeInTime;
    state = fadeInTime > 0.0f ? MusicState::FadingIn : MusicState::Playing;
    isBusy = true;
    Source().Play();
    if (sm && sm->ShowMusicDebug()) Engine::Log::Info("Playing Track name: {0} clip: {1}", clipName, clipTitle);
}

void MusicTrackComponent::SetTrackData(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName,
                                       float vol, bool loop) {
    if (sm && sm->ShowMusicDebug())
        Engine::Log::Info("Setting Track Data name: {0} clip: {1}", clipName, clip ? clip->Name() : std::string());
    state = MusicState::WaitingOnPriority;
    isBusy = true;
    SetData(group, std::move(clip), clipName, vol, loop);
    // Unpause needs the full length here: it limits the fade by this timer and starts the source
    // only when it is above 0.
    trackTimer = ClipLength();
}

void MusicTrackComponent::FadeOut(float fadeTime, Callback fadeCallback) {
    // With nothing sounding there is nothing to fade, so the callback runs at once and the state
    // is left alone.
    if (!Source().IsPlaying()) {
        if (fadeCallback) fadeCallback();
        return;
    }
    fadeoutCallback = std::move(fadeCallback);
    state = MusicState::FadingOut;
    fadeOutTime = fadeOutTimer = std::min(fadeTime, trackTimer);
}

void MusicTrackComponent::ForceEndFadeOut() {
    if (state != MusicState::FadingOut) return;
    Pause();
    CallCopy(fadeoutCallback);
}

void MusicTrackComponent::Pause() {
    if (!IsPlaying()) return;
    state = MusicState::Paused;
    Source().Pause();
}

void MusicTrackComponent::SuspendTrack() {
    // Unlike Pause, this does not check the state first. isBusy and the timers are kept, so
    // Unpause can go on from the same place.
    Source().Pause();
    state = MusicState::WaitingOnPriority;
}

void MusicTrackComponent::StopTrack() {
    if (IsPlaying() || state == MusicState::WaitingOnPriority) Source().Stop();
    isBusy = false;
    state = MusicState::Idle;
}

void MusicTrackComponent::Unpause(float fade) {
    if (state != MusicState::WaitingOnPriority && state != MusicState::Paused) return;
    if (fade > 0.0f) {
        state = MusicState::FadingIn;
        fadeInTime = fadeInTimer = std::min(fade, trackTimer);
    } else if (fadeInTimer > 0.0f) {
        state = MusicState::FadingIn;  // an interrupted fade-in goes on
    } else if (fadeOutTimer > 0.0f) {
        state = MusicState::FadingOut;
    } else {
        state = MusicState::Playing;
        Source().SetVolume(targetVolume);
    }
    if (trackTimer > 0.0f) {
        // A track loaded by SetTrackData has not been started yet, so it needs Play; a paused
        // source only needs UnPause.
        if (!Source().IsPlaying() && !Source().IsPaused()) Source().Play();
        Source().UnPause();
    }
}

void MusicTrackComponent::Update() {
    if (!isBusy) return;
    // Unscaled time keeps the timers running at normal speed when game time is slowed or stopped.
    const float dt = static_cast<float>(Engine::Time::UnscaledDeltaTime());
    switch (state) {
        case MusicState::FadingIn:
            trackTimer -= dt;
            fadeInTimer -= dt;
            // Rises linearly: with a target of 0.8, a 2 second fade and 0.5 left, the volume is
            // 0.8 * 1.5 / 2 = 0.6. The zero check avoids a division by zero after a loop has
            // cleared the fade.
            Source().SetVolume(fadeInTime == 0.0f ? targetVolume : targetVolume * (fadeInTime - fadeInTimer) / fadeInTime);
            if (trackTimer <= 0.0f) EndOfClip();
            else if (fadeInTimer <= 0.0f) state = MusicState::Playing;
            return;
        case MusicState::FadingOut:
            trackTimer -= dt;
            fadeOutTimer -= dt;
            Source().SetVolume(fadeOutTime == 0.0f ? 0.0f : targetVolume * fadeOutTimer / fadeOutTime);
            if (trackTimer <= 0.0f) {
                EndOfClip();
            } else if (fadeOutTimer <= 0.0f) {
                Pause();
                CallCopy(fadeoutCallback);
            }
            return;
        case MusicState::Playing:
            trackTimer -= dt;
            if (trackTimer <= 0.0f) EndOfClip();
            return;
        default: return;
    }
}

void MusicTrackComponent::EndOfClip() {
    if (looping) {
        // Clearing the fades lets one that was cut by the loop finish on the next update: a
        // fade-in reaches its target volume, a fade-out goes silent, pauses and calls its
        // callback.
        fadeInTimer = fadeOutTimer = fadeInTime = fadeOutTime = 0.0f;
        trackTimer = ClipLength();  // the source loops by itself; the state stays
    } else {
        state = MusicState::Idle;
        Source().Stop();
        // The state is already Idle here, so IsPlaying answers false while the manager resumes the
        // next track.
        if (resumeNextOnEnd && sm) sm->ResumeNextPriority(fadeOutTime);
        isBusy = false;
    }
    // Runs last, after isBusy is cleared for a track that ended, so a new track the callback
    // starts on this component is not undone. A looping track calls it at the end of each pass.
    CallCopy(callback);
}

}  // namespace Quor::Audio
