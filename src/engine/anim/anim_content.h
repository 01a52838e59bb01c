#pragma once
// Content registration of the animation components, so templates can author
// "Animator" with its layers (curves need none: they are nested records).

#include "engine/content/content_fwd.h"

namespace Engine {

// Registers Animator, AnimationClipList, AnimationEventPlayer and Animation (idempotent).
void RegisterAnimContent(Content::Registry& registry);

}  // namespace Engine
