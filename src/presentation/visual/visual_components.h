#pragma once
// VisualComponents: what game code may reach of a character's model: its
// main renderer, its animator, its animation-layer controller and a table of
// named parts (muzzles, sockets, blades), so no caller walks the model by
// path. The table is built at creation from the authored list; a missing key
// is logged by the lookup and the caller skips what needs it.

#include "engine/anim/animator.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/visual/animation_layer_controller.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quor {

class VisualComponents : public Engine::Component {
public:
    struct VisualComponentReference {
        std::string key;
        Engine::Ref<Engine::GameObject> value;

        static void Describe(Engine::Content::TypeBuilder<VisualComponentReference>& type);
    };

    Engine::MeshRenderer* GetRenderer() const { return renderer.Get(); }
    Engine::Animator* GetAnimator() const { return animator.Get(); }
    Animation::AnimationLayerController* GetAnimationLayerController() const { return animationLayerController.Get(); }

    // True and the object registered under key; otherwise logs "No reference
    // with tag <key> on <object name>", sets reference to nullptr and gives
    // false. A registered object that has been destroyed counts as missing.
    bool TryGetReference(std::string_view key, Engine::GameObject*& reference) const;
    // As above, giving the object's transform.
    bool TryGetReference(std::string_view key, Engine::Transform*& reference) const;

    // For models made in code; SetReferences rebuilds the table at once.
    void SetRenderer(Engine::MeshRenderer* value);
    void SetAnimator(Engine::Animator* value);
    void SetAnimationLayerController(Animation::AnimationLayerController* value);
    void SetReferences(std::vector<VisualComponentReference> references);

    static void Describe(Engine::Content::TypeBuilder<VisualComponents>& type);

protected:
    void Awake() override;

private:
    void BuildReferenceTable();

    Engine::Ref<Engine::MeshRenderer> renderer;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Animation::AnimationLayerController> animationLayerController;
    std::vector<VisualComponentReference> visualComponentReference;  // authored
    std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> visualComponentReferences;
};

// The hero's model: one more reference, the blade shown during finishers.
class BrakkVisualComponents : public VisualComponents {
public:
    Engine::GameObject* VexaBlade() const { return vexaBlade.Get(); }
    void SetVexaBlade(Engine::GameObject* value) { vexaBlade = value; }

    static void Describe(Engine::Content::TypeBuilder<BrakkVisualComponents>& type);

private:
    Engine::Ref<Engine::GameObject> vexaBlade;
};

}  // namespace Quor
