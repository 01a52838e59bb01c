#pragma once
// Content registration of the tween components.

#include "engine/content/content_fwd.h"

namespace Quor::Tween {

// Registers Tweener.
void RegisterPresentationTweenContent(Engine::Content::Registry& registry);

}  // namespace Quor::Tween
