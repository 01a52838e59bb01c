/*
 * Turns an enemy towards the hero until its wait is over and it faces him closely enough, then
 * triggers the strike animation and places a combat collider. OnAwake registers both sub-states,
 * AttackStart begins with the preparing one, and each AttackUpdate advances the sequencer. The
 * turning step writes angleToTarget, which the gate reads before the strike may follow.
 */
#include "enemies/controllers/basic_attack_controller.h"

#include "combat/combatant.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "weapons/colliders/combat_collider.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace Quor::AI::Controllers {

namespace {
// These values are the keys of subStates.SubStateMap, so they must stay distinct.
enum SubState { Preparing = 0, Attacking = 1 };
}

void BasicAttackTuning::Describe(Engine::Content::TypeBuilder<BasicAttackTuning>& type) {
    type.Field("turnSpeedInDegrees", &BasicAttackTuning::turnSpeedInDegrees);
}

void BasicAttackController::OnAwake() {
    Engine::GameObject* player = FindPlayerOrLog();
    if (!player) {
        // Returning before any sub-state is registered is harmless, because the base class does
        // not call AttackStart after a failed set-up.
        FailSetUp();
        return;
    }
    target = player;
    GetTransform().SetRotation(LookRotation(player->GetTransform().Position() - GetTransform().Position()));

    // Preparing: turn, and count up past the weapon's time per attack while facing the hero.
    TimedSubState preparing;
    preparing.value = Preparing;
    preparing.next = Attacking;
    preparing.style = TimerStyle::CountUp;
    // Passed as a callback, so the time comes from the weapon held when it is asked for, not the
    // one held at creation.
    preparing.duration = [this] { return TimePerAttack(); };
    preparing.onEnter = [this] { attackPhase = AttackPhase::Preparing; };
    preparing.onStep = [this] { RotateTowardsTarget(); };
    preparing.gate = [this] { return std::abs(angleToTarget) < CloseAngleThreshold; };
    sequencer.Add(std::move(preparing));
    // Attacking has no timer: it strikes in every step it stays current.
    States::EnemySubState attacking;
    attacking.Enter = [this] { attackPhase = AttackPhase::Attacking; };
    attacking.Update = [this] { Strike(); };
    subStates.SubStateMap[Attacking] = std::move(attacking);
}

void BasicAttackController::AttackStart() {
    hasFinishedAttack = false;
    sequencer.Begin(Preparing);
}

void BasicAttackController::AttackUpdate() { sequencer.Update(); }

float BasicAttackController::TurnSpeedInDegrees() const {
    Combat::Combatant* fighter = combatant.Get();
    // A base of 90 degrees with a move speed modifier of 0.5 turns at 45 degrees per second;
    // without a fighter the base is used as it is.
    return tuning.turnSpeedInDegrees * (fighter ? fighter->MoveSpeedModifier() : 1.0f);
}

float BasicAttackController::TimePerAttack() const {
    Combat::Combatant* fighter = combatant.Get();
    // Reads the fighter's current weapon rather than the one chosen by tag. The cast gives null
    // for no weapon or another type, and the time is then 0.
    auto* current = fighter ? dynamic_cast<Weapons::Weapon*>(fighter->CurrentWeapon()) : nullptr;
    return current ? current->TimePerAttack() : 0.0f;
}

void BasicAttackController::RotateTowardsTarget() {
    Engine::GameObject* goal = target.Get();
    if (!goal) return;
    Engine::Transform& own = GetTransform();
    const glm::vec3 toTarget = goal->GetTransform().Position() - own.Position();
    const glm::vec3 forward = own.Forward();
    // At 180 degrees per second and a step of 0.02 seconds, this allows about 0.063 radians, or
    // 3.6 degrees.
    const float maxRadians = static_cast<float>(Engine::Time::FixedDeltaTime()) * TurnSpeedInDegrees() *
                             glm::pi<float>() / 180.0f;
    own.SetRotation(LookRotation(RotateTowards(forward, toTarget, maxRadians)));
    // Uses the forward taken before this step's turn, so the gate sees the angle as it was when
    // the step began.
    angleToTarget = AngleDegrees(toTarget, forward);
}

void BasicAttackController::Strike() {
    // A missing animator skips only the trigger; the collider is still spawned.
    if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
    SpawnAttackObject();
}

void BasicAttackController::SpawnAttackObject() {
    Engine::GameObject* goal = target.Get();
    if (combatColliderPrefab && goal) {
        Combat::Combatant* fighter = combatant.Get();
        auto* current = fighter ? dynamic_cast<Weapons::Weapon*>(fighter->CurrentWeapon()) : nullptr;
        if (Engine::GameObject* copy =
                LeaseCombatCollider(combatColliderPrefab, GetTransform(), fighter, current ? current->Damage() : 0)) {
            Engine::Transform& placed = copy->GetTransform();
            // The rotation has to be set first, because TransformDirection turns the offset by it;
            // in the other order the offset would follow the old facing.
            placed.SetRotation(LookRotation(goal->GetTransform().Position() - placed.Position()));
            placed.Translate(placed.TransformDirection(glm::vec3(0.0f, AttackObjectHeight, AttackRange())));
        }
    }
    // Set even when no collider was placed, so a missing prefab, target or leased copy still ends
    // the attack as finished.
    hasFinishedAttack = true;
}

void BasicAttackController::Describe(Engine::Content::TypeBuilder<BasicAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &BasicAttackController::tuning)
        .Field("combatColliderPrefab", &BasicAttackController::combatColliderPrefab);
}

}  // namespace Quor::AI::Controllers
