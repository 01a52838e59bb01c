#pragma once
// Content registration of the menu screens' components.

#include "engine/content/content_fwd.h"

namespace Quor::UI {

// Registers GameModeButton (idempotent).
void RegisterMenusContent(Engine::Content::Registry& registry);

}  // namespace Quor::UI
