/*
 * Fires the current weapon in repeated rounds of wind-up, shot and cooldown until a total time has
 * run out. OnAwake builds the rounds as sub-states, AttackStart resets the clock and the target,
 * and AttackUpdate counts down and drives the sequencer. The enemy turns towards the target during
 * the wind-up only, so the shot follows the facing reached by then. Shots leave from a tagged
 * point on the model, or from the enemy's own position when that point is missing.
 */
#include "enemies/controllers/timed_attack_controller.h"

#include "combat/combat_utility.h"
#include "combat/combatant.h"
#include "combat/i_combatant_weapon.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

#include <glm/geometric.hpp>

namespace Quor::AI::Controllers {

void TimedAttackTuning::Describe(Engine::Content::TypeBuilder<TimedAttackTuning>& type) {
    type.Field("rotationSpeed", &TimedAttackTuning::rotationSpeed)
        .Field("startDelay", &TimedAttackTuning::startDelay)
        .Field("windUpTime", &TimedAttackTuning::windUpTime)
        .Field("cooldownTime", &TimedAttackTuning::cooldownTime)
        .Field("totalTime", &TimedAttackTuning::totalTime)
        .Field("attackAnim", &TimedAttackTuning::attackAnim)
        .Field("projectileSpawnTag", &TimedAttackTuning::projectileSpawnTag);
}

void TimedAttackController::OnAwake() {
    TimedSubState start;
    start.value = Start;
    start.next = WindUp;
    start.duration = [this] { return tuning.startDelay; };
    sequencer.Add(std::move(start));

    TimedSubState windUp;
    windUp.value = WindUp;
    windUp.next = Attacking;
    windUp.duration = [this] { return tuning.windUpTime; };
    windUp.onEnter = [this] {
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(tuning.attackAnim);
    };
    windUp.onStep = [this] { TurnTowardsTarget(); };
    sequencer.Add(std::move(windUp));

    // Attacking shoots as it is entered and hands over at once.
    States::EnemySubState attacking;
    // The hand-over comes after Shoot whether or not a weapon fired, so an enemy without one still
    // goes on to its cooldown.
    attacking.Enter = [this] {
        Shoot();
        SetSubState(Cooldown);
    };
    subStates.SubStateMap[Attacking] = std::move(attacking);

    TimedSubState cooldown;
    cooldown.value = Cooldown;
    cooldown.next = WindUp;
    cooldown.duration = [this] { return tuning.cooldownTime; };
    // The total time is checked only here, so a round is not cut short and at least one shot is
    // attempted even with a total of 0. With a total of 3 s, no start delay and rounds of 2 s, the
    // check at 2 s starts another round and the one at 4 s finishes.
    cooldown.onDone = [this] {
        if (totalTimer <= 0.0f) SetSubState(Finish);
    };
    sequencer.Add(std::move(cooldown));
}

void TimedAttackController::OnStart() {
    VisualController* visuals = visualController.Get();
    VisualComponents* components = visuals ? visuals->GetVisualComponents() : nullptr;
    Engine::GameObject* muzzle = nullptr;
    if (components) {
        // The lookup reports a missing key itself.
        loggedMissingSpawn = !components->TryGetReference(tuning.projectileSpawnTag, muzzle);
    }
    projectileSpawn = muzzle;
    // Covers a model without visual components and a key that yields no object; the flag prevents
    // a second warning when the lookup has already reported.
    if (!muzzle && !loggedMissingSpawn) LogMissingSpawn();
}

void TimedAttackController::LogMissingSpawn() {
    loggedMissingSpawn = true;
    Engine::Log::Warning("TimedAttackController on {0} has no {1}; it fires from its own position",
                         GetGameObject().Name(), tuning.projectileSpawnTag);
}

void TimedAttackController::AttackStart() {
    totalTimer = tuning.totalTime;
    // Looked up anew for each attack. If none is found, the enemy does not turn and fires along
    // its current facing.
    target = FindPlayerOrLog();
    sequencer.Begin(Start);
}

void TimedAttackController::AttackUpdate() {
    // Counted down before the sequencer runs, so a cooldown ending in this step sees the time with
    // this step included.
    totalTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    sequencer.Update();
}

void TimedAttackController::TurnTowardsTarget() {
    const Engine::GameObject* goal = target.Get();
    if (!goal) return;
    Engine::Transform& own = GetTransform();
    glm::vec3 desired = goal->GetTransform().Position() - own.Position();
    // Flattened so that a height difference does not tilt the enemy.
    desired.y = 0.0f;
    // A target straight above or below leaves a zero vector, which cannot be normalized.
    if (!(glm::length(desired) > 0.0f)) return;
    // The speed is in radians per second: at 3, a step of 0.02 s allows a turn of 0.06.
    const float maxRadians = static_cast<float>(Engine::Time::FixedDeltaTime()) * tuning.rotationSpeed;
    // The transform itself, not the body: a turret has none.
    own.SetRotation(LookRotation(RotateTowards(own.Forward(), glm::normalize(desired), maxRadians)));
}

glm::vec3 TimedAttackController::SpawnPoint() {
    if (const Engine::GameObject* muzzle = projectileSpawn.Get()) return muzzle->GetTransform().Position();
    // Lost since the lookup (a model swap, say): reported once.
    if (!loggedMissingSpawn) LogMissingSpawn();
    glm::vec3 own = GetTransform().Position();
    own.y = Combat::CombatUtility::CombatHeight;
    return own;
}

void TimedAttackController::Shoot() {
    Combat::Combatant* fighter = combatant.Get();
    Combat::ICombatantWeapon* weapon = fighter ? fighter->CurrentWeapon() : nullptr;
    if (!weapon) return;
    const glm::vec3 spawnPoint = SpawnPoint();
    const Engine::Transform& body = fighter->GetTransform();
    // Towards the point FocusDistance ahead at the enemy's own height: the vertical part stays.
    const glm::vec3 toward = body.Position() + body.Forward() * FocusDistance - spawnPoint;
    const glm::vec3 direction = glm::length(toward) > 0.0f ? glm::normalize(toward) : body.Forward();
    weapon->Trigger(spawnPoint, direction);
}

void TimedAttackController::Describe(Engine::Content::TypeBuilder<TimedAttackController>& type) {
    type.Inherit<AttackController>().Field("tuning", &TimedAttackController::tuning);
}

}  // namespace Quor::AI::Controllers
