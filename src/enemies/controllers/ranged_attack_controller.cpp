/*
 * Runs a charged shot as a cycle of timed sub-states. OnAwake loads Waiting, Charging and Firing
 * into the sequencer, AttackStart enters at Charging, and AttackUpdate drives the sequencer while
 * there is a target. When Firing runs out, Fire starts a routine that triggers the weapon; a burst
 * parks the sequencer in BurstFiring until its routine sets Waiting again. The stored
 * line-of-sight result links shooting to leaving: it is refreshed after firing and read by
 * ShouldTransitionOutWhenSetUp.
 */
#include "enemies/controllers/ranged_attack_controller.h"

#include "combat/combat_utility.h"
#include "combat/combatant.h"
#include "combat/line_of_sight.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "enemies/controllers/movement_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/routine/routine.h"
#include "hero/player/laser_sight.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

namespace Quor::AI::Controllers {

namespace {
using State = RangedAttackController::ChargedAttackState;
// The sequencer keys its sub-states by int, hence the casts from the enum.
constexpr int kWaiting = static_cast<int>(State::Waiting);
constexpr int kCharging = static_cast<int>(State::Charging);
constexpr int kFiring = static_cast<int>(State::Firing);
constexpr int kBurstFiring = static_cast<int>(State::BurstFiring);

// Null without a fighter, without a weapon in hand, or when what it holds is not a
// Weapons::Weapon.
Weapons::Weapon* CurrentWeaponOf(const Combat::Combatant* fighter) {
    return fighter ? dynamic_cast<Weapons::Weapon*>(fighter->CurrentWeapon()) : nullptr;
}
}  // namespace

void RangedAttackTuning::Describe(Engine::Content::TypeBuilder<RangedAttackTuning>& type) {
    type.Field("attackChargeTime", &RangedAttackTuning::attackChargeTime)
        .Field("preFireDelay", &RangedAttackTuning::preFireDelay)
        .Field("postFireDelay", &RangedAttackTuning::postFireDelay)
        .Field("animationDelay", &RangedAttackTuning::animationDelay)
        .Field("turnSpeedInDegrees", &RangedAttackTuning::turnSpeedInDegrees)
        .Field("minDistance", &RangedAttackTuning::minDistance)
        .Field("requiresLineOfSight", &RangedAttackTuning::requiresLineOfSight)
        .Field("shotCount", &RangedAttackTuning::shotCount)
        .Field("timeBetweenShots", &RangedAttackTuning::timeBetweenShots);
}

void RangedAttackController::SetBodyMover(RigidbodyMover* mover) { bodyMover = mover; }
void RangedAttackController::SetLaserSight(LaserSight* sight) { laserSight = sight; }
void RangedAttackController::SetAttackPositionTransform(Engine::GameObject* muzzle) { attackPositionTransform = muzzle; }
RigidbodyMover* RangedAttackController::BodyMover() const { return bodyMover.Get(); }
LaserSight* RangedAttackController::GetLaserSight() const { return laserSight.Get(); }
Engine::GameObject* RangedAttackController::AttackPositionTransform() const { return attackPositionTransform.Get(); }

void RangedAttackController::OnAwake() {
    Engine::GameObject* player = FindPlayerOrLog();
    // Set-up stops here without a player, so the sequencer is left with no sub-states.
    if (!player) {
        FailSetUp();
        return;
    }
    target = player;

    // Waiting and Charging turn towards the hero; all three count up past their scaled lengths.
    TimedSubState waiting;
    waiting.value = kWaiting;
    waiting.next = kCharging;
    waiting.style = TimerStyle::CountUp;
    // Lengths are read through tuning when asked for, not copied here, so the lambdas see later
    // changes to it.
    waiting.duration = [this] { return tuning.postFireDelay; };
    waiting.scaledByAttackSpeed = true;
    waiting.onStep = [this] {
        ShowLaser(false);
        TurnTowardsTarget();
    };
    sequencer.Add(std::move(waiting));

    TimedSubState charging;
    charging.value = kCharging;
    charging.next = kFiring;
    charging.style = TimerStyle::CountUp;
    charging.duration = [this] { return tuning.attackChargeTime; };
    charging.scaledByAttackSpeed = true;
    // ShowLaser reads the position and Forward() again on each step, which keeps the beam on the
    // enemy while it turns.
    charging.onStep = [this] {
        TurnTowardsTarget();
        ShowLaser(true);
    };
    sequencer.Add(std::move(charging));

    TimedSubState firing;
    firing.value = kFiring;
    firing.next = kWaiting;
    firing.style = TimerStyle::CountUp;
    firing.duration = [this] { return tuning.preFireDelay; };
    firing.scaledByAttackSpeed = true;
    // No turn in this phase: the facing reached at the end of Charging is the one the shot is
    // lined up with.
    firing.onStep = [this] { ShowLaser(false); };
    // Fire picks the following sub-state itself, Waiting or BurstFiring.
    firing.onDone = [this] { Fire(); };
    sequencer.Add(std::move(firing));
    // BurstFiring has no entry: the burst routine leaves it.
}

// 90 degrees with a modifier of 0.5 gives 45; without a combatant the tuned value counts
// unchanged.
float RangedAttackController::TurnSpeedInDegrees() const {
    Combat::Combatant* fighter = combatant.Get();
    return tuning.turnSpeedInDegrees * (fighter ? fighter->MoveSpeedModifier() : 1.0f);
}

void RangedAttackController::AttackStart() {
    // A fresh attack charges at once, with no post-fire wait.
    sequencer.Begin(kCharging);
    // Assumed until the first shot is out; a false left from the last attack would otherwise ask
    // to leave at once.
    hasLineOfSightToTarget = true;
    Engine::GameObject* goal = target.Get();
    if (!goal) return;
    const glm::vec3 own = GetTransform().Position();
    if (LaserSight* sight = laserSight.Get()) {
        sight->StartPosition = own;
        Combat::Combatant* fighter = combatant.Get();
        // Range and target are set on entry only; ShowLaser later renews just the start point and
        // the directions.
        sight->Range =
            fighter ? fighter->GetCombatAttributeWithCurrentWeapon(Combat::CombatantAttributes::WeaponRange) : 0.0f;
        sight->Target = goal;
    }
    const glm::vec3 toTarget = goal->GetTransform().Position() - own;
    // Faces the hero outright, without the capped turn of the later steps. The length test keeps a
    // hero at the very same position from being normalized into NaN.
    if (RigidbodyMover* body = bodyMover.Get(); body && glm::length(toTarget) > 0.0f)
        body->SetLookDirection(glm::normalize(toTarget));
}

// Without a target the sequencer is not stepped either, so no phase can run out and fire.
void RangedAttackController::AttackUpdate() {
    if (!target) {
        ShowLaser(false);
        return;
    }
    sequencer.Update();
}

// A dropped burst can no longer set Waiting, so the sub-state may stay at BurstFiring until
// AttackStart begins again at Charging.
void RangedAttackController::AttackStop() {
    // A burst in progress, or a shot still waiting for its animation, is dropped.
    StopAllRoutines();
    // The sight belongs to the charge: left mid-charge, it would hang where the enemy stood.
    ShowLaser(false);
}

void RangedAttackController::TurnTowardsTarget() {
    const Engine::GameObject* goal = target.Get();
    RigidbodyMover* body = bodyMover.Get();
    if (!goal || !body) return;
    const glm::vec3 desired =
        Combat::CombatUtility::GetNormalizedGroundPlaneVector(GetTransform().Position(), goal->GetTransform().Position());
    const glm::vec3 facing = TurnedTowards(GetTransform().Forward(), desired, TurnSpeedInDegrees());
    if (glm::length(facing) > 0.0f) body->SetLookDirection(glm::normalize(facing));
}

void RangedAttackController::ShowLaser(bool shown) {
    LaserSight* sight = laserSight.Get();
    if (!sight) return;
    // Hiding returns before the start point and directions are touched; they are renewed on the
    // next showing.
    sight->IsActive = shown;
    if (!shown) return;
    sight->StartPosition = GetTransform().Position();
    sight->VisualDirection = sight->CombatDirection = GetTransform().Forward();
}

void RangedAttackController::Fire() {
    if (tuning.shotCount != 1) {
        // Set before the routine starts, so that the switch to Waiting at the end of Burst always
        // comes after it.
        SetSubState(kBurstFiring);
        StartRoutine(Burst());
        return;
    }
    StartRoutine(SingleShot());
    // The routine runs on its own: with an animationDelay above 0 the shot leaves while Waiting is
    // already counting.
    SetSubState(kWaiting);
    if (tuning.requiresLineOfSight) RefreshLineOfSight();
}

void RangedAttackController::RefreshLineOfSight() {
    hasLineOfSightToTarget = SeesTarget(AttackRange());
}

// Fires once, or not at all when the weapon is missing or not ready. Readiness is asked before the
// animation, so a refused shot plays none; in a burst it still uses up its turn.
Engine::Routine RangedAttackController::SingleShot() {
    Weapons::Weapon* weapon = CurrentWeaponOf(combatant.Get());
    if (!weapon || !weapon->ReadyToFire()) co_return;
    if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
    if (tuning.animationDelay > 0.0f) co_await Engine::Seconds{tuning.animationDelay};
    // Looked up again because fighter and weapon may have changed or gone during the delay. A
    // non-null weapon proves the fighter non-null, so it needs no check of its own.
    Combat::Combatant* fighter = combatant.Get();
    weapon = CurrentWeaponOf(fighter);
    if (!weapon) co_return;
    const Engine::Transform& body = fighter->GetTransform();
    glm::vec3 spawnPoint = body.Position();
    if (const Engine::GameObject* muzzle = attackPositionTransform.Get())
        spawnPoint = muzzle->GetTransform().Position() - glm::vec3(0.0f, 0.5f, 0.0f);
    // Along the facing, flattened: the aim point lies straight ahead at FocusDistance.
    glm::vec3 direction = body.Position() + body.Forward() * FocusDistance - spawnPoint;
    direction.y = 0.0f;
    if (glm::length(direction) > 0.0f) direction = glm::normalize(direction);
    weapon->Trigger(spawnPoint, direction);
}

// The pause follows the last shot too: three shots 0.2 s apart with no animationDelay go out at
// about 0, 0.2 and 0.4 s, and Waiting starts at about 0.6 s. A shotCount of 0 or less fires
// nothing and goes straight on to Waiting.
Engine::Routine RangedAttackController::Burst() {
    for (int shot = 0; shot < tuning.shotCount; ++shot) {
        co_await SingleShot();
        co_await Engine::Seconds{tuning.timeBetweenShots};
    }
    SetSubState(kWaiting);
    if (tuning.requiresLineOfSight) RefreshLineOfSight();
}

bool RangedAttackController::ShouldTransitionOutWhenSetUp() const {
    const Engine::GameObject* goal = target.Get();
    if (!goal) return true;
    const float d = glm::distance(goal->GetTransform().Position(), GetTransform().Position());
    // With an AttackRange of 10 and a minDistance of 3, a hero at 10.4 or exactly 3 keeps the
    // attack going, while 10.5 or 2.9 ends it. The distance includes height.
    if (d >= AttackRange() + AttackRangeLenience || d < tuning.minDistance) return true;
    return tuning.requiresLineOfSight && !hasLineOfSightToTarget;
}

// The three parts may be left out: shots then start at the enemy's own position, no beam shows,
// and the body is not turned.
void RangedAttackController::Describe(Engine::Content::TypeBuilder<RangedAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &RangedAttackController::tuning)
        .Field("attackPositionTransform", &RangedAttackController::attackPositionTransform)
        .Field("laserSight", &RangedAttackController::laserSight)
        .Field("bodyMover", &RangedAttackController::bodyMover);
}

}  // namespace Quor::AI::Controllers
