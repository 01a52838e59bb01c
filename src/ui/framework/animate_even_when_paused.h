#pragma once
// AnimateEvenWhenPaused: plays one clip by sampling it on unscaled time, so
// interface animations run while the time scale is 0, and hands the clip's
// events to the object's receivers as they fall due. A looping clip starts
// over after its length but raises its events during the first pass only.

#include "engine/anim/animation_clip.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Quor::UI {

class AnimateEvenWhenPaused : public Engine::Component {
public:
    // From time 0 with the events due again; nothing without a clip.
    void Play();
    void SetPlaybackSpeed(float multiplier) { playbackSpeed = multiplier; }
    // A copy of the clip to play; nullptr clears it.
    void SetClip(const Engine::AnimationClip* clip);
    const Engine::AnimationClip* Clip() const { return hasClip ? &clip : nullptr; }
    bool IsAnimating() const { return isAnimating; }
    float AnimationTime() const { return animationTime; }

    static void Describe(Engine::Content::TypeBuilder<AnimateEvenWhenPaused>& type);

protected:
    void Update() override;

private:
    void FireDueEvents();

    float animationTime = 0.0f;
    bool isAnimating = false;
    std::size_t nextEvent = 0;
    Engine::AnimationClip clip;
    bool hasClip = false;
    float playbackSpeed = 1.0f;
};

}  // namespace Quor::UI
