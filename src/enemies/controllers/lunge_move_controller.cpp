/*
 * Alternates between a waiting step and a hopping step until the tuned number of hops is reached.
 * The waiting step turns the enemy and, as it ends, stores the landing point that the next hop
 * tweens to. The end of each hop raises a counter, which the update compares with the tuning after
 * stepping the sequence. The body, the tweener and the stored height are shared by these steps, so
 * waking must find the components and a move start must set the height before a hop runs.
 */
#include "enemies/controllers/lunge_move_controller.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "core/object_tags.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "enemies/controllers/movement_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "presentation/tween/tween_params.h"
#include "presentation/tween/tweener.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quor::AI::Controllers {

namespace {
using Lunge = LungeMoveController::LungeState;
constexpr int Value(Lunge state) { return static_cast<int>(state); }
}  // namespace

void LungeMoveTuning::Describe(Engine::Content::TypeBuilder<LungeMoveTuning>& type) {
    type.Field("lunges", &LungeMoveTuning::lunges)
        .Field("postLungePauseSeconds", &LungeMoveTuning::postLungePauseSeconds)
        .Field("collisionDamage", &LungeMoveTuning::collisionDamage)
        .Field("turnSpeedInDegrees", &LungeMoveTuning::turnSpeedInDegrees);
}

void LungeMoveController::OnAwake() {
    // Without a hero no steps are registered and the component lookups below are skipped.
    if (!TargetPlayerOrFail()) return;
    tweener = GetComponent<Tween::Tweener>();
    // The mover can be set as a described field, so it is looked up on the object just when that
    // left it empty.
    if (!bodyMover) bodyMover = GetComponent<RigidbodyMover>();
    SnapLookAtTarget();

    TimedSubState waiting;
    waiting.value = Value(Lunge::Waiting);
    waiting.next = Value(Lunge::Lunging);
    waiting.style = TimerStyle::CountUp;
    waiting.duration = [this] { return tuning.postLungePauseSeconds; };
    waiting.onStep = [this] { TurnTowardsPlayer(); };
    // The point is taken once, at the end of the pause, so a hero who walks off during the hop is
    // not followed. If the hero is gone, the enemy's own x and z are used and the hop stays on the
    // spot.
    waiting.onDone = [this] {
        SnapLookAtTarget();
        const Engine::GameObject* hero = target.Get();
        const glm::vec3 at = hero ? hero->GetTransform().Position() : GetTransform().Position();
        capturedLungeTargetPosition = glm::vec3(at.x, transformHeight, at.z);
    };
    sequencer.Add(std::move(waiting));

    TweenedSubState lunging;
    lunging.value = Value(Lunge::Lunging);
    lunging.next = Value(Lunge::Waiting);
    lunging.startOnFirstStep = true;
    lunging.start = [this](std::function<void()> complete) { Hop(std::move(complete)); };
    // Lets the step end when the completion callback is not called, as when Hop finds no tweener
    // or something else takes the body over.
    lunging.tweenRunning = [this] {
        const RigidbodyMover* body = bodyMover.Get();
        return body && body->IsUnderTweenControl();
    };
    lunging.onDone = [this] { ++lungeCount; };
    sequencer.Add(std::move(lunging));
}

void LungeMoveController::MoveStart() {
    const RigidbodyMover* body = bodyMover.Get();
    // Taken once per move and used as the y of each landing point, so a hero standing higher or
    // lower does not pull the enemy off its level.
    transformHeight = body ? body->Position().y : GetTransform().Position().y;
    hasFinishedLunges = false;
    lungeCount = 0;
    sequencer.Begin(Value(Lunge::Waiting));
}

void LungeMoveController::MoveUpdate() {
    sequencer.Update();
    // Checked after the update, so a hop that ends in this step counts at once. With lunges at 3,
    // the third hop sets the flag, puts the counter back to 0 and begins a new pause. The flag
    // stays set until the next MoveStart. With lunges at 0 the test already holds while the
    // counter is 0.
    if (lungeCount == tuning.lunges) {
        hasFinishedLunges = true;
        lungeCount = 0;
        sequencer.Begin(Value(Lunge::Waiting));
    }
}

void LungeMoveController::TurnTowardsPlayer() {
    const Engine::GameObject* hero = target.Get();
    RigidbodyMover* body = bodyMover.Get();
    if (!hero || !body) return;
    const glm::vec3 toward = hero->GetTransform().Position() - GetTransform().Position();
    const float modifier = combatant ? combatant->MoveSpeedModifier() : 1.0f;
    // A turn speed of 90 with a modifier of 0.5 turns at 45 degrees per second.
    glm::vec3 turned = TurnedTowards(GetTransform().Forward(), toward, tuning.turnSpeedInDegrees * modifier);
    turned.y = 0.0f;  // only the yaw
    // Normalising a zero vector would give an invalid rotation, so a direction with nothing left
    // on the ground plane is skipped.
    if (glm::length(turned) > 0.0f) body->SetRotation(LookRotation(glm::normalize(turned)));
}

// Turns at once, with no speed limit, so the hop starts facing the hero even if the slow turn fell
// short. A hero on the same spot gives no direction, and the old rotation stays.
void LungeMoveController::SnapLookAtTarget() {
    const Engine::GameObject* hero = target.Get();
    if (!hero) return;
    const glm::vec3 direction = GroundDirection(GetTransform().Position(), hero->GetTransform().Position());
    if (direction != glm::vec3(0.0f)) GetTransform().SetRotation(LookRotation(direction));
}

void LungeMoveController::Hop(std::function<void()> complete) {
    if (Engine::Animator* animator = Animator()) animator->SetTrigger(MovingAnimId);
    RigidbodyMover* body = bodyMover.Get();
    Tween::Tweener* runner = tweener.Get();
    if (!body || !runner) return;
    // At speed 4, a distance of 6 takes 1.5 seconds; a distance of 1 would take 0.25 and is raised
    // to 0.5, while 20 would take 5 and is cut to 3. A long hop therefore moves faster than the
    // move speed.
    const float distance = glm::distance(body->Position(), capturedLungeTargetPosition);
    const float speed = MoveSpeed();
    // Without a move speed the hop takes the longest time rather than dividing by 0.
    lastLungeDuration =
        speed > 0.0f ? std::clamp(distance / speed, MinLungeDuration, MaxLungeDuration) : MaxLungeDuration;
    Tween::MoveTweenParams params;
    params.targetPosition = capturedLungeTargetPosition;
    params.duration = lastLungeDuration;
    params.easeType = Tween::EaseType::InOutQuint;
    params.onComplete = std::move(complete);
    body->MoveTween(*runner, std::move(params));
}

void LungeMoveController::OnTriggerEnter(Engine::Collider& other) {
    // A hop goes on after the controller is left, since MoveStop does not halt it; IsCurrent keeps
    // such a hop from dealing damage.
    if (!IsCurrent() || State() != Lunge::Lunging || !other.GetGameObject().CompareTag(Tags::Player)) return;
    auto* health = other.GetComponent<Combat::Health>();
    if (!health) return;
    const Combat::Combatant* own = combatant.Get();
    // The damage comes from the tuning, not from a weapon. The attacker id is 0 when the enemy has
    // no combatant.
    Combat::CombatDamage hit(tuning.collisionDamage, Combat::DamageType::PhysicalDamage, Combat::DamageSource::Enemy,
                             Combat::DamageModifier::None, 0, own ? own->EntityId() : 0);
    health->TakeDamage(hit);
}

void LungeMoveController::Describe(Engine::Content::TypeBuilder<LungeMoveController>& type) {
    type.Inherit<MoveController>()
        .Field("tuning", &LungeMoveController::tuning)
        .Field("bodyMover", &LungeMoveController::bodyMover);
}

}  // namespace Quor::AI::Controllers
