#pragma once
// ParticleSystem: the timing of one emitter, without particles to draw. A
// play emits for `duration` seconds (again and again while looping); the
// system stays alive until the last particle's `startLifetime` has run out
// after emission ends. When it stops by itself, its stop action runs; the
// Callback action raises Stopped, the hook pooled effects use to go back.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"

#include <optional>

namespace Engine {

class Template;

enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

class ParticleSystem : public Component {
public:
    // Raised once each time a play ends by itself (emission over and every
    // particle gone) while the stop action is Callback.
    MulticastEvent<ParticleSystem&> Stopped;

    // Starts emitting from the beginning unless it is playing already.
    void Play();
    // Ends emission; live particles finish their lifetime, then it stops.
    void Stop();
    // Ends emission and drops every particle at once; no stop action runs.
    void StopAndClear();
    // Emitting or still showing particles.
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing && emitting; }
    // As IsPlaying: the system still has something to show.
    bool IsAlive() const { return playing; }
    // Seconds since the current play started.
    float PlayTime() const { return playTime; }

    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    bool Looping() const { return looping; }
    void SetLooping(bool value) { looping = value; }
    float StartLifetime() const { return startLifetime; }
    void SetStartLifetime(float seconds) { startLifetime = seconds; }
    // The speed every particle starts with, in units per second.
    float StartSpeed() const { return startSpeed; }
    void SetStartSpeed(float unitsPerSecond) { startSpeed = unitsPerSecond; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    ParticleStopAction StopAction() const { return stopAction; }
    void SetStopAction(ParticleStopAction action) { stopAction = action; }
    // Particles per second while emitting; 0 emits nothing but keeps the timing.
    float EmissionRateOverTime() const { return emissionRateOverTime; }
    void SetEmissionRateOverTime(float rate) { emissionRateOverTime = rate; }

    // The start lifetime authored on the first ParticleSystem of the
    // template's root object, read without making a copy; nothing when the
    // root has none.
    static std::optional<float> AuthoredStartLifetime(const Template& original);

    static void Describe(Content::TypeBuilder<ParticleSystem>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EndPlay();

    float duration = 1.0f;
    bool looping = false;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    bool playOnAwake = true;
    ParticleStopAction stopAction = ParticleStopAction::None;
    float emissionRateOverTime = 10.0f;

    bool playing = false;
    bool emitting = false;
    float playTime = 0.0f;
    float stopTime = 0.0f;  // play time at which emission ended
};

}  // namespace Engine
