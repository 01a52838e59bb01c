// The sound manager's music: one track component per priority; the one that
// owns the music is playingTrack. A request below the sounding priority
// waits on its own component; one at or above it fades the sounding track
// out, suspends it and starts the highest waiting track.

#include "presentation/audio/music_track_component.h"
#include "presentation/audio/sound_manager.h"

#include <algorithm>
#include <array>

namespace Quor::Audio {

// Yields null both for a priority without an entry and for an entry whose reference no longer
// resolves, so callers need only one null test.
MusicTrackComponent* SoundManager::Track(MusicPriorityType priority) const {
    auto found = musicDictionary.find(priority);
    return found == musicDictionary.end() ? nullptr : found->second.Get();
}

MusicTrackComponent* SoundManager::PlayingTrack() const { return playingTrack.Get(); }

void SoundManager::PlayTrack(const MusicConfig* config, SfxEndCallback onEndCallback) {
    if (!config || !config->IsSet()) {
        LogWarning("MusicConfig was null or no track was set.");
        return;
    }
    // The whole cross-fade time is handed on, because the overload halves it itself. StopTrack
    // differs: its overload takes a fade that has already been halved.
    PlayTrack(config->trackName, config->priority, config->trackVolume, config->looping, config->crossFadeTime,
              std::move(onEndCallback));
}

void SoundManager::PlayTrack(const std::string& clipName, MusicPriorityType priority, float vol, bool loop,
                             float crossFadeTime, SfxEndCallback onEndCallback) {
    Engine::AudioClipRef clip = DrawClip(clipName);
    if (!clip) {
        LogWarning("No clips found for key " + clipName);
        return;
    }
    MusicTrackComponent* track = Track(priority);
    if (!track) return;
    // The same track is never restarted or queued twice.
    if ((track->IsPlaying() || track->IsWaitingOnPriority()) && track->TrackName() == clipName) return;
    // A crossFadeTime of 2 gives 1 second, spent on fading out the sounding track or, when no
    // track is busy, handed to the new one as it starts.
    const float half = crossFadeTime * 0.5f;
    MusicTrackComponent* current = playingTrack.Get();
    if (current && current->IsBusy()) {
        // The request is stored before the priorities are compared, so that a lower one can still
        // be found by ResumeNextPriority later.
        track->SetTrackData(Engine::AudioMixer::MusicGroup, std::move(clip), clipName, vol, loop);
        // Only a strictly lower sort value waits. PowerupMusic (1) stays queued under BossMusic
        // (2), while NpcMusic (5) displaces MenuMusic (4), and an equal priority displaces too.
        if (MusicPriority::GetSortValue(priority) < MusicPriority::GetSortValue(current->Priority())) return;
        // The callback runs after this call has returned, so it holds a reference that it can test
        // instead of a bare this pointer.
        current->FadeOut(half, [self = Engine::Ref<SoundManager>(this)] {
            SoundManager* manager = self.Get();
            if (!manager) return;
            // The owner is read when the fade ends, since it may have changed meanwhile. It must
            // be suspended before the scan, which gives up at the first track that still plays.
            if (MusicTrackComponent* owner = manager->playingTrack.Get()) owner->SuspendTrack();
            manager->ResumeNextPriority(0.0f);
        });
        return;
    }
    track->PlayTrack(Engine::AudioMixer::MusicGroup, std::move(clip), clipName, half, vol, loop, std::move(onEndCallback), true);
    playingTrack = track;
}

void SoundManager::StopTrack(const MusicConfig* config) {
    if (!config || !config->IsSet()) {
        LogWarning("Music config is null or no track is set.");
        return;
    }
    StopTrack(config->trackName, config->crossFadeTime * 0.5f);
}

void SoundManager::StopTrack(const std::string& trackName, float fadeTime) {
    MusicTrackComponent* track = nullptr;
    // The search follows the declaration order of the priorities, not their precedence; if two
    // components hold the same name, the earlier one is stopped.
    for (MusicPriorityType priority : kAllMusicPriorities) {
        MusicTrackComponent* candidate = Track(priority);
        if (candidate && candidate->TrackName() == trackName) {
            track = candidate;
            break;
        }
    }
    if (!track) return;
    if (track != playingTrack.Get()) {
        track->StopTrack();  // queued, suspended or idle: nothing else resumes
        return;
    }
    if (fadeTime > 0.0f) {
        // The same fadeTime serves both sides: a config with a cross-fade of 2 fades this track
        // out for 1 second, then the next one in for 1 second. The component is stopped first, or
        // the scan could find it still playing.
        track->FadeOut(fadeTime, [self = Engine::Ref<SoundManager>(this), stopped = Engine::Ref<MusicTrackComponent>(track),
                                  fadeTime] {
            if (MusicTrackComponent* component = stopped.Get()) component->StopTrack();
            if (SoundManager* manager = self.Get()) manager->ResumeNextPriority(fadeTime);
        });
        return;
    }
    track->StopTrack();
    ResumeNextPriority(0.0f);
}

// Stops without a fade. The next track is resumed only if the stopped one owned the music;
// otherwise the sounding track carries on undisturbed.
void SoundManager::StopTrackByPriority(MusicPriorityType priority) {
    MusicTrackComponent* track = Track(priority);
    if (!track) return;
    track->StopTrack();
    if (track == playingTrack.Get()) {
        track->StopTrack();
        ResumeNextPriority(0.0f);
    }
}

void SoundManager::ResumeNextPriority(float fadeTime) {
    std::array<MusicPriorityType, std::size(kAllMusicPriorities)> order{};
    std::copy(std::begin(kAllMusicPriorities), std::end(kAllMusicPriorities), order.begin());
    // The enum's numbers are not the precedence (NpcMusic is 2 but sorts as 5), so the scan needs
    // this sorted copy. It ascends, hence the reverse walk below, which starts at NpcMusic and
    // ends at BaseTrack.
    std::stable_sort(order.begin(), order.end(), [](MusicPriorityType a, MusicPriorityType b) {
        return MusicPriority::PrioritySorter(a, b) < 0;
    });
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        MusicTrackComponent* track = Track(*it);
        if (!track) continue;
        if (track->IsPlaying()) return;  // music already sounds at this level or above
        // The first waiting track wins and becomes the owner. If none waits, playingTrack keeps
        // its old value, so a set pointer alone does not mean that music sounds; PlayTrack also
        // asks IsBusy.
        if (track->IsWaitingOnPriority()) {
            track->Unpause(fadeTime > 0.0f ? fadeTime : track->FadeInTime());
            playingTrack = track;
            return;
        }
    }
}

void SoundManager::SuspendAllMusic() {
    for (const auto& [priority, ref] : musicDictionary)
        if (MusicTrackComponent* track = ref.Get(); track && track->IsPlaying()) track->SuspendTrack();
}

// At most one track comes back, the highest waiting one, however many were suspended.
void SoundManager::ResumeMusic() { ResumeNextPriority(0.0f); }

// Waiting tracks are stopped as well and no scan follows, so nothing takes over.
void SoundManager::StopAllTracks() {
    for (const auto& [priority, ref] : musicDictionary)
        if (MusicTrackComponent* track = ref.Get()) track->StopTrack();
}

}  // namespace Quor::Audio
