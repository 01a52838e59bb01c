#pragma once
// AnimationLayerController: switches the model's animator layers by name, so
// game code names a weapon's or a mode's layers instead of their indices.
// SetLayer gives weight 1 to each listed layer whose name is asked for and 0
// to every other listed layer.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Quor::Animation {

class AnimationLayerController : public Engine::Component {
public:
    struct AnimLayer {
        std::string layerName;
        int layerIndex = 0;

        static void Describe(Engine::Content::TypeBuilder<AnimLayer>& type);
    };

    // Resets the listed layers, then weights every listed layer named in
    // layerNames (in order) 1; the last match becomes the current layer.
    // Names that match no listed layer are ignored.
    void SetLayer(const std::vector<std::string>& layerNames);
    // Sets the weight of every listed layer to 0.
    void ResetLayers();
    int CurrentLayerIndex() const { return currentLayerIndex; }

    const std::vector<AnimLayer>& AnimationLayers() const { return animationLayers; }
    void SetAnimationLayers(std::vector<AnimLayer> layers) { animationLayers = std::move(layers); }

    static void Describe(Engine::Content::TypeBuilder<AnimationLayerController>& type);

protected:
    void Awake() override;

private:
    std::vector<AnimLayer> animationLayers;
    Engine::Ref<Engine::Animator> animator;
    int currentLayerIndex = 0;
};

}  // namespace Quor::Animation
