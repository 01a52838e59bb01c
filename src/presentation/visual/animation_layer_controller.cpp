/*
 * Translates layer names into animator layer weights through a list of name and index pairs. Awake
 * finds the Animator once, and the other methods go through that reference and do nothing while it
 * is empty. Animator layers that are not in the list keep their weight, as no method here touches
 * them.
 */
#include "presentation/visual/animation_layer_controller.h"

#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"

namespace Quor::Animation {

void AnimationLayerController::AnimLayer::Describe(Engine::Content::TypeBuilder<AnimLayer>& type) {
    type.Field("layerName", &AnimLayer::layerName).Field("layerIndex", &AnimLayer::layerIndex);
}

void AnimationLayerController::Describe(Engine::Content::TypeBuilder<AnimationLayerController>& type) {
    type.Field("animationLayers", &AnimationLayerController::animationLayers);
}

void AnimationLayerController::Awake() {
    animator = GetComponent<Engine::Animator>();
    if (!animator) Engine::Log::Error("No Animator found for the AnimationLayerController on {0}", Name());
}

void AnimationLayerController::ResetLayers() {
    Engine::Animator* target = animator.Get();
    if (!target) return;
    for (const AnimLayer& layer : animationLayers) target->SetLayerWeight(layer.layerIndex, 0.0f);
}

void AnimationLayerController::SetLayer(const std::vector<std::string>& layerNames) {
    // Clearing first is what switches off the layers of an earlier call that layerNames no longer
    // asks for.
    ResetLayers();
    Engine::Animator* target = animator.Get();
    if (!target) return;
    for (const std::string& name : layerNames)
        for (const AnimLayer& layer : animationLayers)
            if (layer.layerName == name) {
                target->SetLayerWeight(layer.layerIndex, 1.0f);
                // With A at index 1 and B at 2, asking for B then A weights both and leaves 1
                // here; without a match the earlier index stays.
                currentLayerIndex = layer.layerIndex;
            }
}

}  // namespace Quor::Animation
