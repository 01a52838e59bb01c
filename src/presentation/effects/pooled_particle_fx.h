#pragma once
// PooledParticleFx: makes a one-shot effect template poolable. Each lease
// plays its particle system (unless it is still playing); when the system
// reports that it has stopped, the effect hands itself back to its lane. A
// copy placed straight into a scene is never pooled and stays where it is.

#include "core/i_poolable_object.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Quor {

class PooledParticleFx : public Engine::Component, public Utils::IPoolableObject {
public:
    void InitPoolableObject() override;
    // Back to the pool when pooled; nothing for a copy never leased.
    void ReturnPoolableObject() override;
    bool IsPooled() const { return isPooled; }

    static void Describe(Engine::Content::TypeBuilder<PooledParticleFx>& type);

protected:
    void Awake() override;

private:
    void OnParticleStopped();

    Engine::Ref<Engine::ParticleSystem> particle;
    Engine::Subscription stoppedSubscription;
    bool isPooled = false;
};

}  // namespace Quor
