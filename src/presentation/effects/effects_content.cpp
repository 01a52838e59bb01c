/*
 * Registers the effect components under the names content uses for them, after the engine's own
 * particle and trail components.
 */
#include "presentation/effects/effects_content.h"

#include "engine/content/registry.h"
#include "engine/fx/fx_content.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/effects/default_vfx.h"
#include "presentation/effects/pooled_particle_fx.h"

namespace Quor {

// Binds no fields: the component's state comes from Awake and from the pool.
void PooledParticleFx::Describe(Engine::Content::TypeBuilder<PooledParticleFx>&) {}

void RegisterEffectsContent(Engine::Content::Registry& registry) {
    Engine::RegisterFxContent(registry);
    registry.RegisterComponent<PooledParticleFx>("PooledParticleFx");
    registry.RegisterComponent<DefaultVfx>("DefaultVfx");
    registry.RegisterComponent<Audio::DefaultSfx>("DefaultSfx");
}

}  // namespace Quor
