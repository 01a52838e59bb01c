/*
 * Registers the model components with the content registry, each under the name given as its
 * string. The engine's animation and line renderer registrations are called from here as well, so
 * one call brings in both groups.
 */
#include "presentation/visual/visual_content.h"

#include "engine/anim/anim_content.h"
#include "engine/content/registry.h"
#include "engine/render/line_renderer.h"
#include "presentation/visual/animation_event_projectile.h"
#include "presentation/visual/animation_layer_controller.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

namespace Quor {

void RegisterPresentationVisualContent(Engine::Content::Registry& registry) {
    Engine::RegisterAnimContent(registry);
    Engine::RegisterLineRendererContent(registry);
    registry.RegisterComponent<VisualController>("VisualController");
    registry.RegisterComponent<VisualComponents>("VisualComponents");
    // Registered apart from its base, so content picks the hero's variant by its own name.
    registry.RegisterComponent<BrakkVisualComponents>("BrakkVisualComponents");
    registry.RegisterComponent<Animation::AnimationLayerController>("AnimationLayerController");
    registry.RegisterComponent<Animation::AnimationEventProjectile>("AnimationEventProjectile");
}

}  // namespace Quor
