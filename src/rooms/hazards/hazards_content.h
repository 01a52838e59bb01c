#pragma once
// The content types of the room pieces that hurt or can be destroyed.

#include "engine/content/content_fwd.h"

namespace Quor {

void RegisterHazardsContent(Engine::Content::Registry& registry);

}  // namespace Quor
