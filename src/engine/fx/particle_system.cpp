/*
 * Keeps the clock of one particle play: Play starts it, Update ends emission and later the play
 * itself, and EndPlay clears up and runs the stop action.
 */
#include "engine/fx/particle_system.h"

#include "engine/object/game_object.h"
#include "engine/runtime/time.h"

#include <algorithm>

namespace Engine {

void ParticleSystem::Play() {
    // A system fading out after Stop still counts as playing, so Play does nothing until that has
    // ended.
    if (playing) return;
    playing = true;
    emitting = true;
    playTime = 0.0f;
    stopTime = 0.0f;
    seeded = false;
}

void ParticleSystem::Stop() {
    if (!playing || !emitting) return;
    emitting = false;
    stopTime = playTime;
}

void ParticleSystem::StopAndClear() {
    playing = false;
    emitting = false;
    particles.clear();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { StopAndClear(); }

void ParticleSystem::Update() {
    if (!playing) return;
    playTime += static_cast<float>(Time::DeltaTime());
    if (emitting && !looping && playTime >= duration) {
        emitting = false;
        // Counting from duration, not from this frame's time, keeps the overshoot out: duration 2
        // and lifetime 3 end at 5 even if this frame stands at 2.1.
        stopTime = std::max(duration, 0.0f);
    }
    if (emitting) return;
    if (playTime >= stopTime + std::max(startLifetime, 0.0f)) EndPlay();
}

void ParticleSystem::EndPlay() {
    // Cleared before the stop action, so a Stopped handler can call Play at once.
    playing = false;
    particles.clear();
    switch (stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            Engine::Destroy(GetGameObject());
            break;
        case ParticleStopAction::Callback:
            Stopped.Raise(*this);
            break;
    }
}

}  // namespace Engine
