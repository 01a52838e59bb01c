#include "engine/anim/animation_events.h"

#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// A long frame over a short looping clip passes it a few times at most; more
// passes in one frame would only repeat the same footsteps.
constexpr int kMaxPassesPerFrame = 4;
}  // namespace

std::size_t DeliverAnimationEvent(GameObject& object, const std::string& function) {
    std::vector<Ref<Component>> receivers;
    for (std::size_t i = 0; Component* component = object.GetComponentAt(i); ++i)
        if (dynamic_cast<IAnimationEventReceiver*>(component)) receivers.emplace_back(component);
    std::size_t heard = 0;
    for (const Ref<Component>& ref : receivers) {
        Component* component = ref.Get();
        if (!component) continue;
        dynamic_cast<IAnimationEventReceiver*>(component)->OnAnimationEvent(function);
        ++heard;
    }
    return heard;
}

void AnimationEvent::Describe(Content::TypeBuilder<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time).Field("function", &AnimationEvent::function);
}

void AnimationEventClip::Describe(Content::TypeBuilder<AnimationEventClip>& type) {
    type.Field("state", &AnimationEventClip::state)
        .Field("length", &AnimationEventClip::length)
        .Field("loop", &AnimationEventClip::loop)
        .Field("whileBool", &AnimationEventClip::whileBool)
        .Field("events", &AnimationEventClip::events);
}

void AnimationEventPlayer::Describe(Content::TypeBuilder<AnimationEventPlayer>& type) {
    type.Field("clips", &AnimationEventPlayer::clips);
}

void AnimationEventPlayer::AddClip(AnimationEventClip clip) { clips.push_back(std::move(clip)); }

const AnimationEventClip* AnimationEventPlayer::ClipOf(int stateHash) const {
    for (const AnimationEventClip& clip : clips)
        if (Animator::StringToHash(clip.state) == stateHash) return &clip;
    return nullptr;
}

void AnimationEventPlayer::Update() {
    Animator* animator = GetComponent<Animator>();
    if (!animator || animator->LayerCount() == 0) return;
    // The base layer's state, or else the first clip whose bool is set.
    const AnimationEventClip* clip = ClipOf(animator->CurrentState(0));
    for (std::size_t i = 0; !clip && i < clips.size(); ++i)
        if (!clips[i].whileBool.empty() && animator->GetBool(clips[i].whileBool)) clip = &clips[i];
    const int state = clip ? Animator::StringToHash(clip->state) : animator->CurrentState(0);
    if (!tracking || state != playingState) {
        tracking = true;
        playingState = state;
        clipTime = 0.0f;
        fresh = true;
    }
    if (!clip || !(clip->length > 0.0f) || !std::isfinite(clip->length)) return;
    const float delta = static_cast<float>(Time::DeltaTime());
    if (!(delta > 0.0f)) return;
    // Walk the passes this frame covers; a pass that starts at the clip's 0
    // (the state's first frame, or a loop come round) takes events at 0 too.
    float start = clipTime;
    bool fromZero = fresh;
    fresh = false;
    float remaining = delta;
    const float length = clip->length;
    const bool loop = clip->loop;
    const std::size_t index = static_cast<std::size_t>(clip - clips.data());
    for (int pass = 0; pass < kMaxPassesPerFrame && remaining > 0.0f; ++pass) {
        const float end = std::min(length, start + remaining);
        if (index >= clips.size() || !RaiseBetween(clips[index], fromZero ? -1.0f : start, end)) return;
        remaining -= end - start;
        start = end;
        if (end < length || !loop) break;
        start = 0.0f;
        fromZero = true;
    }
    // Passes beyond the cap are skipped whole; the clip stays on its beat.
    clipTime = loop ? std::fmod(start + std::max(0.0f, remaining), length) : start;
}

bool AnimationEventPlayer::RaiseBetween(const AnimationEventClip& clip, float from, float to) {
    // Names first: a receiver may change the clips while it answers.
    std::vector<std::string> due;
    for (const AnimationEvent& event : clip.events)
        if (event.time > from && event.time <= to) due.push_back(event.function);
    if (due.empty()) return true;
    const Ref<AnimationEventPlayer> self(this);
    for (const std::string& function : due) {
        std::vector<IAnimationEventReceiver*> receivers;
        GetGameObject().GetComponents<IAnimationEventReceiver>(receivers);
        for (IAnimationEventReceiver* receiver : receivers) {
            receiver->OnAnimationEvent(function);
            if (!self) return false;
        }
    }
    return true;
}

}  // namespace Engine
