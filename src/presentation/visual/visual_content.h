#pragma once
// Content registration of the model components and the engine's animation and
// line components they and the characters use.

#include "engine/content/content_fwd.h"

namespace Quor {

// Registers VisualController, VisualComponents, BrakkVisualComponents and
// AnimationLayerController and AnimationEventProjectile, with the engine's Animator and LineRenderer.
void RegisterPresentationVisualContent(Engine::Content::Registry& registry);

}  // namespace Quor
