/*
 * Drives a timed sequence of delay, lunge and finish. Waking registers the first two steps, and
 * each attack start turns the body to the hero once and restarts the sequence. Every lunge step
 * then runs down a timer shared between the callbacks, and pushes the body along the facing it
 * already has. The finish value has no step of its own; it is the mark that the attack may end.
 * The contact handler reads the same sequence value to tell whether a touch should hurt.
 */
#include "enemies/controllers/lunge_attack_controller.h"

#include "combat/combatant.h"
#include "core/layer.h"
#include "core/object_tags.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/runtime/time.h"

#include <limits>

namespace Quor::AI::Controllers {

namespace {
using Lunge = LungeAttackController::LungeState;
constexpr int Value(Lunge state) { return static_cast<int>(state); }
// Each layer number becomes one bit, so a layer numbered 3 would add 8, and the rays ignore
// objects on other layers.
constexpr int kObstacles =
    (1 << static_cast<int>(Layer::Wall)) | (1 << static_cast<int>(Layer::OuterWall)) | (1 << static_cast<int>(Layer::Pit));

// Whether a ray along one axis, in the sign of `part`, hits an obstacle; a
// zero part casts nothing.
bool Blocked(glm::vec3 origin, glm::vec3 axis, float part, float length) {
    // Without this exit a zero part would take the negative direction below and could report an
    // obstacle on an axis with no push.
    if (part == 0.0f) return false;
    Engine::RaycastHit hit;
    return Engine::Physics::Raycast(origin, part > 0.0f ? axis : -axis, hit, length, {.layerMask = kObstacles});
}
}  // namespace

void LungeAttackTuning::Describe(Engine::Content::TypeBuilder<LungeAttackTuning>& type) {
    type.Field("lungeDelay", &LungeAttackTuning::lungeDelay)
        .Field("lungeTime", &LungeAttackTuning::lungeTime)
        .Field("lungeForce", &LungeAttackTuning::lungeForce)
        .Field("decelCurve", &LungeAttackTuning::decelCurve)
        .Field("collisionBuffer", &LungeAttackTuning::collisionBuffer);
}

void LungeAttackController::OnAwake() {
    bodyMover = GetComponent<RigidbodyMover>();

    TimedSubState start;
    start.value = Value(Lunge::Start);
    start.next = Value(Lunge::Lunging);
    start.duration = [this] { return tuning.lungeDelay; };
    // The timer is filled here, before the first lunge step counts it down. The animator flag
    // raised here is cleared by Lunge when the time runs out.
    start.onDone = [this] {
        if (Engine::Animator* animator = Animator()) animator->SetBool(AttackingAnimId(), true);
        lungeTimer = tuning.lungeTime;
    };
    sequencer.Add(std::move(start));

    // Left by Lunge itself when the lunge time has run out.
    TimedSubState lunging;
    lunging.value = Value(Lunge::Lunging);
    lunging.next = Value(Lunge::Finish);
    lunging.style = TimerStyle::CountUp;
    lunging.duration = [] { return std::numeric_limits<float>::infinity(); };
    lunging.onStep = [this] { Lunge(); };
    sequencer.Add(std::move(lunging));
}

void LungeAttackController::AttackStart() {
    target = CurrentPlayerObject();
    if (const Engine::GameObject* player = target.Get())
        if (RigidbodyMover* body = bodyMover.Get())
            body->SetLookDirection(GroundDirection(body->Position(), player->GetTransform().Position()));
    sequencer.Begin(Value(Lunge::Start));
}

void LungeAttackController::Lunge() {
    // Counting down comes first, so the first step already has some progress. With a lungeTime of
    // 1 and 0.75 left, progress is 0.25.
    lungeTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    // A lunge of no length reads as over.
    const float progress = tuning.lungeTime > 0.0f ? 1.0f - lungeTimer / tuning.lungeTime : 1.0f;
    const glm::vec3 push = GetTransform().Forward() * (tuning.decelCurve.Evaluate(progress) * tuning.lungeForce);
    const glm::vec3 own = GetTransform().Position();
    // The fixed height keeps the rays level, whatever the enemy's own y is.
    const glm::vec3 origin(own.x, 0.5f, own.z);
    const bool blockedX = Blocked(origin, glm::vec3(1.0f, 0.0f, 0.0f), push.x, tuning.collisionBuffer);
    const bool blockedZ = Blocked(origin, glm::vec3(0.0f, 0.0f, 1.0f), push.z, tuning.collisionBuffer);
    // A push of (0.3, 0, 0.4) with a wall on x becomes (0, 0, 0.4). The y part is passed on
    // unchecked.
    if (RigidbodyMover* body = bodyMover.Get())
        body->AddMovementForce(glm::vec3(blockedX ? 0.0f : push.x, push.y, blockedZ ? 0.0f : push.z));
    if (lungeTimer <= 0.0f || tuning.lungeTime <= 0.0f) {
        if (Engine::Animator* animator = Animator()) animator->SetBool(AttackingAnimId(), false);
        SetSubState(Value(Lunge::Finish));
    }
}

void LungeAttackController::OnTriggerEnter(Engine::Collider& other) {
    // AttackStop leaves the sequence where it was, so State can still read Lunging after the
    // controller has been left; IsCurrent rules that case out.
    if (!IsCurrent() || State() != Lunge::Lunging || !other.GetGameObject().CompareTag(Tags::Player)) return;
    auto* victim = other.GetComponent<Combat::Combatant>();
    if (!victim) return;
    DealMeleeHit(*victim);
}

void LungeAttackController::Describe(Engine::Content::TypeBuilder<LungeAttackController>& type) {
    type.Inherit<AttackController>().Field("tuning", &LungeAttackController::tuning);
}

}  // namespace Quor::AI::Controllers
