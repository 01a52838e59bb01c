#pragma once
// StickController: the floating on-screen stick of a level. The first finger
// that touches the screen takes the stick, which jumps under it; the knob
// follows the finger within movementRange, and CurrentInput is the unit
// direction (any displacement is full speed). ActivateTouch and
// DeactivateTouch announce a taken and a released stick. The stick follows
// the gameplay states (off while rooms are built or torn down and while the
// level-up screen is open) and releases itself when the app loses focus.
// Positions are screen units on the x/y plane of the stick's transform.

#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/input/touch_service.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "gameplay/gameplay_state.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::Content {
template <class T>
class TypeBuilder;
}

namespace Quor {

class StickController : public Engine::Component {
public:
    static Engine::EventGroup& StaticEvents();
    static inline Engine::MulticastEvent<> ActivateTouch{StaticEvents()};
    static inline Engine::MulticastEvent<> DeactivateTouch{StaticEvents()};

    // The current stick; nullptr when none lives.
    static StickController* Instance();

    glm::vec2 CurrentInput() const { return currentInput; }
    float NormalizedStickPosition() const { return normalizedStickPosition; }

    bool Active() const { return active; }
    bool HasMonitoredFinger() const { return hasMonitoredFinger; }
    const Engine::Input::Finger& MonitoredFinger() const { return monitoredFinger; }
    bool IsBossIntro() const { return isBossIntro; }
    bool ShowIndicator() const { return showIndicator; }
    glm::vec3 OriginalPosition() const { return originalPosition; }
    float MovementRange() const { return movementRange; }
    void SetMovementRange(float range) { movementRange = range; }
    Engine::GameObject* Knob() const;
    Engine::GameObject* DirectionalIndicator() const;
    void SetKnob(Engine::GameObject* knob);
    void SetDirectionalIndicator(Engine::GameObject* indicator);

    // Gameplay input is allowed: not while a room is set up, built or torn
    // down, nor during a boss intro.
    bool InputAllowed() const;

    static void Describe(Engine::Content::TypeBuilder<StickController>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void OnEnteredState(GameplayState state);
    void OnStartLevelUp();
    void OnFinishLevelUp();
    void OnFingerDown(const Engine::Input::Finger& finger);
    void OnFingerUp(const Engine::Input::Finger& finger);
    void FollowFinger();
    void Release();
    void SetIndicatorShown(bool shown);
    // The range when usable; 0 (logged once) when it is not.
    float UsableRange();

    glm::vec3 originalPosition{0.0f};
    bool active = false;
    bool showIndicator = false;
    Engine::Ref<Engine::GameObject> directionalIndicator;
    Engine::Ref<Engine::GameObject> stick;
    float movementRange = 50.0f;
    float normalizedStickPosition = 0.0f;
    glm::vec2 currentInput{0.0f};
    bool hasMonitoredFinger = false;
    Engine::Input::Finger monitoredFinger;
    bool isBossIntro = false;
    bool touchServiceEnabled = false;
    bool rangeWarned = false;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Quor
