#pragma once
// ParticleSystem: one emitter. Its timing runs each frame, headless or not: a
// play emits for `duration` seconds (again and again while looping); the
// system stays alive until the last particle's `startLifetime` has run out
// after emission ends. When it stops by itself, its stop action runs; the
// Callback action raises Stopped, the hook pooled effects use to go back.
//
// The particles themselves are simulated only while a camera draws them (its
// ParticleSystemRenderer asks, see Simulate), from a generator of their own
// seeded from the presentation stream, so they never change the game's draws:
// rate over time (or a rate curve over the cycle) and bursts emit from the
// shape (cone, sphere or box) with the start lifetime (constant, or a curve
// over the cycle), speed, size and colour; gravity pulls them; colour and
// size change over each particle's life.

#include "engine/anim/animation_curve.h"
#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Template;

enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
    static void Describe(Content::TypeBuilder<ParticleBurst>& type);
};

// Where particles start and which way they fly, in the object's space:
// None from its origin along +z; Cone from a disc of `radius` across +z,
// opening by `angle` degrees; Sphere from inside `radius`, outwards; Box from
// inside `boxSize` centred on the origin, along +z. `radiusThickness` is
// the outer share of the radius the cone's disc and the sphere emit from:
// 1 the whole of it, 0 its rim only (0.25 of radius 8: a ring from 6 to 8).
struct ParticleShape {
    enum class Kind : int { None = 0, Cone = 1, Sphere = 2, Box = 3 };
    Kind kind = Kind::Cone;
    float angle = 25.0f;
    float radius = 1.0f;
    glm::vec3 boxSize{1.0f};
    float radiusThickness = 1.0f;  // kept within [0, 1]
    static void Describe(Content::TypeBuilder<ParticleShape>& type);
};

// A colour at a point of a particle's life (0 born, 1 gone).
struct ColorKey {
    float time = 0.0f;
    Color color;
    static void Describe(Content::TypeBuilder<ColorKey>& type);
};

// One live particle, in world space.
struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
    glm::vec4 color;
};

// The particles' own generator (a 64-bit xorshift), so they draw nothing
// from the game's streams.
class ParticleRandom {
public:
    void Seed(std::uint64_t seed) { state = seed != 0 ? seed : 0x9E3779B97F4A7C15ull; }
    // A float in [0, 1).
    float Value();
    // A point in the unit disc and a direction on the unit sphere.
    glm::vec3 InDisc();
    glm::vec3 OnSphere();

private:
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
};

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

    float StartSize() const { return startSize; }
    void SetStartSize(float value) { startSize = value; }
    const Color& StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }
    // Times the world's gravity (9.81 down) pulling the particles.
    float GravityModifier() const { return gravityModifier; }
    void SetGravityModifier(float value) { gravityModifier = value; }
    // The most particles alive at once; emission past it is dropped.
    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int value) { maxParticles = value; }
    // With keys, the start lifetime and the emission rate follow these over
    // the cycle (0 its start, 1 its end) instead of their constants.
    void SetStartLifetimeCurve(AnimationCurve curve) { startLifetimeCurve = std::move(curve); }
    void SetEmissionRateCurve(AnimationCurve curve) { emissionRateCurve = std::move(curve); }
    void SetBursts(std::vector<ParticleBurst> value) { bursts = std::move(value); }
    const ParticleShape& Shape() const { return shape; }
    void SetShape(ParticleShape value) { shape = value; }
    // Colour (times the start colour) and size factor over a particle's life.
    void SetColorOverLifetime(std::vector<ColorKey> keys) { colorOverLifetime = std::move(keys); }
    void SetSizeOverLifetime(AnimationCurve curve) { sizeOverLifetime = std::move(curve); }

    // Advances the particles by deltaSeconds to where the timing stands now:
    // ages and moves the live ones, drops the spent, emits what the rate and
    // the bursts ask. Called by the renderer while a camera draws; a system
    // that is not playing holds none.
    void Simulate(float deltaSeconds);
    const std::vector<Particle>& Particles() const { return particles; }
    // A live particle's colour and size now.
    glm::vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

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
    float CycleFraction(float time) const;
    void Emit(int count, float cycleTime);
    void EmitBursts(float from, float to);

    float duration = 1.0f;
    bool looping = false;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    bool playOnAwake = true;
    ParticleStopAction stopAction = ParticleStopAction::None;
    float emissionRateOverTime = 10.0f;
    float startSize = 1.0f;
    Color startColor;
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    AnimationCurve startLifetimeCurve;
    AnimationCurve emissionRateCurve;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;
    std::vector<ColorKey> colorOverLifetime;
    AnimationCurve sizeOverLifetime;

    bool playing = false;
    bool emitting = false;
    float playTime = 0.0f;
    float stopTime = 0.0f;  // play time at which emission ended

    // The particles, advanced only while drawn.
    std::vector<Particle> particles;
    ParticleRandom random;
    bool seeded = false;         // reseeded on each play, when first drawn
    float simulatedTime = 0.0f;  // the play time the particles stand at
    float emissionCarry = 0.0f;  // a part of a particle owed to the next step
};

void DescribeEnum(Content::EnumNames<ParticleShape::Kind>& names);

}  // namespace Engine
