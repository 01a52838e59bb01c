/*
 * Steers the camera through its parent object, the rig, while the camera's own local position is
 * left to shakes. FixedUpdate sets the point to aim for, and LateUpdate moves the rig, either by a
 * timed glide after a teleport or by a damped follow. A boss intro moves the rig and the view size
 * with tweens, then returns both. Awake finds the camera and OnEnable the rig; without either of
 * them the rig stays put.
 */
#include "levels/camera/gameplay_camera.h"

#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/math/smooth_damp.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "presentation/boss/boss_intro_camera_properties.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Quor {

namespace {

// A glide reaches its destination at this share of its time and waits there.
constexpr float kGlideArrivalShare = 0.8f;

// The size fitted to the screen: taller than 9:16 widens the view to keep
// the world width. A screen without area (a minimised window) keeps the
// authored size rather than dividing by zero.
float FitToScreen(float baseSize) {
    const glm::vec2 screen = Engine::Camera::ScreenSize();
    if (!(screen.x > 0.0f && screen.y > 0.0f)) return baseSize;
    // With a base of 9:16, a 1080 by 2400 screen has aspect 0.45, so a size of 8 becomes 8 *
    // 0.5625 / 0.45 = 10. A wider screen shrinks the size in the same way.
    return baseSize * (GameplayCamera::BaseAspectRatio / (screen.x / screen.y));
}

Engine::TweenOptions EaseOrCurve(bool useCurve, const Engine::AnimationCurve& curve, Engine::Ease ease) {
    Engine::TweenOptions options;
    options.ease = ease;
    if (useCurve) options.curve = curve;
    return options;
}

}  // namespace

void GameplayCamera::Awake() {
    camera = GetComponent<Engine::Camera>();
    if (!camera) {
        Engine::Log::Error("GameplayCamera on {0} has no Camera on its object; it stays still", Name());
        return;
    }
    // The authored size and x are read before anything here moves the camera; they are the base
    // for the fitted size and for the locked x.
    baseOrthoSize = camera->OrthographicSize();
    xPosDefaultValue = GetTransform().Position().x;
    adjustedOrthoSize = FitToScreen(baseOrthoSize);
}

void GameplayCamera::OnEnable() {
    Engine::Transform* parent = GetTransform().Parent();
    cameraRig = parent ? &parent->GetGameObject() : nullptr;
    if (!cameraRig) {
        Engine::Log::Error("GameplayCamera on {0} has no rig above it; it stays still", Name());
        return;
    }
    // Starts the goal at the rig's own place, so a follow before the first FixedUpdate has nowhere
    // to pull it.
    targetPosition = cameraRig->GetTransform().Position();
    exitingState = GameplayController::ExitingState.Subscribe([this](GameplayState state) { OnExitingState(state); });
    playerTeleport = GameplayEvents::OnPlayerTeleport.Subscribe(
        [this](glm::vec3 destination, float time) { OnPlayerTeleport(destination, time); });
}

// Both callbacks hold a bare this, so they are dropped here; OnEnable subscribes anew.
void GameplayCamera::OnDisable() {
    exitingState.Reset();
    playerTeleport.Reset();
}

// The caller must have checked cameraRig. Height stays the rig's own: with the rig at y 20, an
// offset of -5 and x locked at 0, a hero at (2, 0, 10) gives (0, 20, 5).
glm::vec3 GameplayCamera::GoalOver(glm::vec3 point) const {
    const glm::vec3 rig = cameraRig->GetTransform().Position();
    return {isXLocked ? xPosDefaultValue : point.x, rig.y, point.z + zOffsetFromTarget};
}

// The two exits depend on each other: leaving Setup picks the hero, and leaving LevelConstruction
// jumps to it. Without a hero the jump only restores the view size.
void GameplayCamera::OnExitingState(GameplayState state) {
    if (state == GameplayState::Setup) {
        GameplayController* gameplay = GameplayController::Instance();
        target = gameplay ? gameplay->PlayerObject() : nullptr;
    } else if (state == GameplayState::LevelConstruction) {
        JumpToTarget();
    }
}

void GameplayCamera::JumpToTarget() {
    if (!camera || !cameraRig) return;
    if (Engine::GameObject* hero = target.Get()) {
        targetPosition = GoalOver(hero->GetTransform().Position());
        cameraRig->GetTransform().SetPosition(targetPosition);
        // Speed left from an earlier follow would otherwise carry the rig away from the hero right
        // after the jump.
        cameraVelocity = glm::vec3(0.0f);
    }
    SetOrthoSize(adjustedOrthoSize);
}

void GameplayCamera::OnPlayerTeleport(glm::vec3 destination, float time) {
    if (!cameraRig) return;
    teleportTime = time;
    teleportTimer = 0.0f;
    isTeleporting = true;
    teleportOrigin = cameraRig->GetTransform().Position();
    // Only z changes during a glide; x and height stay where the rig was when the teleport began.
    teleportDestination = {teleportOrigin.x, teleportOrigin.y, destination.z + zOffsetFromTarget};
}

void GameplayCamera::FixedUpdate() {
    if (!cameraRig || !Tracking()) return;
    // Uses target without a null check and relies on Tracking() for that.
    targetPosition = GoalOver(target->GetTransform().Position());
}

void GameplayCamera::LateUpdate() {
    if (!camera || !cameraRig) return;
    if (isTeleporting) {
        Glide();  // the frame a glide ends is still the glide's
        return;
    }
    if (Tracking()) Follow();
}

void GameplayCamera::Glide() {
    // A glide of no time lands at once and ends, instead of dividing by zero.
    const float share =
        teleportTime > 0.0f ? std::min(teleportTimer / (kGlideArrivalShare * teleportTime), 1.0f) : 1.0f;
    // For a teleport of 2 s the rig arrives after 1.6 s and rests there for the remaining 0.4 s.
    cameraRig->GetTransform().SetPosition(glm::mix(teleportOrigin, teleportDestination, share));
    // The timer advances after this test, so the first frame shows the starting point and the
    // glide ends on the frame that begins with the full time elapsed.
    if (teleportTimer >= teleportTime) isTeleporting = false;
    teleportTimer += static_cast<float>(Engine::Time::DeltaTime());
}

void GameplayCamera::Follow() {
    const auto dt = static_cast<float>(Engine::Time::DeltaTime());
    const glm::vec3 current = cameraRig->GetTransform().Position();
    // Only the velocity is taken: the rig moves by it, not to the smoothed point.
    // A damp time at or below 0 reads as the helper's shortest, 0.0001 s.
    Engine::SmoothDamp(current, targetPosition, cameraVelocity, cameraDampTime, maxCameraSpeed, dt);
    cameraRig->GetTransform().SetPosition(current + cameraVelocity * dt);
}

void GameplayCamera::SetOrthoSize(float size) {
    if (camera) camera->SetOrthographicSize(size);
}

// Cuts the rig straight to the focal point, even with x locked, then zooms from the fitted size:
// 10 with an end factor of 0.5 goes to 5. When the zoom completes, it starts EndBossIntro with the
// same properties.
void GameplayCamera::StartBossIntro(glm::vec3 focalPoint, std::shared_ptr<const BossIntroCameraProperties> properties) {
    if (!properties) {
        Engine::Log::Error("GameplayCamera on {0} was asked for a boss intro without camera properties", Name());
        return;
    }
    if (!camera || !cameraRig) return;
    isIntro = true;
    const glm::vec3 rig = cameraRig->GetTransform().Position();
    cameraRig->GetTransform().SetPosition({focalPoint.x, rig.y, focalPoint.z + zOffsetFromTarget});
    Engine::TweenOptions zoom =
        EaseOrCurve(properties->UseCustomEase(), properties->CustomZoomEase(), properties->ZoomEase());
    // The tween callbacks go through this reference, so one that fires after the camera is gone
    // does nothing.
    Engine::Ref<GameplayCamera> self(this);
    zoom.onComplete = [self, properties] {
        if (GameplayCamera* camera = self.Get()) camera->EndBossIntro(properties);
    };
    Engine::Tweens::Value(GetGameObject(), adjustedOrthoSize, adjustedOrthoSize * properties->ZoomEndMod(),
                          properties->ZoomTime(), [self](float size) {
                              if (GameplayCamera* camera = self.Get()) camera->SetOrthoSize(size);
                          },
                          std::move(zoom));
}

void GameplayCamera::EndBossIntro(std::shared_ptr<const BossIntroCameraProperties> properties) {
    if (!properties) {
        Engine::Log::Error("GameplayCamera on {0} ended a boss intro without camera properties", Name());
        // Without properties there is nothing to time the return by, so the size snaps back and
        // the intro mark is cleared at once.
        FinishIntro();
        return;
    }
    if (!camera || !cameraRig) return;
    Engine::Ref<GameplayCamera> self(this);
    // The hero may have gone during the intro: then only the size comes back.
    if (Engine::GameObject* hero = target.Get()) {
        // The rig is a separate object and gets its own reference, checked at each step of the
        // tween.
        Engine::Ref<Engine::GameObject> rig = cameraRig;
        // Back over the hero itself; with x locked the follow then slides
        // the rig to its own x.
        const glm::vec3 from = cameraRig->GetTransform().Position();
        const glm::vec3 over = hero->GetTransform().Position();
        Engine::Tweens::Value(GetGameObject(), from, {over.x, from.y, over.z + zOffsetFromTarget}, properties->ResetTime(),
                              [rig](glm::vec3 position) {
                                  if (Engine::GameObject* object = rig.Get()) object->GetTransform().SetPosition(position);
                              },
                              EaseOrCurve(properties->UseCustomPositionResetEase(),
                                          properties->CustomPositionResetEase(), properties->PositionResetEase()));
    }
    Engine::TweenOptions size = EaseOrCurve(properties->UseCustomZoomResetEase(), properties->CustomZoomResetEase(),
                                            properties->ZoomResetEase());
    size.onComplete = [self] {
        if (GameplayCamera* camera = self.Get()) camera->FinishIntro();
    };
    // A killed tween must end the intro too, or isIntro would stay set. FinishIntro may run twice,
    // as it only sets the same two values again.
    size.onKill = size.onComplete;
    // Starts from the size the camera has now, so the return joins the end of the zoom without a
    // jump. It runs alongside the position tween for the same ResetTime.
    Engine::Tweens::Value(GetGameObject(), camera->OrthographicSize(), adjustedOrthoSize, properties->ResetTime(),
                          [self](float value) {
                              if (GameplayCamera* camera = self.Get()) camera->SetOrthoSize(value);
                          },
                          std::move(size));
}

void GameplayCamera::FinishIntro() {
    SetOrthoSize(adjustedOrthoSize);
    isIntro = false;
}

// Moves the camera relative to its rig, so the follow is not disturbed. Each offset replaces the
// last one, its z is ignored, and a zero offset puts the camera back in place.
void GameplayCamera::OnShake(glm::vec3 shakeOffset, ShakeState /*shakeState*/) {
    GetTransform().SetLocalPosition({shakeOffset.x, shakeOffset.y, 0.0f});
}

// These names are the keys under which content sets the values, so renaming one also means
// changing the content that uses it.
void GameplayCamera::Describe(Engine::Content::TypeBuilder<GameplayCamera>& type) {
    type.Field("zOffsetFromTarget", &GameplayCamera::zOffsetFromTarget)
        .Field("cameraDampTime", &GameplayCamera::cameraDampTime)
        .Field("maxCameraSpeed", &GameplayCamera::maxCameraSpeed)
        .Field("isXLocked", &GameplayCamera::isXLocked);
}

}  // namespace Quor
