/*
 * Steers a flyer at the hero in fixed steps and shoots along the way. AttackStart arms the timer,
 * looks up the muzzle and zeroes the speed; AttackUpdate then counts down, turns, fires if it may
 * and pushes the body, in that order. Fire and AttackUpdate share currentSpeed: a shot takes speed
 * away, and the clamp later in the same step brings the result back into range.
 * ShouldTransitionOutWhenSetUp ends the run on distance, or at once when there is no target.
 */
#include "enemies/controllers/flying_attack_controller.h"

#include "combat/combat_utility.h"
#include "combat/combatant.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quor::AI::Controllers {

void FlyingAttackTuning::Describe(Engine::Content::TypeBuilder<FlyingAttackTuning>& type) {
    type.Field("maxSpeed", &FlyingAttackTuning::maxSpeed)
        .Field("accel", &FlyingAttackTuning::accel)
        .Field("fireDecel", &FlyingAttackTuning::fireDecel)
        .Field("rotationSpeed", &FlyingAttackTuning::rotationSpeed)
        .Field("stopDistance", &FlyingAttackTuning::stopDistance)
        .Field("validAngle", &FlyingAttackTuning::validAngle);
}

void FlyingAttackController::OnAwake() {
    if (!bodyMover) bodyMover = GetComponent<RigidbodyMover>();
}

void FlyingAttackController::OnStart() { target = CurrentPlayerObject(); }

// The timer starts at a full interval, so the first shot has to wait for it like the later ones.
// shotsFired is not reset here and runs on across attacks.
void FlyingAttackController::AttackStart() {
    if (!target) target = CurrentPlayerObject();
    const Weapons::Weapon* gun = Weapon();
    timer = gun ? gun->TimePerAttack() : AttackSpeedModifier();
    const VisualController* visuals = visualController.Get();
    const VisualComponents* model = visuals ? visuals->GetVisualComponents() : nullptr;
    Engine::GameObject* found = nullptr;
    if (model && model->TryGetReference(muzzleTag, found) && found) {
        muzzle = found;
    } else {
        muzzle = nullptr;
        Engine::Log::Error("Muzzle could not be found with tag {0}.", muzzleTag);
    }
    currentSpeed = 0.0f;
}

void FlyingAttackController::AttackUpdate() {
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    // The timer keeps falling below zero while the hero is outside the cone, so the shot leaves on
    // the first step that brings it inside. Refilling sets a fresh interval and drops the
    // overshoot.
    timer -= step;
    TurnTowardsTarget();
    const Engine::GameObject* goal = target.Get();
    if (timer <= 0.0f && goal) {
        const glm::vec3 toward = goal->GetTransform().Position() - GetTransform().Position();
        if (AngleDegrees(GetTransform().Forward(), toward) <= tuning.validAngle) {
            Fire();
            const Weapons::Weapon* gun = Weapon();
            timer = gun ? gun->TimePerAttack() : AttackSpeedModifier();
        }
    }
    // Fire may have left the speed negative: with the default tuning and a 0.02 s step, 1.0 drops
    // to -1.0, gains 0.1 and is clamped to 0. From 4.0 it becomes 2.0, then 2.1. maxSpeed must not
    // be below 0, since std::clamp needs ordered bounds.
    currentSpeed = std::clamp(std::min(currentSpeed + tuning.accel * step, tuning.maxSpeed), 0.0f, tuning.maxSpeed);
    if (RigidbodyMover* body = bodyMover.Get()) body->AddMovementForce(GetTransform().Forward() * currentSpeed * step);
}

bool FlyingAttackController::ShouldTransitionOutWhenSetUp() const {
    const Engine::GameObject* goal = target.Get();
    if (!goal) return true;
    return glm::distance(GetTransform().Position(), goal->GetTransform().Position()) <= tuning.stopDistance;
}

void FlyingAttackController::TurnTowardsTarget() {
    RigidbodyMover* body = bodyMover.Get();
    if (!body) return;
    if (const auto facing = StepTurnTowards(GetTransform(), target.Get(), tuning.rotationSpeed))
        body->SetLookDirection(*facing);
}

void FlyingAttackController::Fire() {
    const glm::vec3 facing = GetTransform().Forward();
    if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
    // Without its muzzle (reported at the attack's start), below the enemy itself.
    const Engine::GameObject* mouth = muzzle.Get();
    glm::vec3 point = (mouth ? mouth : &GetGameObject())->GetTransform().Position();
    // Replaces the height alone; x and z stay those of the muzzle or the enemy.
    point.y = Combat::CombatUtility::CombatHeight;
    Combat::Combatant* fighter = combatant.Get();
    Weapons::Weapon* gun = Weapon();
    if (fighter && gun) {
        Engine::Transform* homeOn = target ? &target->GetTransform() : nullptr;
        shots.Fire(projectilePrefab, "projectilePrefab", point, *fighter, *gun, homeOn, facing);
    }
    // Counted and slowed even when there was no combatant or weapon to launch a projectile with.
    ++shotsFired;
    currentSpeed -= tuning.fireDecel;
}

void FlyingAttackController::Describe(Engine::Content::TypeBuilder<FlyingAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &FlyingAttackController::tuning)
        .Field("projectilePrefab", &FlyingAttackController::projectilePrefab)
        .Field("muzzleTag", &FlyingAttackController::muzzleTag)
        .Field("bodyMover", &FlyingAttackController::bodyMover);
}

}  // namespace Quor::AI::Controllers
