#pragma once
// Registers the non-player characters and their spawn point with the content loader.

#include "engine/content/content_fwd.h"

namespace Quor {

void RegisterNpcsContent(Engine::Content::Registry& registry);

}  // namespace Quor
