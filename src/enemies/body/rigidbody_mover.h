#pragma once
// RigidbodyMover: the physical body of an enemy. Everything that moves an
// enemy adds displacements ("forces") during a physics step; the mover sums
// them and applies the sum once, in its own physics step, as a kinematic
// move clamped to the room and, for an enemy with a navigation agent, kept
// on the navigation surface. Scripted motions (dashes, leaps, jumps,
// shockwave pushes) run as tweens; while one owns the body, forces wait and
// are applied together at the first step after it ends.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"
#include "levels/navigation/i_body_mover.h"
#include "presentation/tween/tween_params.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine
namespace Engine::Nav {
class NavAgent;
}
namespace Quor::Tween {
class Tweener;
}

namespace Quor::AI {

class IFlyingEnemy;

class RigidbodyMover : public Engine::Component, public IBodyMover {
public:
    // A movement for the next physics step; the vertical part is dropped.
    void AddMovementForce(glm::vec3 force);
    // A push shortened, together with what is already pending, against
    // obstacles; ignored unless the body takes knockback.
    void AddKnockbackForce(glm::vec3 force);
    // A shortened push run as a short eased tween when the object has a
    // tweener (callback at its end), else as an ordinary push; ignored
    // unless the body takes knockback.
    void AddShockwaveForce(glm::vec3 force, std::function<void()> callback);
    bool IsAffectedByKnockback() const { return isAffectedByKnockback && !hasKnockbackImmunity; }
    void SetIsAffectedByKnockback(bool value) { isAffectedByKnockback = value; }
    // Temporary protection, set and cleared by charges, leaps and teleports.
    bool HasKnockbackImmunity() const { return hasKnockbackImmunity; }
    void SetHasKnockbackImmunity(bool value) { hasKnockbackImmunity = value; }
    // The rigid body's position (the object's without a body).
    glm::vec3 Position() const;

    // Turns the body to look along the direction; a zero direction is ignored.
    void SetLookDirection(glm::vec3 lookDirection);
    // Turns the forward towards dir by at most rotationSpeed radians per second of fixed step.
    void RotateTowardsDirection(glm::vec3 dir, float rotationSpeed) override;
    // Turns towards the ground-plane direction of pos.
    void RotateTowardsPosition(glm::vec3 pos, float rotationSpeed);
    void SetRotation(glm::quat rotation);

    // Hands the body to a move tween on `tweener` until it ends; then the
    // caller's end action runs.
    void MoveTween(Tween::Tweener& tweener, Tween::MoveTweenParams moveTweenParams);
    // A rise to the target's x and z at jumpHeight, then a fall onto the
    // target; the body ends exactly on it.
    void JumpTween(Tween::Tweener& tweener, Tween::JumpTweenParams jumpTweenParams);
    // Leaves tween control and stops this object's own tweener (no end actions run).
    void StopAllTweens();
    void SetCanFly(bool set) { canFly = set; }
    bool CanFly() const { return canFly; }

    // The displacement pending for the next physics step.
    glm::vec3 ForceSum() const { return forceSum; }
    bool IsUnderTweenControl() const { return isUnderTweenControl; }
    int GroundMask() const { return groundMask; }
    int FlyingMask() const { return flyingMask; }
    Engine::Rigidbody* Body() const;
    void SetBody(Engine::Rigidbody* value);

    // IBodyMover, for path following.
    glm::vec3 BodyPosition() const override { return Position(); }
    void AddMovement(glm::vec3 displacement) override { AddMovementForce(displacement); }

    // The authored fields: body, isAffectedByKnockback and canFly.
    static void Describe(Engine::Content::TypeBuilder<RigidbodyMover>& type);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    glm::vec3 CheckKnockback(glm::vec3 force) const;
    glm::vec3 CheckShockwaveKnockback(glm::vec3 force, std::function<void()> callback);
    void MoveGuarded(glm::vec3 target);
    float ColliderReach() const;
    bool BelongsToFlyingEnemy() const;
    glm::vec3 ObjectPosition() const;

    Engine::Ref<Engine::Rigidbody> body;
    bool isAffectedByKnockback = true;
    bool hasKnockbackImmunity = false;
    glm::vec3 forceSum{0.0f};
    bool isUnderTweenControl = false;
    int groundMask = 0;
    int flyingMask = 0;
    Engine::Ref<Tween::Tweener> tweener;
    bool canFly = false;
    bool isEnemy = false;
    Engine::InterfaceRef<IFlyingEnemy> enemy;
    bool hasCollider = false;
    Engine::Ref<Engine::Collider> collider;
    bool hasAgent = false;
    Engine::Ref<Engine::Nav::NavAgent> agent;
};

}  // namespace Quor::AI
