#pragma once
// CutscenePlayer: a headless timeline. It has a duration and tracks; each
// track names a stream and is bound to a scene object (what the stream
// drives). Any track may carry signals: named markers at given times. Play
// starts it from 0; game time moves it on each frame, and every signal whose
// time has come is raised once per play, all tracks together in time order
// (equal times in track order, then in the track's own order): Signalled
// hears each one, and every component of the track's bound object that
// takes cut-scene signals is handed its name. A track that was never bound
// hands its signals to the timeline's own object; one whose object is gone
// hands them to nobody; a switched-off receiver hears none. At its duration
// the timeline stops and raises Stopped. No pose or sound is evaluated:
// tracks are bindings that game code and tests read.
//   {"type":"CutscenePlayer","duration":2.5,"playOnAwake":false,
//    "tracks":[{"streamName":"BrakkAnims"},
//              {"streamName":"IntroSignals","signals":[{"time":1.2,"name":"PlayerDrop"}]}]}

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

// Implemented by components that answer a signal track's signals by name.
class ICutsceneSignalReceiver {
public:
    virtual void OnCutsceneSignal(const std::string& name) = 0;

protected:
    ~ICutsceneSignalReceiver() = default;
};

struct CutsceneSignal {
    double time = 0.0;
    std::string name;

    static void Describe(Content::TypeBuilder<CutsceneSignal>& type);
};

struct CutsceneTrack {
    std::string streamName;
    Ref<GameObject> binding;
    std::vector<CutsceneSignal> signals;  // kept in time order

    static void Describe(Content::TypeBuilder<CutsceneTrack>& type);
};

class CutscenePlayer : public Component {
public:
    // A signal's name as its time passes while playing, before its receivers.
    MulticastEvent<const std::string&> Signalled;
    // The play reached its duration or was stopped.
    MulticastEvent<> Stopped;

    double Duration() const { return duration; }
    // A negative duration is taken as 0.
    void SetDuration(double seconds);
    const std::vector<CutsceneTrack>& Tracks() const { return tracks; }
    // Adds a track; gives its index.
    std::size_t AddTrack(std::string streamName);
    // Adds a signal to the track at that index (an index past the tracks is
    // logged and ignored). During a play, a signal placed before the ones
    // already raised on its track waits for the next play.
    void AddSignal(std::size_t track, double time, std::string name);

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
    // The track whose next signal is due first at the current time, or the
    // track count when none is due.
    std::size_t NextDueTrack() const;
    // Hands the signal to Signalled and the track's receivers; false when a
    // handler stopped, restarted or destroyed the timeline.
    bool Raise(std::size_t track, const std::string& name);

    double duration = 0.0;
    bool playOnAwake = false;
    std::vector<CutsceneTrack> tracks;
    bool playing = false;
    double time = 0.0;
    // Per track: the index of its next signal in this play.
    std::vector<std::size_t> nextSignal;
    // Counts plays and stops, so a handler that restarts or stops the
    // timeline ends the raising of the play it interrupted.
    std::uint64_t generation = 0;
};

}  // namespace Engine
