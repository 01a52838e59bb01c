/*
 * Samples a clip onto its object each Update using unscaled time. SetClip only swaps the clip;
 * Play rewinds the time and the event index, so the two are normally called in that order. Update
 * samples first, then raises the events that are due, then advances.
 */
#include "ui/framework/animate_even_when_paused.h"

#include "engine/anim/animation_events.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"

#include <algorithm>
#include <cmath>

namespace Quor::UI {

void AnimateEvenWhenPaused::Describe(Engine::Content::TypeBuilder<AnimateEvenWhenPaused>& type) {
    type.Field("playbackSpeed", &AnimateEvenWhenPaused::playbackSpeed);
}

void AnimateEvenWhenPaused::SetClip(const Engine::AnimationClip* value) {
    hasClip = value != nullptr;
    clip = value ? *value : Engine::AnimationClip{};
}

void AnimateEvenWhenPaused::Play() {
    if (!hasClip) return;
    animationTime = 0.0f;
    nextEvent = 0;
    isAnimating = true;
}

void AnimateEvenWhenPaused::Update() {
    if (!hasClip || !isAnimating) return;
    const float length = clip.length;
    if (animationTime < length) {
        clip.Sample(GetGameObject(), std::min(animationTime, length));
        FireDueEvents();
        animationTime += static_cast<float>(Engine::Time::UnscaledDeltaTime()) * playbackSpeed;
        return;
    }
    // Clamping shows the exact end pose and lets events at the very end fire: at length 1.0, a
    // time of 1.2 becomes 1.0. A loop therefore restarts at 0, without the extra 0.2.
    animationTime = length;
    clip.Sample(GetGameObject(), length);
    FireDueEvents();
    if (clip.wrapMode != Engine::WrapMode::Loop) isAnimating = false;
    // A clip of length 0 stays at 0 rather than taking a modulo by zero.
    else animationTime = length > 0.0f ? std::fmod(animationTime, length) : 0.0f;
}

// Relies on the events being sorted by time, since it stops at the first one not yet due.
void AnimateEvenWhenPaused::FireDueEvents() {
    while (nextEvent < clip.events.size() && clip.events[nextEvent].time <= animationTime) {
        // A copy: a receiver may replace this clip.
        const std::string function = clip.events[nextEvent].function;
        // Advanced before delivery, so a receiver that calls Play keeps its rewound index.
        ++nextEvent;
        // A receiver may destroy this component; the reference then tests false and the loop ends
        // without touching members.
        Engine::Ref<AnimateEvenWhenPaused> self(*this);
        if (Engine::DeliverAnimationEvent(GetGameObject(), function) == 0)
            Engine::Log::Error("No receiver took the animation event {0} on {1}", function, GetGameObject().Name());
        if (!self) return;
    }
}

}  // namespace Quor::UI
