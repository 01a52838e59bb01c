#pragma once
// Tween sequences: steps that play one after another on one timeline, each
// a scale or local move of an object (read where the object stands when its
// step begins) or a plain callback. A sequence is made playing or paused,
// runs on scaled or unscaled time each frame after Update, and is killed
// with the object it is linked to. A step whose object is gone is skipped
// silently (its time still passes). Once every step has run, the sequence
// ends and its handle reads as gone.
//
//   Engine::TweenSequence reveal = Engine::TweenSequence::Create({.link = &panel, .unscaledTime = true, .paused = true});
//   reveal.AppendScale(box, glm::vec3(1.0f), 0.35f, Engine::Ease::InCubic);
//   ...
//   reveal.Play();

#include "engine/object/handle.h"
#include "engine/tween/ease.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Engine {

class GameObject;

struct TweenSequenceTag;
using TweenSequenceHandle = Handle<TweenSequenceTag>;

struct TweenSequenceOptions {
    // Killed when this object is destroyed; none: lives until it ends or is killed.
    GameObject* link = nullptr;
    bool unscaledTime = false;
    // Made paused: nothing moves until Play.
    bool paused = false;
};

// A small value handle to one sequence; copies name the same sequence. Every
// call on a sequence that has ended or been killed does nothing.
class TweenSequence {
public:
    TweenSequence() = default;
    static TweenSequence Create(TweenSequenceOptions options = {});

    // Appends a step lasting `duration` seconds (0 or less: done at once).
    TweenSequence& AppendScale(GameObject& target, glm::vec3 to, float duration, Ease ease,
                               std::function<void()> onComplete = {});
    TweenSequence& AppendLocalMove(GameObject& target, glm::vec3 to, float duration, Ease ease,
                                   std::function<void()> onComplete = {});
    // A step of no length that runs the callback when the timeline reaches it.
    TweenSequence& AppendCallback(std::function<void()> callback);

    void Play();
    void Pause();
    // Ends the sequence where it stands, without running what is still to come.
    void Kill();

    bool IsActive() const;
    bool IsPlaying() const;
    // The sum of the steps' durations; 0 for a gone sequence.
    float Duration() const;
    // Seconds played so far.
    float Elapsed() const;
    // The number of steps appended.
    int StepCount() const;

    TweenSequenceHandle Handle() const { return handle; }

    // The number of live sequences (tests).
    static int ActiveCount();

private:
    explicit TweenSequence(TweenSequenceHandle handle) : handle(handle) {}
    TweenSequenceHandle handle;
};

}  // namespace Engine
