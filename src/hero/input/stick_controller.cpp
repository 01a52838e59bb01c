/*
 * Turns one finger into a floating movement stick: touching down moves the stick under the finger,
 * and Update converts the finger's offset into a unit direction and a deflection from 0 to 1. Game
 * states, boss intros and level-ups decide when the finger is read, and Release puts everything
 * back to rest. Awake publishes the instance, OnEnable subscribes to touches and events, and
 * OnDisable drops those subscriptions.
 */
#include "hero/input/stick_controller.h"

#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "gameplay/gameplay_controller.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Quor {

namespace {

Engine::Ref<StickController>& CurrentStick() {
    static Engine::Ref<StickController> stick;
    return stick;
}

glm::vec2 Flat(glm::vec3 position) { return glm::vec2(position.x, position.y); }

}  // namespace

Engine::EventGroup& StickController::StaticEvents() {
    static Engine::EventGroup events;
    // The hook is registered once, on the first call. Besides the events it drops the current
    // stick, so none carries over a runtime reset.
    [[maybe_unused]] static const bool resets = (Engine::Runtime::Get().AddResetHook("StickController", [] {
        events.ClearAll();
        CurrentStick() = {};
    }), true);
    return events;
}

StickController* StickController::Instance() { return CurrentStick().Get(); }

void StickController::Describe(Engine::Content::TypeBuilder<StickController>& type) {
    type.Field("directionalIndicator", &StickController::directionalIndicator)
        .Field("stick", &StickController::stick)
        .Field("movementRange", &StickController::movementRange);
}

Engine::GameObject* StickController::Knob() const { return stick.Get(); }
Engine::GameObject* StickController::DirectionalIndicator() const { return directionalIndicator.Get(); }
void StickController::SetKnob(Engine::GameObject* knob) { stick = knob; }
void StickController::SetDirectionalIndicator(Engine::GameObject* indicator) { directionalIndicator = indicator; }

void StickController::Awake() {
    StickController* previous = Instance();
    // The newest stick wins: an earlier one is destroyed along with its whole game object.
    if (previous && previous != this) Engine::Destroy(previous->GetGameObject());
    CurrentStick() = this;
    if (!directionalIndicator) Engine::Log::Warning("Directional Indicator ref is null!");
    currentInput = glm::vec2(0.0f);
    SetIndicatorShown(false);
}

void StickController::OnEnable() {
    Engine::Input::TouchService::Enable();
    // Remembers that an Enable is outstanding, so OnDisable gives back exactly what this component
    // took.
    touchServiceEnabled = true;
    subscriptions.push_back(GameplayController::EnteredState.Subscribe([this](GameplayState s) { OnEnteredState(s); }));
    subscriptions.push_back(GameplayEvents::OnStartLevelUp.Subscribe([this] { OnStartLevelUp(); }));
    subscriptions.push_back(GameplayEvents::OnFinishLevelUp.Subscribe([this] { OnFinishLevelUp(); }));
    subscriptions.push_back(GameplayEvents::IntroStart.Subscribe([this] { isBossIntro = true; }));
    subscriptions.push_back(GameplayEvents::IntroComplete.Subscribe([this] { isBossIntro = false; }));
    subscriptions.push_back(Engine::Input::TouchService::FingerDown().Subscribe(
        [this](const Engine::Input::Finger& finger) { OnFingerDown(finger); }));
    subscriptions.push_back(Engine::Input::TouchService::FingerUp().Subscribe(
        [this](const Engine::Input::Finger& finger) { OnFingerUp(finger); }));
}

void StickController::OnDisable() {
    if (touchServiceEnabled) Engine::Input::TouchService::Disable();
    touchServiceEnabled = false;
    subscriptions.clear();
}

void StickController::OnDestroy() {
    // A replaced stick may be destroyed after its successor took the slot, so it clears the slot
    // only while still holding it.
    if (CurrentStick().Get() == this) CurrentStick() = {};
}

void StickController::OnApplicationFocus(bool focused) {
    // The finger-up notice may not arrive while the application is out of focus, so a held finger
    // is let go here.
    if (!focused && hasMonitoredFinger) Release();
}

void StickController::OnEnteredState(GameplayState state) {
    switch (state) {
        case GameplayState::Setup:
            // Records the rest position that PreCombat and Release return to, so Setup must be
            // entered before either runs.
            originalPosition = GetTransform().Position();
            if (auto* indicator = directionalIndicator.Get()) indicator->GetTransform().SetPosition(originalPosition);
            break;
        case GameplayState::PreCombat:
            active = true;
            GetTransform().SetPosition(originalPosition);
            break;
        case GameplayState::LevelDestruction: active = false; break;
        default: break;
    }
}

void StickController::OnStartLevelUp() { active = false; }

void StickController::OnFinishLevelUp() {
    active = true;
    // A finger held through the level-up is dropped, so the player has to touch again to move.
    if (hasMonitoredFinger) Release();
    DeactivateTouch.Raise();
}

bool StickController::InputAllowed() const {
    if (isBossIntro) return false;
    const GameplayController* controller = GameplayController::Instance();
    // Without a controller there is no state to block input.
    if (!controller) return true;
    switch (controller->CurrentState()) {
        case GameplayState::Setup:
        case GameplayState::Teardown:
        case GameplayState::LevelConstruction:
        case GameplayState::LevelDestruction: return false;
        default: return true;
    }
}

void StickController::OnFingerDown(const Engine::Input::Finger& finger) {
    if (hasMonitoredFinger) return;  // the first finger keeps the stick
    hasMonitoredFinger = true;
    monitoredFinger = finger;
    const glm::vec2 at = finger.ScreenPosition();
    const glm::vec3 position = GetTransform().Position();
    // The centre jumps to the touch and keeps its depth, so the offset starts at zero and the hero
    // gets no direction until the finger drags.
    GetTransform().SetPosition(glm::vec3(at, position.z));
    if (auto* knob = stick.Get()) knob->GetTransform().SetPosition(GetTransform().Position());
    showIndicator = true;
    SetIndicatorShown(true);
    ActivateTouch.Raise();
}

void StickController::OnFingerUp(const Engine::Input::Finger& finger) {
    if (hasMonitoredFinger && finger == monitoredFinger) Release();
}

void StickController::Update() {
    if (!InputAllowed()) {
        // Blocked input lets go of the finger, whereas the pause and inactive cases below keep it,
        // along with the last reported values.
        if (hasMonitoredFinger) Release();
        return;
    }
    const GameplayController* controller = GameplayController::Instance();
    const bool paused = controller && controller->IsPaused();
    if (!active || paused || !hasMonitoredFinger) return;
    // Catches a finger that ended without its finger-up notice being handled here.
    if (!monitoredFinger.IsActive()) {
        Release();
        return;
    }
    FollowFinger();
}

float StickController::UsableRange() {
    // FollowFinger divides by this value, so zero, negative, NaN and infinite ranges all become 0,
    // which it treats as no input.
    if (movementRange > 0.0f && std::isfinite(movementRange)) return movementRange;
    // Warns once, since the range is asked for on every followed frame.
    if (!rangeWarned) {
        rangeWarned = true;
        Engine::Log::Warning("StickController on {0}: movementRange {1} is not positive; the stick reports no input",
                             Name(), movementRange);
    }
    return 0.0f;
}

void StickController::FollowFinger() {
    const glm::vec3 centre3 = GetTransform().Position();
    const glm::vec2 centre = Flat(centre3);
    const glm::vec2 finger = monitoredFinger.ScreenPosition();
    const float range = UsableRange();
    if (range <= 0.0f) {
        currentInput = glm::vec2(0.0f);
        normalizedStickPosition = 0.0f;
        if (auto* knob = stick.Get()) knob->GetTransform().SetPosition(centre3);
        return;
    }
    glm::vec2 offset = finger - centre;
    const float distance = glm::length(offset);
    // Holds the knob inside the circle: with range 100 and an offset of (300, 400), distance is
    // 500, the factor 0.2 and the knob sits at (60, 80).
    if (distance > range) offset *= range / distance;
    if (auto* knob = stick.Get()) knob->GetTransform().SetPosition(glm::vec3(centre + offset, centre3.z));
    const glm::vec2 scaled = offset / range;
    const float length = glm::length(scaled);
    // Keeps direction only; strength is reported separately. An offset of (30, 40) with range 100
    // gives direction (0.6, 0.8) and deflection 0.5. A zero offset stays zero instead of being
    // divided by its own length.
    currentInput = length > 0.0f ? scaled / length : glm::vec2(0.0f);
    normalizedStickPosition = glm::length(offset) / range;
    if (showIndicator) {
        if (auto* indicator = directionalIndicator.Get()) {
            const glm::vec2 toward = finger - centre;
            // atan2 counts from the x axis, and taking off 90 makes straight up the unrotated
            // pose: a finger above gives 0 degrees, one to the right gives -90.
            const float degrees = glm::degrees(std::atan2(toward.y, toward.x)) - 90.0f;
            indicator->GetTransform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
        }
    }
}

void StickController::Release() {
    GetTransform().SetPosition(originalPosition);
    // The knob is set separately, or it would keep its drag offset.
    if (auto* knob = stick.Get()) knob->GetTransform().SetPosition(originalPosition);
    showIndicator = false;
    SetIndicatorShown(false);
    currentInput = glm::vec2(0.0f);
    normalizedStickPosition = 0.0f;
    hasMonitoredFinger = false;
    monitoredFinger = {};
    // Raised last, so listeners that read the stick find it already at rest.
    DeactivateTouch.Raise();
}

void StickController::SetIndicatorShown(bool shown) {
    if (auto* indicator = directionalIndicator.Get()) indicator->SetActive(shown);
}

}  // namespace Quor
