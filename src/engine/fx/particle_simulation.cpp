// ParticleSystem's particles: emission, motion and their look over life. The
// timing they follow is in particle_system.cpp and runs without them.

#include "engine/fx/particle_system.h"

#include "engine/object/transform.h"
#include "engine/random/random.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;

glm::vec4 ToVec4(const Color& color) { return {color.r, color.g, color.b, color.a}; }

// Blends between the two keys around t and holds the end colours outside them; no keys give white,
// which leaves ColorOf's product unchanged. With keys at 0.2 and 0.6, t = 0.3 lies a quarter of
// the way to the second.
glm::vec4 EvaluateGradient(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return glm::vec4(1.0f);
    if (t <= keys.front().time) return ToVec4(keys.front().color);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
        return glm::mix(ToVec4(keys[i - 1].color), ToVec4(keys[i].color), f);
    }
    return ToVec4(keys.back().color);
}

// The distance share of a point drawn evenly over a disc (share m of its
// radius), moved into the outer band of the given thickness so that points
// stay evenly spread over the band's area; the whole disc is left as drawn.
float BandedDiscShare(float m, float thickness) {
    const float inner = 1.0f - std::clamp(thickness, 0.0f, 1.0f);
    if (inner <= 0.0f) return 1.0f;
    const float area = inner * inner + (1.0f - inner * inner) * m * m;
    // The caller multiplies by m again, so the share divides it out. Thickness 0.5 and m = 0.5
    // give an area of 0.25 + 0.75 * 0.25 = 0.4375, a share of about 1.32 and a final distance of
    // about 0.66 of the radius.
    return m > 0.0f ? std::sqrt(area) / m : inner;
}

// The distance share of a point drawn evenly through a ball from an even
// draw u, within the outer band of the given thickness.
float BandedBallShare(float u, float thickness) {
    const float inner = 1.0f - std::clamp(thickness, 0.0f, 1.0f);
    // Volume grows with the cube of the distance, hence the cube root: thickness 1 gives cbrt(u),
    // thickness 0 gives 1 for every u.
    return std::cbrt(inner * inner * inner + (1.0f - inner * inner * inner) * u);
}

}  // namespace

// A xorshift step whose top 24 bits fit a float exactly, so the result is at least 0 and below 1.
// A zero state would stay zero for good, so the state must start non-zero.
float ParticleRandom::Value() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
}

glm::vec3 ParticleRandom::InDisc() {
    const float angle = glm::two_pi<float>() * Value();
    // The square root keeps the spread even by area: a draw of 0.25 gives radius 0.5, whose disc
    // is a quarter of the whole.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle), 0.0f};
}

glm::vec3 ParticleRandom::OnSphere() {
    const float z = 2.0f * Value() - 1.0f;
    const float angle = glm::two_pi<float>() * Value();
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// For a duration of 2 and a time of 5, a looping system gives 0.5 and a one-shot one gives 1.
float ParticleSystem::CycleFraction(float time) const {
    if (duration <= 0.0f) return 0.0f;
    const float cycle = looping ? std::fmod(time, duration) : std::min(time, duration);
    return cycle / duration;
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (!playing) {
        particles.clear();
        return;
    }
    if (!seeded) {
        // Seeded once a play is first drawn: headless runs never draw here.
        random.Seed(static_cast<std::uint64_t>(Random::PresentationRange(1, INT_MAX)));
        seeded = true;
        particles.clear();
        emissionCarry = 0.0f;
        // Starts one frame back rather than at the play's beginning, so a first draw simulates no
        // more than the last deltaSeconds.
        simulatedTime = std::max(0.0f, playTime - std::max(deltaSeconds, 0.0f));
    }
    const float step = std::max(playTime - simulatedTime, 0.0f);
    const glm::vec3 pull(0.0f, -kGravity * gravityModifier * step, 0.0f);
    for (std::size_t i = 0; i < particles.size();) {
        Particle& particle = particles[i];
        particle.age += step;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap, which saves shifting the rest but changes their
            // order. The index stays put because the moved particle has not been aged yet.
            particle = particles.back();
            particles.pop_back();
            continue;
        }
        particle.velocity += pull;
        particle.position += particle.velocity * step;
        ++i;
    }

    // Emission runs up to where the timing ended it.
    const float emitEnd = emitting ? playTime : std::min(playTime, stopTime);
    if (emitEnd > simulatedTime) {
        const float rate = emissionRateCurve.Length() > 0 ? emissionRateCurve.Evaluate(CycleFraction(playTime))
                                                          : emissionRateOverTime;
        emissionCarry += std::max(rate, 0.0f) * (emitEnd - simulatedTime);
        // The fraction left over is carried, so low rates still add up: 1.5 due emits 1 and keeps
        // 0.5 for the next step.
        const auto due = static_cast<int>(std::floor(emissionCarry));
        emissionCarry -= static_cast<float>(due);
        Emit(due, playTime);
        EmitBursts(simulatedTime, emitEnd);
    }
    // The next step begins where this one ended, so with the half-open range of EmitBursts a burst
    // on the boundary fires once.
    simulatedTime = playTime;
}

void ParticleSystem::EmitBursts(float from, float to) {
    if (bursts.empty()) return;
    // Each burst fires at its time in every cycle that falls in [from, to).
    const float cycle = looping && duration > 0.0f ? duration : 0.0f;
    const int firstCycle = cycle > 0.0f ? static_cast<int>(std::floor(from / cycle)) : 0;
    const int lastCycle = cycle > 0.0f ? static_cast<int>(std::floor(to / cycle)) : 0;
    for (int k = firstCycle; k <= lastCycle; ++k)
        for (const ParticleBurst& burst : bursts) {
            // Duration 2, burst time 0.5 and a step from 2.4 to 2.6 give k = 1 and at = 2.5, so it
            // fires. Without looping, cycle is 0 and only k = 0 runs.
            const float at = burst.time + static_cast<float>(k) * cycle;
            if (at >= from && at < to && (cycle > 0.0f || at <= duration)) Emit(burst.count, at);
        }
}

// Particles beyond maxParticles are dropped, not owed to a later step. The lifetime curve is
// sampled once, so all particles of one call share a lifetime.
void ParticleSystem::Emit(int count, float cycleTime) {
    const Transform& transform = GetTransform();
    const float cone = glm::radians(std::clamp(shape.angle, 0.0f, 89.0f));
    const float lifetimeNow = startLifetimeCurve.Length() > 0 ? startLifetimeCurve.Evaluate(CycleFraction(cycleTime))
                                                              : startLifetime;
    for (int n = 0; n < count && static_cast<int>(particles.size()) < maxParticles; ++n) {
        glm::vec3 local(0.0f);
        glm::vec3 direction(0.0f, 0.0f, 1.0f);
        switch (shape.kind) {
            case ParticleShape::Kind::None:
                break;
            case ParticleShape::Kind::Cone: {
                const glm::vec3 disc = random.InDisc();
                local = disc * (shape.radius * BandedDiscShare(glm::length(disc), shape.radiusThickness));
                // Particles further out lean further: at 45 degrees the centre goes straight and
                // the rim leans the full 45. The disc point before banding sets the lean, so
                // radiusThickness moves only the start point. The clamp below 90 keeps the cosine
                // above 0, so the vector has a length to normalize.
                direction = glm::normalize(glm::vec3(disc.x * std::sin(cone), disc.y * std::sin(cone), std::cos(cone)));
                break;
            }
            case ParticleShape::Kind::Sphere: {
                direction = random.OnSphere();
                local = direction * (shape.radius * BandedBallShare(random.Value(), shape.radiusThickness));
                break;
            }
            case ParticleShape::Kind::Box:
                local = (glm::vec3(random.Value(), random.Value(), random.Value()) - 0.5f) * shape.boxSize;
                break;
        }
        const float lifetime = std::max(lifetimeNow, 0.0f);
        // ColorOf and SizeOf divide by lifetime, so a particle without one is never stored.
        if (lifetime <= 0.0f) continue;
        // Stored already transformed, and Simulate does not consult the transform again, so moving
        // the object leaves live particles on their own paths.
        particles.push_back({transform.TransformPoint(local), transform.TransformDirection(direction) * startSpeed,
                             0.0f, lifetime, startSize, ToVec4(startColor)});
    }
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * EvaluateGradient(colorOverLifetime, particle.age / particle.lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float factor = sizeOverLifetime.Length() > 0 ? sizeOverLifetime.Evaluate(particle.age / particle.lifetime) : 1.0f;
    return particle.size * factor;
}

}  // namespace Engine
