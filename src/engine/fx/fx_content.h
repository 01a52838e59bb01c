#pragma once
// Content registration of the effect components, so templates can author
// "ParticleSystem" and "TrailRenderer" with their fields.

#include "engine/content/content_fwd.h"

namespace Engine {

// Registers ParticleSystem and TrailRenderer (idempotent).
void RegisterFxContent(Content::Registry& registry);

}  // namespace Engine
