/*
 * Ties a particle system's end to the return of its pooled object. Awake finds the system and
 * subscribes to its Stopped event, InitPoolableObject marks the lease and starts play, and the
 * event leads through OnParticleStopped to ReturnPoolableObject.
 */
#include "presentation/effects/pooled_particle_fx.h"

#include "core/pool_manager.h"
#include "engine/fx/particle_system.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"

namespace Quor {

void PooledParticleFx::Awake() {
    Engine::ParticleSystem* system = GetComponent<Engine::ParticleSystem>();
    particle = system;
    if (!system) {
        Engine::Log::Warning("PooledParticleFx on {0} has no particle system; it cannot tell when it ends", Name());
        return;
    }
    // This check and the next only warn; the subscription is made either way.
    if (system->Looping())
        Engine::Log::Warning("This particle effect loops, are you sure it should be pooled this way? ({0})", Name());
    if (system->StopAction() != Engine::ParticleStopAction::Callback)
        Engine::Log::Warning(
            "Particle System stop action should be callback for poolable FX. This may not work correctly ({0})",
            Name());
    stoppedSubscription = system->Stopped.Subscribe([this](Engine::ParticleSystem&) { OnParticleStopped(); });
}

void PooledParticleFx::InitPoolableObject() {
    isPooled = true;
    // A system that is already playing is not started a second time.
    if (Engine::ParticleSystem* system = particle.Get(); system && !system->IsPlaying()) system->Play();
}

void PooledParticleFx::ReturnPoolableObject() {
    if (!isPooled) return;
    // Already back in its lane (an owner handing back after the particles ended).
    if (!GetGameObject().ActiveSelf()) return;
    Utils::PoolManager::Instance().ReturnLeasedObj(GetGameObject());
}

void PooledParticleFx::OnParticleStopped() {
    // Clears the particles before the object goes back, so none are left over for the next lease.
    if (Engine::ParticleSystem* system = particle.Get()) system->StopAndClear();
    ReturnPoolableObject();
}

}  // namespace Quor
