#pragma once
// Content registration of the projectile, its movers and its hit detectors.

#include "engine/content/content_fwd.h"

namespace Quor::Combat {

void RegisterProjectilesContent(Engine::Content::Registry& registry);

}  // namespace Quor::Combat
