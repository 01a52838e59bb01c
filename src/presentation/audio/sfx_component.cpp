/*
 * Runs one pooled effect from request to return. Both play calls go through Prepare, which loads
 * the source and either starts it or arms the delay; Update then counts the time down and Finish
 * hands the source back. The manager marks the component busy before a play and clears the mark on
 * return, and Update does nothing without it. The manager counts a play after Prepare and uncounts
 * it when it finishes, is stopped or loses its object, so those calls must stay paired.
 */
#include "presentation/audio/sfx_component.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/audio/audio_source.h"
#include "presentation/audio/sound_manager.h"

namespace Quor::Audio {

void SfxComponent::Awake() {
    source = GetComponent<Engine::AudioSource>();
    if (!source) source = &GetGameObject().AddComponent<Engine::AudioSource>();
    sm = SoundManager::Existing();
}

Engine::AudioSource& SfxComponent::Source() {
    if (!source) source = &GetGameObject().AddComponent<Engine::AudioSource>();
    return *source.Get();
}

void SfxComponent::Prepare(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName, float vol,
                           bool looping, float delay, EndCallback cb, SfxCategory playCategory, float pitch) {
    sfxName = clipName;
    Engine::AudioSource& audio = Source();
    audio.SetClip(std::move(clip));
    category = playCategory;
    targetVolume = vol;
    const float scalar = sm ? sm->GetCategoryVolumeScalar(playCategory) : 1.0f;
    audio.SetVolume(scalar * vol);
    audio.SetLoop(looping);
    audio.SetOutputGroup(group);
    audio.SetPitch(pitch);
    callback = std::move(cb);
    sfxDelayTimer = delay;
    sfxTimer = 0.0f;
    if (delay <= 0.0f) StartPlaying();
    else state = SfxState::WaitingOnDelay;
}

void SfxComponent::PlaySfx(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName,
                           Engine::GameObject& requestingObj, float vol, bool looping, float delay, EndCallback cb,
                           SfxCategory playCategory, float pitch) {
    requestingObjHash = SoundManager::SourceId(requestingObj);
    // Attached only to share the requester's lifetime: effects are two-dimensional.
    GetTransform().SetParent(&requestingObj.GetTransform(), true);
    ignoreLimits = false;
    Prepare(group, std::move(clip), clipName, vol, looping, delay, std::move(cb), playCategory, pitch);
    // Comes after Prepare, because the manager files the effect under the name, category and hash
    // set by then.
    if (sm) sm->IncrementClip(*this);
}

void SfxComponent::ForcePlaySfx(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName, float vol,
                                float delay, bool skipLimits, EndCallback cb, SfxCategory playCategory, float pitch) {
    requestingObjHash = 0;
    ignoreLimits = skipLimits;
    Prepare(group, std::move(clip), clipName, vol, false, delay, std::move(cb), playCategory, pitch);
    if (sm) sm->IncrementClip(*this);
}

void SfxComponent::StartPlaying() {
    state = SfxState::Playing;
    Source().Play();
    sfxTimer = ClipLength();
}

float SfxComponent::ClipLength() const {
    const Engine::AudioSource* audio = source.Get();
    return audio && audio->Clip() ? audio->Clip()->Length() : 0.0f;
}

void SfxComponent::Update() {
    if (!isBusy) return;
    const float dt = static_cast<float>(Engine::Time::UnscaledDeltaTime());
    if (state == SfxState::Playing) {
        sfxTimer -= dt;
        if (sfxTimer > 0.0f) return;
        // Adds the length instead of resetting the timer, so the overshoot carries over: a 2 s
        // loop that reached -0.1 goes on from 1.9.
        if (Source().Loop()) sfxTimer += ClipLength();
        else Finish();
    } else if (state == SfxState::WaitingOnDelay) {
        sfxDelayTimer -= dt;
        if (sfxDelayTimer <= 0.0f) StartPlaying();
    }
}

void SfxComponent::Finish() {
    Source().Stop();
    // Uncounted and returned before the callback runs, so a callback that replays this key is not
    // held back by the count of the play that just ended.
    if (sm) sm->DecrementClip(*this);
    state = SfxState::Idle;
    if (sm) sm->ReturnSfxObject(*this);
    // Taken out first: the callback may start another play on this source.
    EndCallback finished = std::move(callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    callback = nullptr;
    if (finished) finished();
}

void SfxComponent::StopSfx() {
    Source().Stop();
    if (sm) sm->DecrementClip(*this);
    if (sm) sm->ReturnSfxObject(*this);
    state = SfxState::Idle;
}

void SfxComponent::Pause() {
    if (state != SfxState::WaitingOnDelay && state != SfxState::Playing) return;
    // Update advances neither timer in this state, so both keep the time they had left.
    state = SfxState::Paused;
    Source().Pause();
}

void SfxComponent::Unpause() {
    if (state != SfxState::Paused) return;
    // The delay timer tells which state was paused: it is above zero only until the sound has
    // started.
    if (sfxDelayTimer > 0.0f) {
        state = SfxState::WaitingOnDelay;
    } else if (sfxTimer > 0.0f) {
        state = SfxState::Playing;
        Source().UnPause();
    }
}

// Scales the unscaled targetVolume, so repeated changes do not compound: 0.5 at scalar 0.4 gives
// 0.2, whatever the scalar was before.
void SfxComponent::SetVolumeScalar(float newScalar) { Source().SetVolume(targetVolume * newScalar); }

// The component stays busy until the manager's delayed return, so it cannot be leased in between.
// The end callback is not run.
void SfxComponent::OnDisable() {
    if (Engine::AudioSource* audio = source.Get()) audio->Stop();
    if (SoundManager* manager = sm.Get()) manager->DelayedReturn(*this);
    state = SfxState::Idle;
}

void SfxComponent::OnDestroy() {
    if (Engine::AudioSource* audio = source.Get()) audio->Stop();
    state = SfxState::Destroyed;
    if (SoundManager* manager = sm.Get()) {
        manager->RemoveSfxCompOnDestroy(*this);
        // Busy means still counted. An idle source was uncounted when it was returned, and a
        // second decrement would take away another play's count.
        if (isBusy) manager->DecrementClip(*this);
    }
}

}  // namespace Quor::Audio
