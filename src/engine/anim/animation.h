#pragma once
// Animation: plays one authored clip at a time on its object, by name, on
// game time (a time scale of 0 holds it). Each frame while playing it moves
// the clip's time on, samples the clip there and raises the events it
// passed; events go to the object's IAnimationEventReceivers, and an event
// nobody receives logs an error naming the function and the object. At the
// clip's end its wrap mode decides: Once stops on the last frame, Loop goes
// round again (raising its events on every pass), Clamp holds the last
// frame while still playing.
//   {"type":"Animation","clip":"Idle","playAutomatically":true,"clips":[...]}
// With playAutomatically the named clip starts when the component is enabled.

#include "engine/anim/animation_clip.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animation : public Component {
public:
    // Adds a clip (a clip of the same name is replaced).
    void AddClip(AnimationClip clip);
    // The clip of that name, or null.
    const AnimationClip* GetClip(std::string_view name) const;
    const std::vector<AnimationClip>& Clips() const { return clips; }
    // The clip's length in seconds; 0 for a name it does not hold.
    float Length(std::string_view name) const;

    // Starts the clip from 0; false, with a warning, for a name it does not hold.
    bool Play(std::string_view name);
    // Starts the default clip; false when there is none.
    bool Play();
    // Stops where it is; the pose stays.
    void Stop();
    // Puts the clip playing back at 0 (its events due again); playing or not
    // is unchanged.
    void Rewind();

    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const;
    // The clip playing or last played; null before any.
    const AnimationClip* CurrentClip() const;
    // Seconds into the current clip.
    float Time() const { return time; }

    const std::string& DefaultClip() const { return defaultClip; }
    void SetDefaultClip(std::string name) { defaultClip = std::move(name); }

    static void Describe(Content::TypeBuilder<Animation>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // Raises the current clip's events in (from, to], or [0, to] when
    // `fromStart`; false when a receiver destroyed this component.
    bool RaiseEvents(float from, float to, bool fromStart);

    std::vector<AnimationClip> clips;
    std::string defaultClip;
    bool playAutomatically = true;

    int current = -1;
    float time = 0.0f;
    bool playing = false;
    bool fresh = false;  // no time has passed since the clip (re)started
    std::uint32_t generation = 0;  // counts Play, Stop and Rewind
};

}  // namespace Engine
