#pragma once
// LauncherTargeting: chooses the launcher's target among the live enemies,
// turns the launcher (its own object) towards it after each frame and tells
// the launcher where it is. Under ChangeConditions::Time it draws a target
// again every changeTime seconds of physics time; under EnemyDeath it keeps
// one until it dies. Without a target the launcher points where the hero
// points. The kinds decide how a target is drawn (random_targeting.h).
//
// While a tracking modifier below 1 is in force (the flame launcher's burst)
// the aim is locked: it turns from the direction held when the lock began,
// slowed by the modifier.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"

#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quor {
enum class GameplayState : int;
}
namespace Quor::Combat {
class Health;
class ICombatEnemy;
}  // namespace Quor::Combat

namespace Quor::Weapons::Launchers {

class LauncherTargeting : public Engine::Component {
public:
    enum class ChangeConditions : int { Time = 0, EnemyDeath = 1 };

    ~LauncherTargeting() override;

    // The hero's transform, whose forward the launcher takes without a target.
    void Initialize(Engine::Transform& playerTransform);

    Combat::ICombatEnemy* Target() const { return target.Get(); }
    bool TargetSet() const { return targetSet; }
    // With a target: its position and true; otherwise the zero vector and false.
    bool TryGetTargetPosition(glm::vec3& position) const;
    // Holds the enemy and follows its dying; the previous target is no longer followed.
    void SetTarget(Combat::ICombatEnemy& enemy);
    // No target, and the previous one is no longer followed.
    void SetNoTarget();
    // Below 1 locks the aim from the present forward and slows its turning;
    // 1 or more releases it.
    void SetTrackingSpeedMod(float modifier);
    // Whether this physics step draws a target (the timer of Time advances
    // here). Throws Engine::ProgrammingError for a condition outside the enum.
    bool ShouldChangeTarget();
    virtual void SelectTarget() = 0;

    ChangeConditions ChangeCondition() const { return changeCondition; }
    float ChangeTime() const { return changeTime; }
    float TrackingSpeed() const { return trackingSpeed; }
    float TrackingSpeedModifier() const { return trackingSpeedModifier; }
    bool DirectionLock() const { return directionLock; }
    glm::vec3 LockedDirection() const { return lockedDirection; }
    Engine::GameObject* PlayerObject() const { return playerObject.Get(); }

    // For targeting built in code.
    void SetChangeCondition(ChangeConditions condition) { changeCondition = condition; }
    void SetChangeTime(float seconds) { changeTime = seconds; }
    void SetTrackingSpeed(float radiansPerSecond) { trackingSpeed = radiansPerSecond; }

    static void Describe(Engine::Content::TypeBuilder<LauncherTargeting>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void FollowTargetDeath();
    void OnTargetDeath(Combat::Health& health);
    void OnEnteredState(GameplayState state);
    // The flat direction from the launcher to the target; false when none.
    bool DirectionToTarget(glm::vec3& direction) const;
    void Face(glm::vec3 forward);
    glm::vec3 PlayerForward() const;

    Engine::Ref<Engine::GameObject> playerObject;
    ChangeConditions changeCondition = ChangeConditions::Time;
    float changeTime = 2.0f;
    float changeTimer = 0.0f;
    float trackingSpeed = 1.0f;
    float trackingSpeedModifier = 1.0f;
    Engine::InterfaceRef<Combat::ICombatEnemy> target;
    bool targetSet = false;
    bool directionLock = false;
    glm::vec3 lockedDirection{0.0f};
    Engine::Subscription targetDying;
    Engine::Subscription enteredState;
};

}  // namespace Quor::Weapons::Launchers
