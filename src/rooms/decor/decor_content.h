#pragma once
// The content types of the room pieces that shape a room's look or its
// interface: connected walls, randomly turned props, world texts and the
// weapon-swap button trigger.

#include "engine/content/content_fwd.h"

namespace Quor {

void RegisterDecorContent(Engine::Content::Registry& registry);

}  // namespace Quor
