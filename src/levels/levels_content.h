#pragma once
// Content registration of the levels area: the level asset and its records,
// the piece component, the builder and the chapter's level data.

#include "engine/content/content_fwd.h"

namespace Quor {

// Registers every levels type (and the render and physics types rooms are made of); idempotent.
void RegisterLevelsContent(Engine::Content::Registry& registry);

}  // namespace Quor
