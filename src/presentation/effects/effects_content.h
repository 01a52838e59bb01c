#pragma once
// Content registration of the pooled effects and the default effects and sounds.

#include "engine/content/content_fwd.h"

namespace Quor {

// Registers PooledParticleFx, DefaultVfx and DefaultSfx with the engine's
// particle and trail components (idempotent).
void RegisterEffectsContent(Engine::Content::Registry& registry);

}  // namespace Quor
