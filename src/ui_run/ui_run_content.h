#pragma once
// Content registration of the in-run screens' components.

#include "engine/content/content_fwd.h"

namespace Quor::UI {

// Registers the level-up choice, the ability card, the results panel and
// its screens, the loot icon and the gameplay transition button (idempotent).
void RegisterRunUiContent(Engine::Content::Registry& registry);

}  // namespace Quor::UI
