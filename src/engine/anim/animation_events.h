#pragma once
// Animation events: named calls at given times of a state's clip. The
// AnimationEventPlayer sits on an animator's object with the clips of the
// states it has events for (state name, clip length, events); each frame it
// follows the state the animator's base layer plays on game time and, as
// the playing state passes an event's time, hands the event's function name
// to every component of the object that takes animation events. A state
// (re)entered starts its clip at 0; a looping clip raises its events on
// every pass, a clip that does not loop once per entry. A clip of no length
// raises nothing.
//   {"type":"AnimationEventPlayer","clips":[{"state":"Run","length":0.6,
//     "events":[{"time":0.15,"function":"FootstepFx"},{"time":0.45,"function":"FootstepFx"}]}]}

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <string>
#include <vector>

namespace Engine {

// Implemented by components that answer animation events by name.
class IAnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const std::string& function) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

class GameObject;

// Hands `function` to every IAnimationEventReceiver on the object (enabled
// or not, as the player below does), in component order; answers how many heard it. Receivers are taken first, so
// one that adds, removes or destroys components (its object's included) is
// safe.
std::size_t DeliverAnimationEvent(GameObject& object, const std::string& function);

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string function;

    static void Describe(Content::TypeBuilder<AnimationEvent>& type);
};

struct AnimationEventClip {
    std::string state;
    float length = 0.0f;  // seconds
    bool loop = true;
    // The headless animator enters no state from its parameters: a clip
    // with a bool named here also plays while that bool is set and the
    // layer's own state has no clip (a run clip on "Run", say).
    std::string whileBool;
    std::vector<AnimationEvent> events;

    static void Describe(Content::TypeBuilder<AnimationEventClip>& type);
};

class AnimationEventPlayer : public Component {
public:
    void AddClip(AnimationEventClip clip);
    // Seconds into the clip of the state now playing.
    float ClipTime() const { return clipTime; }

    static void Describe(Content::TypeBuilder<AnimationEventPlayer>& type);

protected:
    void Update() override;

private:
    const AnimationEventClip* ClipOf(int stateHash) const;
    // Raises the clip's events whose times lie in (from, to]; false when a
    // receiver destroyed this player.
    bool RaiseBetween(const AnimationEventClip& clip, float from, float to);

    std::vector<AnimationEventClip> clips;
    int playingState = 0;
    bool tracking = false;
    float clipTime = 0.0f;
    bool fresh = false;  // the state was entered and no time has passed in it
};

}  // namespace Engine
