#include "engine/cutscene/cutscene_player.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"

#include <algorithm>
#include <utility>

namespace Engine {

void CutsceneTrack::Describe(Content::TypeBuilder<CutsceneTrack>& type) {
    type.Field("streamName", &CutsceneTrack::streamName).Field("binding", &CutsceneTrack::binding);
}

void CutsceneSignal::Describe(Content::TypeBuilder<CutsceneSignal>& type) {
    type.Field("time", &CutsceneSignal::time).Field("name", &CutsceneSignal::name);
}

void CutscenePlayer::Describe(Content::TypeBuilder<CutscenePlayer>& type) {
    type.Field("duration", &CutscenePlayer::duration)
        .Field("playOnAwake", &CutscenePlayer::playOnAwake)
        .Field("tracks", &CutscenePlayer::tracks)
        .Field("signals", &CutscenePlayer::signals);
}

void CutscenePlayer::SetDuration(double seconds) { duration = std::max(0.0, seconds); }

void CutscenePlayer::AddTrack(std::string streamName) { tracks.push_back(CutsceneTrack{std::move(streamName), {}}); }

void CutscenePlayer::AddSignal(double signalTime, std::string name) {
    CutsceneSignal added{signalTime, std::move(name)};
    // Kept in time order (stable for equal times) so a play walks them once.
    auto at = std::upper_bound(signals.begin(), signals.end(), added.time,
                               [](double t, const CutsceneSignal& s) { return t < s.time; });
    signals.insert(at, std::move(added));
}

std::size_t CutscenePlayer::SetBinding(std::string_view streamName, GameObject* object) {
    std::size_t bound = 0;
    for (CutsceneTrack& track : tracks) {
        if (track.streamName != streamName) continue;
        track.binding = object;
        ++bound;
    }
    return bound;
}

GameObject* CutscenePlayer::GetBinding(std::string_view streamName) const {
    for (const CutsceneTrack& track : tracks)
        if (track.streamName == streamName) return track.binding.Get();
    return nullptr;
}

void CutscenePlayer::Start() {
    // Authored signals may come in any order.
    std::stable_sort(signals.begin(), signals.end(),
                     [](const CutsceneSignal& a, const CutsceneSignal& b) { return a.time < b.time; });
    if (playOnAwake && !playing) Play();
}

void CutscenePlayer::Play() {
    ++generation;
    playing = true;
    time = 0.0;
    nextSignal = 0;
}

void CutscenePlayer::Stop() {
    if (!playing) return;
    ++generation;
    playing = false;
    Stopped.Raise();
}

void CutscenePlayer::Update() {
    if (!playing) return;
    const std::uint64_t play = generation;
    Ref<CutscenePlayer> self(this);
    time = std::min(duration, time + Time::DeltaTime());
    while (nextSignal < signals.size() && signals[nextSignal].time <= time) {
        // A copy: a handler may add signals or destroy the timeline.
        const std::string name = signals[nextSignal].name;
        ++nextSignal;
        Signalled.Raise(name);
        // Stopped, restarted or destroyed by a handler: that raise is over.
        if (!self || generation != play || GetGameObject().IsDestroyQueued()) return;
    }
    if (time >= duration) Stop();
}

}  // namespace Engine
