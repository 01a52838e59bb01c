#pragma once
// The combat gauges' content types: the reload ring, the finisher timer and
// the world-space image they fill.

#include "engine/content/content_fwd.h"

namespace Quor::Combat {

void RegisterCombatIndicatorsContent(Engine::Content::Registry& registry);

}  // namespace Quor::Combat
