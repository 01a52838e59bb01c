/*
 * Runs one strike as a chain of timed steps: prepare, strike, cool down, finished. Waking finds
 * the hero and registers the steps as callbacks that read the tuning when they are called;
 * starting an attack puts the chain back to its first step. The facing reached by the end of
 * preparation decides where the collider is placed, because the later steps do not turn the enemy.
 * The owning state machine learns of the end from the sequence value alone.
 */
#include "enemies/controllers/melee_attack_controller.h"

#include "combat/combatant.h"
#include "combat/line_of_sight.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

namespace Quor::AI::Controllers {

namespace {
// These plain numbers are the keys by which the sequencer finds a step and its successor. No step
// is registered for kFinished, so the chain rests there until the next AttackStart.
constexpr int kStart = static_cast<int>(MeleeAttackController::SubStateValues::Start);
constexpr int kAttacking = static_cast<int>(MeleeAttackController::SubStateValues::Attacking);
constexpr int kCooldown = static_cast<int>(MeleeAttackController::SubStateValues::Cooldown);
constexpr int kFinished = static_cast<int>(MeleeAttackController::SubStateValues::Finished);
// The collider is raised this far above the enemy's feet.
constexpr float kAttackObjectHeight = 0.5f;
}  // namespace

void MeleeAttackTuning::Describe(Engine::Content::TypeBuilder<MeleeAttackTuning>& type) {
    type.Field("attackEffectDistance", &MeleeAttackTuning::attackEffectDistance)
        .Field("combatColliderSpawnTime", &MeleeAttackTuning::combatColliderSpawnTime)
        .Field("postAttackCooldown", &MeleeAttackTuning::postAttackCooldown)
        .Field("prepTime", &MeleeAttackTuning::prepTime)
        .Field("requiresLineOfSightToAttack", &MeleeAttackTuning::requiresLineOfSightToAttack)
        .Field("rotationSpeed", &MeleeAttackTuning::rotationSpeed)
        .Field("meleeAnim", &MeleeAttackTuning::meleeAnim);
}

void MeleeAttackController::SetBodyMover(RigidbodyMover* mover) { bodyMover = mover; }

void MeleeAttackController::OnAwake() {
    // With no hero the set-up is marked as failed before a step is registered.
    Engine::GameObject* player = FindPlayerOrLog();
    if (!player) {
        FailSetUp();
        return;
    }
    target = player;
    // A missing mover is logged but does not stop the set-up, as the later turning rotates the
    // transform directly.
    if (RigidbodyMover* body = bodyMover.Get())
        body->SetLookDirection(player->GetTransform().Position() - GetTransform().Position());
    else
        Engine::Log::Error("{0}", "No RigidbodyMover found on " + GetGameObject().Name());

    TimedSubState start;
    start.value = kStart;
    start.next = kAttacking;
    start.style = TimerStyle::CountUp;
    start.duration = [this] { return tuning.prepTime; };
    start.scaledByAttackSpeed = true;
    start.onStep = [this] { TurnTowardsPlayer(); };
    sequencer.Add(std::move(start));

    // The animation and sound start on entry and the collider follows when the countdown ends, so
    // combatColliderSpawnTime is what matches the hit to the visible swing.
    TimedSubState attacking;
    attacking.value = kAttacking;
    attacking.next = kCooldown;
    attacking.style = TimerStyle::CountDown;
    attacking.duration = [this] { return tuning.combatColliderSpawnTime; };
    attacking.onEnter = [this] { BeginStrike(); };
    attacking.onDone = [this] { SpawnAttackObject(); };
    sequencer.Add(std::move(attacking));

    TimedSubState cooldown;
    cooldown.value = kCooldown;
    cooldown.next = kFinished;
    cooldown.style = TimerStyle::CountUp;
    cooldown.duration = [this] { return tuning.postAttackCooldown; };
    cooldown.scaledByAttackSpeed = true;
    sequencer.Add(std::move(cooldown));
}

void MeleeAttackController::AttackStart() { sequencer.Begin(kStart); }

bool MeleeAttackController::CanTransitionInWhenSetUp() const {
    const float distance = DistanceToPlayer();
    // Sight is an extra condition, not a replacement for range. With a range of 2, a hero at 1.9
    // can be attacked and one at exactly 2 cannot.
    if (tuning.requiresLineOfSightToAttack) {
        if (!SeesTarget(distance)) return false;
    }
    return distance < AttackRange();
}

void MeleeAttackController::TurnTowardsPlayer() {
    const Engine::GameObject* player = target.Get();
    if (!player) return;
    Engine::Transform& own = GetTransform();
    // The hero on the enemy's own spot gives no direction to turn to.
    const glm::vec3 toPlayer = GroundDirection(own.Position(), player->GetTransform().Position());
    if (toPlayer == glm::vec3(0.0f)) return;
    // The speed is turned into a limit for one physics step: 10 radians per second with a step of
    // 0.02 seconds allows 0.2 radians, about 11.5 degrees.
    const float maxRadians = tuning.rotationSpeed * static_cast<float>(Engine::Time::FixedDeltaTime());
    own.SetRotation(LookRotation(RotateTowards(own.Forward(), toPlayer, maxRadians)));
}

void MeleeAttackController::BeginStrike() {
    if (Engine::Animator* animator = Animator()) animator->SetTrigger(tuning.meleeAnim);
    // The sound is optional, so a strike without one still plays its animation.
    if (attackSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&attackSfx, GetGameObject());
}

void MeleeAttackController::SpawnAttackObject() {
    // Without a prefab the strike does no harm, yet the chain still goes on to its cooldown.
    if (!combatColliderPrefab) return;
    const Weapons::Weapon* weapon = Weapon();
    // The damage is read from the weapon at this moment, not when the attack began; with no weapon
    // it is 0.
    Engine::GameObject* copy =
        LeaseCombatCollider(combatColliderPrefab, GetTransform(), combatant.Get(), weapon ? weapon->Damage() : 0);
    // No collider may be handed out, and then there is nothing to place.
    if (!copy) return;
    Engine::Transform& placed = copy->GetTransform();
    // The rotation must be set before the offset is worked out, because TransformDirection uses
    // the collider's own facing. With a distance of 1.5 the local offset is (0, 0.5, 1.5); for a
    // collider facing along +x it becomes (1.5, 0.5, 0).
    placed.SetRotation(LookRotation(GetTransform().Forward()));
    placed.Translate(placed.TransformDirection(glm::vec3(0.0f, kAttackObjectHeight, tuning.attackEffectDistance)));
}

// The mover is described here because OnAwake does not look it up on the object.
void MeleeAttackController::Describe(Engine::Content::TypeBuilder<MeleeAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &MeleeAttackController::tuning)
        .Field("bodyMover", &MeleeAttackController::bodyMover)
        .Field("combatColliderPrefab", &MeleeAttackController::combatColliderPrefab)
        .Field("attackSfx", &MeleeAttackController::attackSfx);
}

}  // namespace Quor::AI::Controllers
