#pragma once
// WorldObjectTracker: keeps an interface element over a world object: after
// every frame the element's position is the main camera's screen point of
// the target (plus worldOffset), moved by screenOffset, at z 0. An element
// laid out under a canvas (with a RectTransform) gets that point as its
// anchored position, in the canvas's units. Without a target or a main
// camera the element stays where it is.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Camera;
}

namespace Quor::UI {

class WorldObjectTracker : public Engine::Component {
public:
    void Initialize(Engine::GameObject* target);
    Engine::GameObject* Target() const { return target.Get(); }

    static void Describe(Engine::Content::TypeBuilder<WorldObjectTracker>& type);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::GameObject> target;
    glm::vec3 worldOffset{0.0f};
    glm::vec2 screenOffset{0.0f};
    Engine::Ref<Engine::Camera> mainCamera;
};

}  // namespace Quor::UI
