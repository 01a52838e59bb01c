/*
 * Drives the walking and idling of an enemy. Walking remembers the hero on entry and then, step by
 * step, pushes the body towards it until the weapon reaches; idling starts a timer on entry, and
 * the timer raises the flag that ShouldTransitionOut reports. Both switch an animator flag on at
 * the start and off at the stop.
 */
#include "enemies/controllers/basic_controllers.h"

#include "combat/combatant.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/routine/routine.h"
#include "engine/runtime/time.h"

#include <glm/geometric.hpp>

namespace Quor::AI::Controllers {

void BasicIdleTuning::Describe(Engine::Content::TypeBuilder<BasicIdleTuning>& type) {
    type.Field("idleTime", &BasicIdleTuning::idleTime);
}

void BasicMoveController::SetBodyMover(RigidbodyMover* mover) { bodyMover = mover; }

void BasicMoveController::MoveStart() {
    Engine::GameObject* player = FindPlayerOrLog();
    if (!player) return;
    if (Engine::Animator* animator = Animator()) animator->SetBool(MovingAnimId, true);
    target = player;
}

void BasicMoveController::MoveUpdate() {
    Engine::GameObject* goal = target.Get();
    RigidbodyMover* body = bodyMover.Get();
    Combat::Combatant* fighter = combatant.Get();
    if (!goal || !body || !fighter) return;
    // Written as a negated test so that a distance that is not a number also stops the walk. At
    // exactly the weapon's range, say 2 from the hero with range 2, no force is added either.
    if (!(DistanceToPlayer() > fighter->GetCombatAttributeWithCurrentWeapon(Combat::CombatantAttributes::WeaponRange)))
        return;
    const glm::vec3 toTarget = goal->GetTransform().Position() - body->Position();
    // Normalizing a zero vector would divide by 0 and feed NaN into the force.
    if (!(glm::length(toTarget) > 0.0f)) return;
    const glm::vec3 dir = glm::normalize(toTarget);
    const glm::vec3 flat(dir.x, 0.0f, dir.z);
    body->AddMovementForce(flat * static_cast<float>(Engine::Time::FixedDeltaTime()) * MoveSpeed());
    body->SetLookDirection(flat);
}

void BasicMoveController::MoveStop() {
    if (Engine::Animator* animator = Animator()) animator->SetBool(MovingAnimId, false);
}

void BasicMoveController::Describe(Engine::Content::TypeBuilder<BasicMoveController>& type) {
    type.Inherit<MoveController>().Field("bodyMover", &BasicMoveController::bodyMover);
}

void BasicIdleController::IdleStart() {
    SetAnimatorBool(IdlingAnimId, true);
    // Cleared before the timer starts: a true left from the last idle would end this one at once.
    shouldExitIdle = false;
    StartRoutine(IdleTimer());
}

void BasicIdleController::IdleStop() { SetAnimatorBool(IdlingAnimId, false); }

Engine::Routine BasicIdleController::IdleTimer() {
    co_await Engine::Seconds{tuning.idleTime};
    shouldExitIdle = true;
}

void BasicIdleController::Describe(Engine::Content::TypeBuilder<BasicIdleController>& type) {
    type.Field("tuning", &BasicIdleController::tuning);
}

}  // namespace Quor::AI::Controllers
