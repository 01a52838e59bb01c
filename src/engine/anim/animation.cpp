#include "engine/anim/animation.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {
// A long frame over a short looping clip goes round a few times at most;
// more passes in one frame would only repeat the same events.
constexpr int kMaxPassesPerFrame = 4;
}  // namespace

void Animation::Describe(Content::TypeBuilder<Animation>& type) {
    type.Field("clips", &Animation::clips)
        .Field("clip", &Animation::defaultClip)
        .Field("playAutomatically", &Animation::playAutomatically);
}

void Animation::AddClip(AnimationClip clip) {
    clip.SortEvents();
    for (AnimationClip& held : clips)
        if (held.name == clip.name) {
            held = std::move(clip);
            return;
        }
    clips.push_back(std::move(clip));
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

float Animation::Length(std::string_view name) const {
    const AnimationClip* clip = GetClip(name);
    return clip ? clip->length : 0.0f;
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) {
        Log::Warning("Animation on {0} has no clip \"{1}\"", Name(), name);
        return false;
    }
    current = static_cast<int>(clip - clips.data());
    ++generation;
    time = 0.0f;
    playing = true;
    fresh = true;
    return true;
}

bool Animation::Play() { return !defaultClip.empty() && Play(defaultClip); }

void Animation::Stop() {
    ++generation;
    playing = false;
}

void Animation::Rewind() {
    ++generation;
    time = 0.0f;
    fresh = true;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationClip* clip = CurrentClip();
    return playing && clip && clip->name == name;
}

const AnimationClip* Animation::CurrentClip() const {
    return current >= 0 && current < static_cast<int>(clips.size()) ? &clips[static_cast<std::size_t>(current)]
                                                                     : nullptr;
}

void Animation::Awake() {
    for (AnimationClip& clip : clips) clip.SortEvents();
}

void Animation::OnEnable() {
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

bool Animation::RaiseEvents(float from, float to, bool fromStart) {
    const AnimationClip* clip = CurrentClip();
    if (!clip) return true;
    // Names first: a receiver may change the clips while it answers.
    std::vector<std::string> due;
    for (const AnimationEvent& event : clip->events)
        if ((fromStart ? event.time >= from : event.time > from) && event.time <= to) due.push_back(event.function);
    const Ref<Animation> self(this);
    for (const std::string& function : due) {
        if (DeliverAnimationEvent(GetGameObject(), function) == 0)
            Log::Error("Animation event \"{0}\" on {1} has no receiver", function, Name());
        if (!self) return false;
    }
    return true;
}

void Animation::Update() {
    if (!playing || !CurrentClip()) return;
    const float delta = static_cast<float>(Engine::Time::DeltaTime());
    if (!(delta > 0.0f)) {
        // Held by a time scale of 0: the pose stays where the clip is.
        CurrentClip()->Sample(GetGameObject(), time);
        return;
    }
    const float length = CurrentClip()->length;
    const WrapMode wrap = CurrentClip()->wrapMode;
    // A receiver that plays, stops or rewinds while it answers an event has
    // the last word over this frame's advance.
    const std::uint32_t playedAs = generation;
    const Ref<Animation> self(this);
    if (!(length > 0.0f) || !std::isfinite(length)) {
        // No length to move through: the first frame is the whole clip.
        const bool first = std::exchange(fresh, false);
        time = 0.0f;
        if (first && !RaiseEvents(0.0f, 0.0f, true)) return;
        if (generation != playedAs) return;
        if (const AnimationClip* clip = CurrentClip()) clip->Sample(GetGameObject(), 0.0f);
        if (wrap == WrapMode::Once) playing = false;
        return;
    }
    float start = std::clamp(time, 0.0f, length);
    bool fromStart = std::exchange(fresh, false);
    float remaining = delta;
    bool ended = false;
    for (int pass = 0; pass < kMaxPassesPerFrame; ++pass) {
        const float end = std::min(length, start + remaining);
        if (!RaiseEvents(start, end, fromStart)) return;
        remaining -= end - start;
        start = end;
        fromStart = false;
        if (end < length) break;
        if (wrap != WrapMode::Loop) {
            ended = true;
            break;
        }
        start = 0.0f;
        fromStart = true;
        if (!(remaining > 0.0f)) break;
    }
    // Passes beyond the cap are skipped whole; the loop keeps its beat.
    if (wrap == WrapMode::Loop && remaining > 0.0f) start = std::fmod(start + remaining, length);
    if (!self || generation != playedAs) return;
    time = start;
    fresh = fromStart;
    if (const AnimationClip* clip = CurrentClip()) clip->Sample(GetGameObject(), time);
    if (ended && wrap == WrapMode::Once) playing = false;
}

}  // namespace Engine
