#pragma once
// CutscenePlayer: a headless timeline. It has a duration, output tracks that
// each name a stream and are bound to a scene object (what the stream
// drives), and signals at given times. Play starts it from 0; game time
// moves it on each frame, raising every signal whose time has come, in time
// order, once per play; at its duration it stops and raises Stopped. No pose
// or sound is evaluated: tracks are bindings that game code and tests read.
//   {"type":"CutscenePlayer","duration":2.5,"playOnAwake":false,
//    "tracks":[{"streamName":"BrakkAnims"}],
//    "signals":[{"time":1.2,"name":"PlayerDrop"}]}

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

struct CutsceneTrack {
    std::string streamName;
    Ref<GameObject> binding;

    static void Describe(Content::TypeBuilder<CutsceneTrack>& type);
};

struct CutsceneSignal {
    double time = 0.0;
    std::string name;

    static void Describe(Content::TypeBuilder<CutsceneSignal>& type);
};

class CutscenePlayer : public Component {
public:
    // A signal's name as its time passes while playing.
    MulticastEvent<const std::string&> Signalled;
    // The play reached its duration or was stopped.
    MulticastEvent<> Stopped;

    double Duration() const { return duration; }
    // A negative duration is taken as 0.
    void SetDuration(double seconds);
    const std::vector<CutsceneTrack>& Tracks() const { return tracks; }
    void AddTrack(std::string streamName);
    void AddSignal(double time, std::string name);

    // Binds every track of that stream name to the object (nullptr unbinds);
    // gives how many tracks were bound.
    std::size_t SetBinding(std::string_view streamName, GameObject* object);
    // The object bound to the first track of that stream name, or nullptr.
    GameObject* GetBinding(std::string_view streamName) const;

    // Starts from time 0 (again, when already playing).
    void Play();
    // Stops a play under way and raises Stopped; nothing when not playing.
    void Stop();
    bool IsPlaying() const { return playing; }
    // Seconds into the current or last play.
    double Time() const { return time; }

    static void Describe(Content::TypeBuilder<CutscenePlayer>& type);

protected:
    void Start() override;
    void Update() override;

private:
    double duration = 0.0;
    bool playOnAwake = false;
    std::vector<CutsceneTrack> tracks;
    std::vector<CutsceneSignal> signals;
    bool playing = false;
    double time = 0.0;
    std::size_t nextSignal = 0;
    // Counts plays and stops, so a handler that restarts or stops the
    // timeline ends the raising of the play it interrupted.
    std::uint64_t generation = 0;
};

}  // namespace Engine
