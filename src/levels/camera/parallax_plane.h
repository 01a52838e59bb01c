#pragma once
// ParallaxPlane: a background plane that moves with a share of the main
// camera's movement, so it seems `distance` times as far as the scene: at 1
// it stays put, at 2 it follows half the camera's movement, further ones
// follow more. Without a main camera, or at distance 0, it logs an error and
// stays still.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <glm/vec3.hpp>

namespace Quor {

class ParallaxPlane : public Engine::Component {
public:
    float ParallaxMod() const { return 1.0f / distance; }
    bool CanParallax() const { return canParallax; }
    void SetDistance(float value) { distance = value; }

    static void Describe(Engine::Content::TypeBuilder<ParallaxPlane>& type);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float distance = 1.0f;
    Engine::Ref<Engine::GameObject> cam;
    bool canParallax = false;
    glm::vec3 prevCamPos{0.0f};
};

}  // namespace Quor
