#pragma once
// Content registration of the spawners: spawn points and their triggers, the
// boss spawn, the combat start line and the other spawners.

#include "engine/content/content_fwd.h"

namespace Quor {

// Registers every spawning type; idempotent.
void RegisterSpawningContent(Engine::Content::Registry& registry);

}  // namespace Quor
