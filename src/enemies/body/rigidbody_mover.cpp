/*
 * Moves and turns an enemy's body, either by forces or by tweens. Forces gather in forceSum during
 * a step, and FixedUpdate turns the sum into one move, held inside the room and guarded against
 * obstacles, then clears it. Knockbacks are shortened at the first obstacle when they are added; a
 * shockwave goes further and becomes a tween if there is a tweener. While a tween runs,
 * isUnderTweenControl keeps FixedUpdate away from the body, so each way a tween can end has to
 * clear that flag.
 */
#include "enemies/body/rigidbody_mover.h"

#include "combat/i_combat_enemy.h"
#include "core/layer.h"
#include "enemies/body/i_flying_enemy.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "levels/level.h"
#include "presentation/tween/move_tweener.h"
#include "presentation/tween/tween_sequence.h"
#include "presentation/tween/tweener.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Quor::AI {

namespace {

// Below this squared length a vector counts as zero.
constexpr float kTinySquaredLength = 1e-5f;

// The layer's number is its bit position in a physics mask.
constexpr int Bit(Layer layer) { return 1 << static_cast<int>(layer); }

// Knockback rays pass through enemies and the hero and stop at any other layer.
constexpr int kGroundMask = ~(Bit(Layer::Enemy) | Bit(Layer::FlyingEnemy) | Bit(Layer::Player));
// Flyers are also knocked across walls and pits.
constexpr int kFlyingMask = kGroundMask & ~(Bit(Layer::Wall) | Bit(Layer::OuterWall) | Bit(Layer::Pit));
// What stops a guarded move of an enemy without a navigation agent.
constexpr int kWalkerObstacles = Bit(Layer::Destructible) | Bit(Layer::Pit) | Bit(Layer::Wall) | Bit(Layer::OuterWall);
// Flyers pass inner walls, pits and destructibles, but not the outer wall.
constexpr int kFlyerObstacles = Bit(Layer::OuterWall);

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Without a gameplay controller or a current level the position stays as it is.
void ClampToRoom(glm::vec3& position) {
    GameplayController* gameplay = GameplayController::Instance();
    if (Levels::Level* level = gameplay ? gameplay->CurrentLevel() : nullptr) level->ClampWorldPosToBounds(position);
}

// Turns `current` towards `target` by at most maxRadians, keeping the length of `current`.
glm::vec3 RotateTowards(glm::vec3 current, glm::vec3 target, float maxRadians) {
    const float currentLength = glm::length(current);
    const float targetLength = glm::length(target);
    // A vector of almost no length has no direction to turn from or to.
    if (currentLength * currentLength <= kTinySquaredLength || targetLength * targetLength <= kTinySquaredLength)
        return target;
    const glm::vec3 from = current / currentLength;
    const glm::vec3 to = target / targetLength;
    // Rounding can take the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    // Lands exactly on the target direction when it is within reach: 20 degrees away with 30
    // allowed goes all the way, while 90 degrees away turns only 30.
    if (angle <= maxRadians || angle <= 1e-6f) return to * currentLength;
    glm::vec3 axis = glm::cross(from, to);
    if (glm::dot(axis, axis) <= 1e-12f) {
        // Opposite directions: any axis at right angles will do; prefer up.
        axis = glm::cross(from, glm::vec3(0.0f, 1.0f, 0.0f));
        // Straight up or down is parallel to the up axis as well, so the x axis is used.
        if (glm::dot(axis, axis) <= 1e-12f) axis = glm::cross(from, glm::vec3(1.0f, 0.0f, 0.0f));
    }
    const glm::quat turn = glm::angleAxis(std::max(0.0f, maxRadians), glm::normalize(axis));
    return (turn * from) * currentLength;
}

}  // namespace

void RigidbodyMover::Describe(Engine::Content::TypeBuilder<RigidbodyMover>& type) {
    type.Field("body", &RigidbodyMover::body)
        .Field("isAffectedByKnockback", &RigidbodyMover::isAffectedByKnockback)
        .Field("canFly", &RigidbodyMover::canFly);
}

Engine::Rigidbody* RigidbodyMover::Body() const { return body.Get(); }
void RigidbodyMover::SetBody(Engine::Rigidbody* value) { body = value; }

void RigidbodyMover::Awake() {
    groundMask = kGroundMask;
    flyingMask = kFlyingMask;
    Engine::GameObject& object = GetGameObject();
    // A body set in the content or through SetBody wins over the one found on the object.
    if (!body) body = object.GetComponent<Engine::Rigidbody>();
    isEnemy = object.GetComponent<Combat::ICombatEnemy>() != nullptr;
    enemy = Engine::InterfaceRef<IFlyingEnemy>::Of(object.GetComponent<IFlyingEnemy>());
    collider = object.GetComponent<Engine::Collider>();
    // Remembers that there was a collider at the start; MoveGuarded refuses to move an enemy that
    // has neither a collider nor an agent.
    hasCollider = collider.Get() != nullptr;
    tweener = object.GetComponent<Tween::Tweener>();
}

void RigidbodyMover::Start() {
    // Controllers add the agent while they are created, so it is looked for only now.
    agent = GetGameObject().GetComponent<Engine::Nav::NavAgent>();
    hasAgent = agent.Get() != nullptr;
}

glm::vec3 RigidbodyMover::ObjectPosition() const { return GetTransform().Position(); }

glm::vec3 RigidbodyMover::Position() const {
    const Engine::Rigidbody* live = body.Get();
    return live ? live->Position() : ObjectPosition();
}

bool RigidbodyMover::BelongsToFlyingEnemy() const {
    const IFlyingEnemy* owner = enemy.Get();
    return owner && owner->IsFlying();
}

// Forces are distances for one physics step: FixedUpdate adds the sum to the position without
// multiplying by time, so callers scale by the step themselves.
void RigidbodyMover::AddMovementForce(glm::vec3 force) { forceSum += Flat(force); }

void RigidbodyMover::AddKnockbackForce(glm::vec3 force) {
    if (!IsAffectedByKnockback()) return;
    // The check covers the movement already gathered in this step as well, and its result replaces
    // the sum. Movement added afterwards is not checked here.
    forceSum = CheckKnockback(Flat(force) + forceSum);
}

void RigidbodyMover::AddShockwaveForce(glm::vec3 force, std::function<void()> callback) {
    if (!IsAffectedByKnockback()) return;
    // When the push becomes a tween the sum comes back as zero, so movement gathered so far goes
    // into the tween too.
    forceSum = CheckShockwaveKnockback(Flat(force) + forceSum, std::move(callback));
}

glm::vec3 RigidbodyMover::CheckKnockback(glm::vec3 force) const {
    const float length = glm::length(force);
    // Leaves before the division by the length below.
    if (length * length <= kTinySquaredLength) return force;
    const glm::vec3 position = ObjectPosition();
    // Walkers cast from a fixed height of 0.5, flyers from their own height.
    const glm::vec3 origin(position.x, canFly ? position.y : 0.5f, position.z);
    const glm::vec3 direction = force / length;
    Engine::RaycastHit hit;
    const int mask = BelongsToFlyingEnemy() ? flyingMask : groundMask;
    // The ray is as long as the push, so no hit means the full push fits.
    if (!Engine::Physics::Raycast(origin, direction, hit, length, {.layerMask = mask})) return force;
    float distance = hit.distance;
    if (const Engine::Collider* own = collider.Get()) {
        // Keeps a gap of twice the larger half-width: a hit at 2 with extents of 0.5 leaves a push
        // of 1.
        const glm::vec3 extents = own->Bounds().extents;
        // May turn negative, which turns the push around: the enemy is already too close.
        distance -= 2.0f * std::max(extents.x, extents.z);
    }
    return direction * distance;
}

glm::vec3 RigidbodyMover::CheckShockwaveKnockback(glm::vec3 force, std::function<void()> callback) {
    const glm::vec3 push = CheckKnockback(force);
    Tween::Tweener* runner = tweener.Get();
    // Without a tweener the push is applied by the next FixedUpdate like a plain knockback, and
    // the callback is not called.
    if (!runner) return push;
    const glm::vec3 position = ObjectPosition();
    glm::vec3 goal = glm::vec3(position.x, canFly ? position.y : 0.5f, position.z) + push;
    if (!canFly) goal.y = position.y;
    // The tween bypasses the clamp in FixedUpdate, so its goal is clamped here.
    ClampToRoom(goal);
    // A dash or jump in progress ends where it is, without its end action.
    runner->Stop();
    Tween::MoveTweenParams params;
    params.targetPosition = goal;
    // Takes 0.1 per unit of push, with 0.1 as the minimum: a push of 4 lasts 0.4, a push of 0.5
    // lasts 0.1.
    params.duration = std::max(0.1f, glm::length(push) * 0.1f);
    params.easeType = Tween::EaseType::OutCirc;
    params.onComplete = std::move(callback);
    MoveTween(*runner, std::move(params));
    // The tween carries the whole push; returning it as well would move the body twice.
    return glm::vec3(0.0f);
}

void RigidbodyMover::FixedUpdate() {
    // Returns before the sum is cleared, so forces added during a tween wait for the first step
    // after it.
    if (isUnderTweenControl) return;
    glm::vec3 target = ObjectPosition() + forceSum;
    ClampToRoom(target);
    // Enemies that ignore knockback, and steps without force, take the plain move below.
    if (isEnemy && isAffectedByKnockback && glm::length(forceSum) > 0.0f) {
        MoveGuarded(target);
    } else if (Engine::Rigidbody* live = body.Get()) {
        live->MovePosition(target);
    }
    // Each force counts for one step only, even when the guarded move was refused.
    forceSum = glm::vec3(0.0f);
}

void RigidbodyMover::MoveGuarded(glm::vec3 target) {
    Engine::Rigidbody* live = body.Get();
    const float length = glm::length(forceSum);
    if (hasAgent) {
        const Engine::Nav::NavAgent* navAgent = agent.Get();
        const Engine::Nav::NavMesh* surface = navAgent ? navAgent->Surface() : nullptr;
        // The search reaches one unit beyond the length of the move: a move of 0.5 looks within
        // 1.5 of the target.
        const float range = length + 1.0f;
        std::optional<glm::vec3> onSurface;
        if (surface) onSurface = surface->SamplePosition(target, range, navAgent->AreaMask());
        // Also reached when the agent or its surface is gone; the enemy then stays put for this
        // step.
        if (!onSurface) {
            Engine::Log::Error("Cannot find NavMesh in range {0} of {1}.", range, GetGameObject().Name());
            return;
        }
        if (live) live->MovePosition(*onSurface);
        return;
    }
    if (!hasCollider) return;
    const glm::vec3 origin = ObjectPosition() + glm::vec3(0.0f, 0.5f, 0.0f);
    // The caller has checked that the sum is not zero, and forces are flattened when added, so
    // this length is not zero either.
    const glm::vec3 direction = Flat(forceSum) / glm::length(Flat(forceSum));
    const int mask = BelongsToFlyingEnemy() ? kFlyerObstacles : kWalkerObstacles;
    Engine::RaycastHit hit;
    // A blocked step is dropped whole, not shortened. A move of 0.3 with a capsule radius of 0.5
    // needs 0.8 clear ahead.
    if (Engine::Physics::Raycast(origin, direction, hit, length + ColliderReach(), {.layerMask = mask})) return;
    if (live) live->MovePosition(target);
}

// The distance from the centre to the collider's edge, added to the ray so that the edge stops at
// an obstacle, not the centre. Shapes other than capsule and box add nothing.
float RigidbodyMover::ColliderReach() const {
    const Engine::Collider* own = collider.Get();
    if (!own) return 0.0f;
    if (const auto* capsule = dynamic_cast<const Engine::CapsuleCollider*>(own)) return capsule->Radius();
    if (dynamic_cast<const Engine::BoxCollider*>(own)) return own->Bounds().extents.z;
    return 0.0f;
}

void RigidbodyMover::SetLookDirection(glm::vec3 lookDirection) {
    // A direction of almost no length keeps the present rotation.
    if (glm::dot(lookDirection, lookDirection) <= kTinySquaredLength) return;
    const glm::quat rotation = glm::quatLookAtLH(glm::normalize(lookDirection), glm::vec3(0.0f, 1.0f, 0.0f));
    SetRotation(rotation);
}

void RigidbodyMover::RotateTowardsDirection(glm::vec3 dir, float rotationSpeed) {
    // The speed is in radians per second, applied for one physics step: 5 at a step of 0.02 turns
    // at most 0.1 radians per call.
    const float maxRadians = rotationSpeed * static_cast<float>(Engine::Time::FixedDeltaTime());
    SetLookDirection(RotateTowards(GetTransform().Forward(), dir, maxRadians));
}

void RigidbodyMover::RotateTowardsPosition(glm::vec3 pos, float rotationSpeed) {
    // The height difference is dropped, so the body turns without tilting towards higher or lower
    // targets.
    const glm::vec3 toward = Flat(pos - ObjectPosition());
    if (glm::dot(toward, toward) <= kTinySquaredLength) return;
    RotateTowardsDirection(glm::normalize(toward), rotationSpeed);
}

void RigidbodyMover::SetRotation(glm::quat rotation) {
    if (Engine::Rigidbody* live = body.Get()) live->MoveRotation(rotation);
}

void RigidbodyMover::MoveTween(Tween::Tweener& runner, Tween::MoveTweenParams moveTweenParams) {
    Engine::Rigidbody* live = body.Get();
    // Checked before the flag is set, as no tween would follow to clear it and FixedUpdate would
    // stay idle.
    if (!live) {
        Engine::Log::Error("RigidbodyMover on {0} has no body to tween.", GetGameObject().Name());
        return;
    }
    isUnderTweenControl = true;
    // The end action may run after this mover is gone (a tween on another
    // object's tweener), so it holds references, never this.
    moveTweenParams.onComplete = [self = Engine::Ref<RigidbodyMover>(this),
                                  then = std::move(moveTweenParams.onComplete)] {
        // The flag is cleared before the end action runs, so an action that starts another tween
        // keeps the control it has just taken.
        if (RigidbodyMover* mover = self.Get()) mover->isUnderTweenControl = false;
        if (then) then();
    };
    runner.AddTween(std::make_unique<Tween::MoveTweener>(*live, moveTweenParams));
}

void RigidbodyMover::JumpTween(Tween::Tweener& runner, Tween::JumpTweenParams p) {
    Engine::Rigidbody* live = body.Get();
    if (!live) {
        Engine::Log::Error("RigidbodyMover on {0} has no body to tween.", GetGameObject().Name());
        return;
    }
    isUnderTweenControl = true;
    const float y0 = live->Position().y;
    // The apex lies straight above the landing point, so the rise covers all the sideways travel
    // and the fall is vertical. From height 0 with a jumpHeight of 2, a target of (4, 0, 3) gives
    // (4, 2, 3).
    const glm::vec3 apex(p.jumpTargetPosition.x, y0 + p.jumpHeight, p.jumpTargetPosition.z);

    Tween::MoveTweenParams rise;
    rise.targetPosition = apex;
    rise.duration = p.jumpDuration;
    rise.easeType = p.jumpEaseType;
    rise.curve = p.jumpCustomCurve;

    Tween::MoveTweenParams fall;
    fall.targetPosition = p.jumpTargetPosition;
    fall.duration = p.fallDuration;
    fall.easeType = p.fallEaseType;
    fall.curve = p.fallCustomCurve;
    // Only the fall carries an end action, so control is held through both halves and the caller's
    // action runs once, after landing.
    fall.onComplete = [self = Engine::Ref<RigidbodyMover>(this), landed = Engine::Ref<Engine::Rigidbody>(live),
                       target = p.jumpTargetPosition, then = std::move(p.onComplete)] {
        if (RigidbodyMover* mover = self.Get()) mover->isUnderTweenControl = false;
        // Exactly on the target, however the fall's last step ended.
        if (Engine::Rigidbody* landedBody = landed.Get()) landedBody->GetTransform().SetPosition(target);
        if (then) then();
    };

    auto sequence = std::make_unique<Tween::TweenSequence>();
    sequence->AppendTweener(std::make_unique<Tween::MoveTweener>(*live, rise));
    // Both halves are built while the body is still at the take-off point, so the fall is given
    // the apex as its start.
    sequence->AppendTweener(std::make_unique<Tween::MoveTweener>(*live, apex, fall));
    runner.AddTween(std::move(sequence));
}

void RigidbodyMover::StopAllTweens() {
    // A stopped tween does not run its end action, so the flag is cleared by hand. Only this
    // object's own tweener is stopped.
    isUnderTweenControl = false;
    if (Tween::Tweener* own = tweener.Get()) own->Stop();
}

}  // namespace Quor::AI
