/*
 * A shake request only sets the timer, strength, seeds and state; LateUpdate does the work, adding
 * a noise step to the running offset and sending the sum through onShake. When the timer runs
 * below zero, or on StopShake, EndShake clears the offset and reports zero, so the bound receiver
 * isn't left displaced.
 */
#include "levels/camera/shake_event_listener.h"

#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"
#include "engine/noise/perlin_noise.h"
#include "engine/random/random.h"
#include "engine/runtime/time.h"

#include <glm/common.hpp>

namespace Quor {

namespace {

// Seeds are whole numbers in [-100, 99].
constexpr int kSeedMin = -100;
constexpr int kSeedEnd = 100;

float DrawSeed() { return static_cast<float>(Engine::Random::PresentationRange(kSeedMin, kSeedEnd)); }

}  // namespace

void ShakeEventListener::Awake() { onShake.Resolve(*this, "onShake"); }

void ShakeEventListener::OnEnable() {
    shakeWorld = GameplayEvents::OnShakeWorld.Subscribe(
        [this](float duration, float intensity, float speed) { Shake(duration, intensity, speed); });
}

void ShakeEventListener::OnDisable() { shakeWorld.Reset(); }

void ShakeEventListener::Shake(float duration, float intensity, float speed) {
    shakeSpeed = speed;
    shakeTimer = shakeTime = duration;
    shakeIntensity = intensity;
    state = ShakeState::Start;
    // Each axis gets its own seed, so the three read different stretches of the noise.
    const float x = DrawSeed();
    const float y = DrawSeed();
    const float z = DrawSeed();
    shakeSeed = {x, y, z};
}

void ShakeEventListener::StopShake() { EndShake(); }

void ShakeEventListener::LateUpdate() {
    if (state != ShakeState::Start && state != ShakeState::Sustained) return;
    const auto dt = static_cast<float>(Engine::Time::DeltaTime());
    shakeTimer -= dt;
    // A shake of zero duration ends here on its first frame that takes any time, reporting only
    // End.
    if (shakeTimer < 0.0f) {
        EndShake();
        return;
    }
    const float ts = static_cast<float>(Engine::Time::GetTime()) * shakeSpeed;
    const glm::vec3 noise(Engine::Noise::Perlin(ts + shakeSeed.x, shakeSeed.x + ts * 10.0f),
                          Engine::Noise::Perlin(ts + shakeSeed.y, shakeSeed.y + ts * 5.0f),
                          Engine::Noise::Perlin(ts + shakeSeed.z, shakeSeed.z + ts * 15.0f));
    // The push fades linearly to nothing over the shake.
    const float fade = shakeTime > 0.0f ? shakeTimer / shakeTime : 0.0f;
    // Noise around 0..1 is stretched to -1..1 so the push goes both ways. With noise 0.75,
    // intensity 10, dt 0.02 and fade 0.5 the step is 0.5 * 10 * 0.02 * 0.5 = 0.05.
    const glm::vec3 step = (2.0f * noise - glm::vec3(1.0f)) * shakeIntensity * dt * fade;
    cumulativeShake = glm::clamp(cumulativeShake + step, -maxShakeDistance, maxShakeDistance);
    onShake.Invoke(cumulativeShake, state);
    // Set after the report, so the first one still carries Start.
    state = ShakeState::Sustained;
}

// Runs for StopShake even when no shake is running, so receivers can get an End without a Start.
// The state is End during the report and None after it.
void ShakeEventListener::EndShake() {
    state = ShakeState::End;
    cumulativeShake = glm::vec3(0.0f);
    onShake.Invoke(glm::vec3(0.0f), ShakeState::End);
    state = ShakeState::None;
}

void ShakeEventListener::Describe(Engine::Content::TypeBuilder<ShakeEventListener>& type) {
    type.Field("maxShakeDistance", &ShakeEventListener::maxShakeDistance)
        .Field("onShake", &ShakeEventListener::onShake)
        .Field("shakeSpeed", &ShakeEventListener::shakeSpeed);
}

}  // namespace Quor
