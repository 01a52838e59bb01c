#pragma once
// GameplayCamera: the run's camera, on a camera object whose parent is the
// rig. The rig follows the hero along the room's depth (x held at the
// camera's first x unless unlocked), glides when the hero teleports, and
// moves over a boss while the size zooms for its intro; the camera's own
// local offset carries the shake (OnShake, bound in content to the shake
// listener's event).
//
// The orthographic size is fitted to the screen's shape: on a screen taller
// than 9:16 it grows so the view keeps the same world width.
//
// The follow's goal is taken on the physics step and the rig moved after
// each frame, so the goal may be one physics step old.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "gameplay/gameplay_state.h"
#include "levels/camera/shake_state.h"
#include "presentation/boss/i_boss_intro_camera.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class Camera;
}

namespace Quor {

class GameplayCamera : public Engine::Component, public IBossIntroCamera {
public:
    // The reference screen shape, width over height.
    static constexpr float BaseWidth = 9.0f;
    static constexpr float BaseHeight = 16.0f;
    static constexpr float BaseAspectRatio = 0.5625f;

    // Moves the rig over the focal point (x, z) at once and zooms in; when the
    // zoom is done, EndBossIntro. Without properties it logs and does nothing.
    void StartBossIntro(glm::vec3 focalPoint, std::shared_ptr<const BossIntroCameraProperties> properties) override;
    // Tweens the rig back over the hero and the size back to the fitted one;
    // the intro ends when the size tween completes or is killed. With the
    // hero gone only the size comes back.
    void EndBossIntro(std::shared_ptr<const BossIntroCameraProperties> properties);
    // The shake's offset becomes the camera's local position (x, y, 0).
    void OnShake(glm::vec3 shakeOffset, ShakeState shakeState);

    float BaseOrthoSize() const { return baseOrthoSize; }
    float AdjustedOrthoSize() const { return adjustedOrthoSize; }
    bool IsIntro() const { return isIntro; }
    bool IsTeleporting() const { return isTeleporting; }
    // The hero being followed; nullptr before gameplay leaves Setup or once it is gone.
    Engine::GameObject* Target() const { return target.Get(); }
    void SetTarget(Engine::GameObject* value) { target = value; }
    Engine::GameObject* Rig() const { return cameraRig.Get(); }

    static void Describe(Engine::Content::TypeBuilder<GameplayCamera>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    bool Tracking() const { return target && !isTeleporting && !isIntro; }
    glm::vec3 GoalOver(glm::vec3 point) const;
    void OnExitingState(GameplayState state);
    void OnPlayerTeleport(glm::vec3 destination, float time);
    void JumpToTarget();
    void Glide();
    void Follow();
    void SetOrthoSize(float size);
    void FinishIntro();

    float zOffsetFromTarget = 0.0f;
    float cameraDampTime = 0.1f;
    float maxCameraSpeed = 10.0f;
    bool isXLocked = true;
    Engine::Camera* camera = nullptr;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::GameObject> cameraRig;
    glm::vec3 cameraVelocity{0.0f};
    glm::vec3 targetPosition{0.0f};
    float xPosDefaultValue = 0.0f;
    glm::vec3 teleportOrigin{0.0f};
    glm::vec3 teleportDestination{0.0f};
    bool isTeleporting = false;
    float teleportTime = 0.0f;
    float teleportTimer = 0.0f;
    float baseOrthoSize = 0.0f;
    float adjustedOrthoSize = 0.0f;
    bool isIntro = false;
    Engine::Subscription exitingState;
    Engine::Subscription playerTeleport;
};

}  // namespace Quor
