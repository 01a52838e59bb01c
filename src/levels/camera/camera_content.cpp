/*
 * Makes the run camera's components and the boss intro asset known to the content registry by
 * name, along with the render types.
 */
#include "levels/camera/camera_content.h"

#include "engine/content/registry.h"
#include "engine/render/render_content.h"
#include "levels/camera/gameplay_camera.h"
#include "levels/camera/ortho_camera_sizer.h"
#include "levels/camera/parallax_plane.h"
#include "levels/camera/shake_event_listener.h"
#include "presentation/boss/boss_intro_camera_properties.h"

namespace Quor {

void RegisterCameraContent(Engine::Content::Registry& registry) {
    Engine::RegisterRenderContent(registry);
    registry.RegisterComponent<GameplayCamera>("GameplayCamera");
    registry.RegisterComponent<ShakeEventListener>("ShakeEventListener");
    registry.RegisterComponent<OrthoCameraSizer>("OrthoCameraSizer");
    registry.RegisterComponent<ParallaxPlane>("ParallaxPlane");
    registry.RegisterAsset<BossIntroCameraProperties>("BossIntroCameraProperties");
    // The template arguments repeat OnShake's parameter types, so a change to its signature has to
    // be made here too.
    Engine::AuthoredMethods<glm::vec3, ShakeState>::Register("GameplayCamera.OnShake", &GameplayCamera::OnShake);
}

}  // namespace Quor
