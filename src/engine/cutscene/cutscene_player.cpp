/*
 * Advances a cut-scene clock by game time and raises the signals it passes, merging all tracks
 * into one time order. Update moves the clock, asks NextDueTrack for the earliest waiting signal,
 * steps that track's cursor in nextSignal and hands the name to Raise, until nothing is due or a
 * handler interferes. Play and Stop bump generation, which Raise compares to notice such
 * interference. The cursors rely on each track's signals being sorted, which Start and AddSignal
 * see to.
 */
#include "engine/cutscene/cutscene_player.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

bool EarlierSignal(const CutsceneSignal& a, const CutsceneSignal& b) { return a.time < b.time; }

}  // namespace

void CutsceneSignal::Describe(Content::TypeBuilder<CutsceneSignal>& type) {
    type.Field("time", &CutsceneSignal::time).Field("name", &CutsceneSignal::name);
}

void CutsceneTrack::Describe(Content::TypeBuilder<CutsceneTrack>& type) {
    type.Field("streamName", &CutsceneTrack::streamName)
        .Field("binding", &CutsceneTrack::binding)
        .Field("signals", &CutsceneTrack::signals);
}

void CutscenePlayer::Describe(Content::TypeBuilder<CutscenePlayer>& type) {
    type.Field("duration", &CutscenePlayer::duration)
        .Field("playOnAwake", &CutscenePlayer::playOnAwake)
        .Field("tracks", &CutscenePlayer::tracks);
}

void CutscenePlayer::SetDuration(double seconds) { duration = std::max(0.0, seconds); }

std::size_t CutscenePlayer::AddTrack(std::string streamName) {
    tracks.push_back(CutsceneTrack{std::move(streamName), {}, {}});
    nextSignal.resize(tracks.size(), 0);
    return tracks.size() - 1;
}

void CutscenePlayer::AddSignal(std::size_t track, double signalTime, std::string name) {
    if (track >= tracks.size()) {
        Log::Error("Cut-scene " + GetGameObject().Name() + " has no track " + std::to_string(track) + " for signal " +
                   name);
        return;
    }
    std::vector<CutsceneSignal>& signals = tracks[track].signals;
    CutsceneSignal added{signalTime, std::move(name)};
    // Kept in time order (after equal times) so a play walks them once.
    auto at = std::upper_bound(signals.begin(), signals.end(), added, EarlierSignal);
    const auto index = static_cast<std::size_t>(at - signals.begin());
    signals.insert(at, std::move(added));
    nextSignal.resize(tracks.size(), 0);
    // A signal placed before the cursor shifts the waiting one up. With times 1, 2, 4 and cursor
    // 2, adding 1.5 lands at index 1, so the cursor becomes 3 and still means 4; otherwise 2 would
    // be raised twice.
    if (index < nextSignal[track]) ++nextSignal[track];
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
    for (CutsceneTrack& track : tracks) std::stable_sort(track.signals.begin(), track.signals.end(), EarlierSignal);
    // A play begun before this Start is left to run on, not restarted.
    if (playOnAwake && !playing) Play();
}

void CutscenePlayer::Play() {
    ++generation;
    playing = true;
    time = 0.0;
    nextSignal.assign(tracks.size(), 0);
}

// The state is settled before Stopped is raised and no member is touched afterwards, so a handler
// may call Play again or destroy the timeline.
void CutscenePlayer::Stop() {
    if (!playing) return;
    ++generation;
    playing = false;
    Stopped.Raise();
}

std::size_t CutscenePlayer::NextDueTrack() const {
    std::size_t due = tracks.size();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::vector<CutsceneSignal>& signals = tracks[i].signals;
        if (nextSignal[i] >= signals.size()) continue;
        const double at = signals[nextSignal[i]].time;
        if (at > time) continue;
        // Strictly earlier only: equal times go in track order.
        if (due == tracks.size() || at < tracks[due].signals[nextSignal[due]].time) due = i;
    }
    return due;
}

bool CutscenePlayer::Raise(std::size_t track, const std::string& name) {
    // Comparing generation rather than playing also catches a handler that stops and replays,
    // after which playing is true again.
    const std::uint64_t play = generation;
    const Ref<CutscenePlayer> self(this);
    auto interrupted = [&] { return !self || generation != play || GetGameObject().IsDestroyQueued(); };
    // The receivers are gathered before the event: a Signalled handler may
    // rebind the track, and this signal still goes where it was bound.
    const CutsceneTrack& from = tracks[track];
    // An empty handle means never bound, while a dead one gives nullptr and so no receiver. The
    // from reference is read only up to here, since a Signalled handler that adds tracks can move
    // the vector's storage.
    GameObject* receiverObject = from.binding.Handle() == ObjectHandle{} ? &GetGameObject() : from.binding.Get();
    const Ref<GameObject> receiver(receiverObject);
    Signalled.Raise(name);
    if (interrupted()) return false;
    GameObject* target = receiver.Get();
    if (!target) return true;
    std::vector<ICutsceneSignalReceiver*> receivers;
    target->GetComponents<ICutsceneSignalReceiver>(receivers);
    // Each receiver is held by Ref: an earlier one may remove a later one.
    // A switched-off receiver hears nothing.
    std::vector<Ref<Component>> held;
    held.reserve(receivers.size());
    for (ICutsceneSignalReceiver* each : receivers) held.emplace_back(dynamic_cast<Component*>(each));
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        if (Component* live = held[i].Get(); !live || !live->IsActiveAndEnabled()) continue;
        receivers[i]->OnCutsceneSignal(name);
        if (interrupted()) return false;
    }
    return true;
}

void CutscenePlayer::Update() {
    if (!playing) return;
    // Clamping means signals later than duration are never raised, while one exactly at duration
    // goes out before Stop.
    time = std::min(duration, time + Time::DeltaTime());
    // NextDueTrack indexes nextSignal unchecked, so it must cover every track.
    nextSignal.resize(tracks.size(), 0);
    for (std::size_t track = NextDueTrack(); track < tracks.size(); track = NextDueTrack()) {
        // A copy: a handler may add signals or destroy the timeline.
        const std::string name = tracks[track].signals[nextSignal[track]].name;
        // Advanced before raising, so a handler that adds signals finds this one already passed.
        ++nextSignal[track];
        // On false this object may be gone, so no member is touched.
        if (!Raise(track, name)) return;
    }
    if (time >= duration) Stop();
}

}  // namespace Engine
