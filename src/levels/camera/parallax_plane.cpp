/*
 * Start records the main camera and its position as the baseline; each LateUpdate then moves the
 * plane by a share of the camera's movement since the last one and renews the baseline. Until
 * Start succeeds, or once the camera object is gone, the plane stays where it is.
 */
#include "levels/camera/parallax_plane.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"

namespace Quor {

void ParallaxPlane::Start() {
    Engine::Camera* main = Engine::Camera::Main();
    if (!main) {
        Engine::Log::Error("No camera found, parallax effect will be disabled on {0}", Name());
        return;
    }
    // At distance 0 the share of the camera's movement is infinite.
    if (distance == 0.0f) {
        Engine::Log::Error("Parallax distance is 0, parallax effect will be disabled on {0}", Name());
        return;
    }
    cam = &main->GetGameObject();
    prevCamPos = cam->GetTransform().Position();
    canParallax = true;
}

void ParallaxPlane::LateUpdate() {
    if (!canParallax) return;
    Engine::GameObject* camera = cam.Get();
    if (!camera) return;
    const glm::vec3 position = camera->GetTransform().Position();
    const glm::vec3 delta = position - prevCamPos;
    // At distance 4 the mod is 0.25, so a camera step of 2 moves the plane 1.5.
    GetTransform().Translate(delta - delta * ParallaxMod());
    prevCamPos = position;
}

void ParallaxPlane::Describe(Engine::Content::TypeBuilder<ParallaxPlane>& type) {
    type.Field("distance", &ParallaxPlane::distance);
}

}  // namespace Quor
