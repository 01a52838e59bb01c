/*
 * Times a slam and opens its hit collider for a short window. The sequencer goes through Waiting,
 * Starting, Slamming, DamagePhase and Cooldown to Finished; Land opens the collider as Slamming
 * ends, and the end of DamagePhase closes it. Hits do not come from the sequencer: the delegator
 * reports colliders entering the trigger, and OnSlamTriggerEntered lets them through only during
 * DamagePhase.
 */
#include "enemies/controllers/slam_attack_controller.h"

#include "combat/combatant.h"
#include "core/object_tags.h"
#include "core/pool_manager.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "weapons/colliders/collision_trigger_delegator.h"

namespace Quor::AI::Controllers {

namespace {
constexpr int Value(SlamAttackController::SlamState state) { return static_cast<int>(state); }
using Slam = SlamAttackController::SlamState;
}  // namespace

void SlamAttackTuning::Describe(Engine::Content::TypeBuilder<SlamAttackTuning>& type) {
    type.Field("slamStartDelay", &SlamAttackTuning::slamStartDelay)
        .Field("slamHitTime", &SlamAttackTuning::slamHitTime)
        .Field("slamShockwaveTime", &SlamAttackTuning::slamShockwaveTime)
        .Field("slamCooldownTime", &SlamAttackTuning::slamCooldownTime);
}

Engine::Collider* SlamAttackController::SlamCollider() const { return slamCollider.Get(); }

// Call before OnAwake, which checks the parts and subscribes to the relay it finds then; a relay
// set later is not listened to.
void SlamAttackController::SetParts(RigidbodyMover* mover, Engine::Collider* collider,
                                    Combat::CollisionTriggerDelegator* relay) {
    bodyMover = mover;
    slamCollider = collider;
    delegator = relay;
}

void SlamAttackController::OnAwake() {
    Engine::GameObject* player = FindPlayerOrLog();
    if (!player) {
        FailSetUp();
        return;
    }
    target = player;
    Combat::CollisionTriggerDelegator* relay = delegator.Get();
    // Both are required: the collider is the hit area, and the relay is the only way its contacts
    // reach this controller. With both missing, the message names the collider.
    if (!slamCollider || !relay) {
        Engine::Log::Error("{0}", std::string(slamCollider ? "No CollisionTriggerDelegator" : "No slam collider") +
                                      " for the slam on " + GetGameObject().Name());
        FailSetUp();
        return;
    }
    // Without a body the slammer cannot face the hero; it still slams.
    if (!bodyMover) Engine::Log::Error("{0}", "No RigidbodyMover found on " + GetGameObject().Name());
    // Closed before subscribing, in case the collider was authored as enabled.
    SetSlamColliderEnabled(false);
    // The handler captures this, so the subscription must not outlive the controller.
    slamEntered = relay->TriggerEntered.Subscribe([this](Engine::Collider& other) { OnSlamTriggerEntered(other); });

    TimedSubState waiting;
    waiting.value = Value(Slam::Waiting);
    waiting.next = Value(Slam::Starting);
    waiting.duration = [this] { return tuning.slamStartDelay; };
    waiting.scaledByAttackSpeed = true;
    // Only this phase turns the body; from Starting on the slam keeps the facing it has.
    waiting.onStep = [this] { FacePlayer(); };
    sequencer.Add(std::move(waiting));

    // One step: the slam animation.
    TimedSubState starting;
    starting.value = Value(Slam::Starting);
    starting.next = Value(Slam::Slamming);
    starting.onDone = [this] {
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
    };
    sequencer.Add(std::move(starting));

    TimedSubState slamming;
    slamming.value = Value(Slam::Slamming);
    slamming.next = Value(Slam::DamagePhase);
    // This and the shockwave time are not scaled by attack speed, only the waits before and after.
    // Unscaled, a start delay of 1 s, hit time 0.5, shockwave 0.2 and cooldown 1 land the slam at
    // about 1.5 s, close it at 1.7 and finish at 2.7.
    slamming.duration = [this] { return tuning.slamHitTime; };
    slamming.onDone = [this] { Land(); };
    sequencer.Add(std::move(slamming));

    TimedSubState damagePhase;
    damagePhase.value = Value(Slam::DamagePhase);
    damagePhase.next = Value(Slam::Cooldown);
    damagePhase.duration = [this] { return tuning.slamShockwaveTime; };
    damagePhase.onDone = [this] { SetSlamColliderEnabled(false); };
    sequencer.Add(std::move(damagePhase));

    TimedSubState cooldown;
    cooldown.value = Value(Slam::Cooldown);
    // Finished has no entry: the sequence has run its course, and AttackStart begins it anew.
    cooldown.next = Value(Slam::Finished);
    cooldown.duration = [this] { return tuning.slamCooldownTime; };
    cooldown.scaledByAttackSpeed = true;
    sequencer.Add(std::move(cooldown));
}

// Restarts from Waiting wherever the last attack was broken off.
void SlamAttackController::AttackStart() {
    sequencer.Begin(Value(Slam::Waiting));
    SetSlamColliderEnabled(false);
}

void SlamAttackController::AttackStop() {
    // Left early (a stun or a stagger) the window would stay open and hit a
    // hero touching the stunned slammer.
    SetSlamColliderEnabled(false);
}

// Turns to the full direction at once, with no turn rate. Without a hero or a body the facing is
// left alone.
void SlamAttackController::FacePlayer() {
    const Engine::GameObject* player = target.Get();
    RigidbodyMover* body = bodyMover.Get();
    if (player && body) body->SetLookDirection(GroundDirection(body->Position(), player->GetTransform().Position()));
}

void SlamAttackController::Land() {
    SetSlamColliderEnabled(true);
    const Engine::Collider* collider = slamCollider.Get();
    // The effect appears at the collider, where the hit is, not at the slammer's own position.
    // Without a prefab the slam still hurts.
    if (jumpAttackFx && collider)
        Utils::PoolManager::Instance().LeasePooledObj(jumpAttackFx, collider->GetTransform().Position());
}

void SlamAttackController::SetSlamColliderEnabled(bool enabled) {
    if (Engine::Collider* collider = slamCollider.Get()) collider->SetEnabled(enabled);
}

// Reacts to entering, not to staying inside: a hero who stands in the area is reported once, and
// one who leaves and returns within the window reaches DealMeleeHit again. Contacts outside
// DamagePhase, or without the player tag, are dropped.
void SlamAttackController::OnSlamTriggerEntered(Engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(Tags::Player) || State() != Slam::DamagePhase) return;
    Combat::Combatant* victim = other.GetComponent<Combat::Combatant>();
    if (!victim) return;
    DealMeleeHit(*victim);
}

// slamCollider and delegator must be given here or through SetParts, or set-up fails; bodyMover
// and jumpAttackFx may be missing.
void SlamAttackController::Describe(Engine::Content::TypeBuilder<SlamAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &SlamAttackController::tuning)
        .Field("bodyMover", &SlamAttackController::bodyMover)
        .Field("slamCollider", &SlamAttackController::slamCollider)
        .Field("delegator", &SlamAttackController::delegator)
        .Field("jumpAttackFx", &SlamAttackController::jumpAttackFx);
}

}  // namespace Quor::AI::Controllers
