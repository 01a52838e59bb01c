/*
 * Runs a leap attack as a chain of sub-states: OnAwake builds the steps and hangs this
 * controller's methods on them, AttackStart resets the per-attack fields and begins the chain, and
 * AttackUpdate advances it until it reaches Finished. The landing point is fixed once, before the
 * take-off, so the hero can step away from it. The time spent in the animation delay is carried in
 * jumpDelayTimer, which later shortens both the rise and the cooldown. Contacts arrive separately
 * through OnTriggerEnter, which reads the current sub-state to decide whether they hurt.
 */
#include "enemies/controllers/jump_attack_controller.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "core/gameplay_events.h"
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
#include "engine/runtime/time.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/tween/tween_params.h"
#include "presentation/tween/tweener.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quor::AI::Controllers {

namespace {
using Jump = JumpAttackController::JumpState;
constexpr int Value(Jump state) { return static_cast<int>(state); }
float Step() { return static_cast<float>(Engine::Time::FixedDeltaTime()); }
void Shake(float duration, float intensity) {
    if (duration > 0.0f && intensity > 0.0f) GameplayEvents::ShakeWorld(duration, intensity);
}
}  // namespace

void JumpAttackTuning::Describe(Engine::Content::TypeBuilder<JumpAttackTuning>& type) {
    type.Field("targetOffset", &JumpAttackTuning::targetOffset)
        .Field("jumpHeight", &JumpAttackTuning::jumpHeight)
        .Field("jumpDuration", &JumpAttackTuning::jumpDuration)
        .Field("jumpEaseType", &JumpAttackTuning::jumpEaseType)
        .Field("jumpCustomCurve", &JumpAttackTuning::jumpCustomCurve)
        .Field("fallDuration", &JumpAttackTuning::fallDuration)
        .Field("fallEaseType", &JumpAttackTuning::fallEaseType)
        .Field("fallCustomCurve", &JumpAttackTuning::fallCustomCurve)
        .Field("preJumpDelay", &JumpAttackTuning::preJumpDelay)
        .Field("postJumpDelay", &JumpAttackTuning::postJumpDelay)
        .Field("jumpAnimationDelay", &JumpAttackTuning::jumpAnimationDelay)
        .Field("onJumpShakeDuration", &JumpAttackTuning::onJumpShakeDuration)
        .Field("onJumpShakeIntensity", &JumpAttackTuning::onJumpShakeIntensity)
        .Field("onLandShakeDuration", &JumpAttackTuning::onLandShakeDuration)
        .Field("onLandShakeIntensity", &JumpAttackTuning::onLandShakeIntensity);
}

// Without a player the set-up fails before a single sub-state is added. A missing landing effect
// is only logged, as Land() can do without it.
void JumpAttackController::OnAwake() {
    Engine::GameObject* player = FindPlayerOrLog();
    if (!player) {
        FailSetUp();
        return;
    }
    target = player;
    if (!jumpAttackFx) Engine::Log::Error("{0}", "Jump Attack Fx has not been set on " + GetGameObject().Name());
    if (!bodyMover) bodyMover = GetComponent<RigidbodyMover>();
    const RigidbodyMover* body = bodyMover.Get();
    // Taken once here and used as the height of each landing point, so the hero's own height
    // doesn't pull the leap up or down.
    transformHeight = body ? body->Position().y : GetTransform().Position().y;
    tweener = GetComponent<Tween::Tweener>();

    TimedSubState waiting;
    waiting.value = Value(Jump::Waiting);
    waiting.next = Value(Jump::Starting);
    waiting.style = TimerStyle::CountUp;
    waiting.duration = [this] { return tuning.preJumpDelay; };
    waiting.scaledByAttackSpeed = true;
    waiting.onStep = [this] { FacePlayer(); };
    waiting.onDone = [this] { jumpDelayTimer = 0.0f; };
    sequencer.Add(std::move(waiting));

    // One step: the landing point and the animation, then the take-off now
    // or after the animation delay.
    TimedSubState starting;
    starting.value = Value(Jump::Starting);
    starting.next = Value(Jump::Jumping);
    // SetSubState here overrides the Jumping given as next, so the delay state is entered only
    // when a delay is set. The target is captured first, so the hero's movement during the delay
    // no longer counts.
    starting.onDone = [this] {
        CaptureTarget();
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
        if (tuning.jumpAnimationDelay > 0.0f) {
            jumpDelayTimer = 0.0f;
            SetSubState(Value(Jump::JumpAnimationDelay));
        }
    };
    sequencer.Add(std::move(starting));

    TimedSubState animationDelay;
    animationDelay.value = Value(Jump::JumpAnimationDelay);
    animationDelay.next = Value(Jump::Jumping);
    animationDelay.duration = [this] { return tuning.jumpAnimationDelay; };
    // Counts the time really spent here, in fixed steps; Jump() and the cooldown subtract this
    // sum, not the configured delay.
    animationDelay.onStep = [this] { jumpDelayTimer += Step(); };
    sequencer.Add(std::move(animationDelay));

    TweenedSubState jumping;
    jumping.value = Value(Jump::Jumping);
    jumping.next = Value(Jump::Landed);
    // Before :: the compiler looks only for types, namespaces and templates, so Jump::Jumping
    // means the enum alias, while the plain call here reaches the member function of the same
    // name.
    jumping.start = [this](std::function<void()> complete) { Jump(std::move(complete)); };
    jumping.tweenRunning = [this] {
        const RigidbodyMover* mover = bodyMover.Get();
        return mover && mover->IsUnderTweenControl();
    };
    sequencer.Add(std::move(jumping));

    TimedSubState landed;
    landed.value = Value(Jump::Landed);
    landed.next = Value(Jump::Cooldown);
    landed.style = TimerStyle::CountUp;
    landed.duration = [] { return LandedWindow; };
    // Re-arms Land(), which runs on each step of the window but must shake, sound and spawn once.
    landed.onEnter = [this] { jumpAttackFxFired = false; };
    landed.onStep = [this] { Land(); };
    sequencer.Add(std::move(landed));

    // The wait goes on from the time spent in the animation delay.
    TimedSubState cooldown;
    cooldown.value = Value(Jump::Cooldown);
    cooldown.next = Value(Jump::Finished);
    cooldown.style = TimerStyle::CountUp;
    // Scaled by hand, so that only the configured delay is scaled and the time already spent is
    // taken off afterwards: a postJumpDelay of 1, a modifier of 0.5 and 0.2 s spent leave 0.3 s.
    cooldown.duration = [this] { return tuning.postJumpDelay * AttackSpeedModifier() - jumpDelayTimer; };
    sequencer.Add(std::move(cooldown));
}

// hasFinishedJump must be cleared here: it is what lets the state be left, and a value kept from
// the last leap would end this one at once.
void JumpAttackController::AttackStart() {
    jumpAttackFxFired = false;
    hasFinishedJump = false;
    jumpDelayTimer = 0.0f;
    Audio::SoundManager::Instance().PlaySfx(&preJumpSfx, GetGameObject());
    sequencer.Begin(Value(Jump::Waiting));
}

void JumpAttackController::AttackUpdate() {
    if (State() == Jump::Finished) {
        hasFinishedJump = true;
        return;
    }
    sequencer.Update();
}

void JumpAttackController::FacePlayer() {
    const Engine::GameObject* player = target.Get();
    RigidbodyMover* body = bodyMover.Get();
    if (player && body) body->SetLookDirection(GroundDirection(body->Position(), player->GetTransform().Position()));
}

// Without a player the enemy's own spot is used, making it a leap in place. With the body at (0,
// h, 0), the hero at (3, y, 4), transformHeight h and an offset of 0.5, the direction is (0.6, 0,
// 0.8) and the landing point (3.3, h, 4.4).
void JumpAttackController::CaptureTarget() {
    const Engine::GameObject* player = target.Get();
    const RigidbodyMover* body = bodyMover.Get();
    const glm::vec3 hero = player ? player->GetTransform().Position() : GetTransform().Position();
    glm::vec3 landing(hero.x, transformHeight, hero.z);
    const glm::vec3 from = body ? body->Position() : GetTransform().Position();
    const glm::vec3 beyond = landing - from;
    // Normalizing a zero vector would give NaN, so an enemy already on the landing point gets no
    // offset.
    if (tuning.targetOffset != 0.0f && glm::length(beyond) > 0.0f)
        landing += glm::normalize(beyond) * tuning.targetOffset;
    capturedJumpTargetPosition = landing;
}

void JumpAttackController::Jump(std::function<void()> complete) {
    Shake(tuning.onJumpShakeDuration, tuning.onJumpShakeIntensity);
    if (jumpSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&jumpSfx, GetGameObject());
    // The animation delay is taken out of the rise, never below nothing.
    riseDuration = std::max(0.0f, tuning.jumpDuration - jumpDelayTimer);
    RigidbodyMover* body = bodyMover.Get();
    Tween::Tweener* runner = tweener.Get();
    if (!body || !runner) return;
    Tween::JumpTweenParams params;
    params.jumpTargetPosition = capturedJumpTargetPosition;
    params.jumpHeight = tuning.jumpHeight;
    // A jumpDuration of 1 with 0.3 s of delay gives a rise of 0.7 s, and a delay of 1.2 s gives 0;
    // the fall keeps its full length.
    params.jumpDuration = riseDuration;
    params.fallDuration = tuning.fallDuration;
    params.jumpEaseType = tuning.jumpEaseType;
    params.jumpCustomCurve = tuning.jumpCustomCurve;
    params.fallEaseType = tuning.fallEaseType;
    params.fallCustomCurve = tuning.fallCustomCurve;
    params.onComplete = std::move(complete);
    body->JumpTween(*runner, std::move(params));
}

void JumpAttackController::Land() {
    if (jumpAttackFxFired) return;
    jumpAttackFxFired = true;
    Shake(tuning.onLandShakeDuration, tuning.onLandShakeIntensity);
    if (landingSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&landingSfx, GetGameObject());
    if (!jumpAttackFx) return;
    const Engine::Transform& own = GetTransform();
    const glm::vec3 at = own.Position();
    const glm::quat up = LookRotation(glm::vec3(0.0f, 1.0f, 0.0f));
    // Laid at the enemy's actual position rather than at the captured target, at height 0.1 and
    // turned to face up, in the enemy's own scale.
    Utils::PoolManager::Instance().LeasePooledObj(jumpAttackFx, glm::vec3(at.x, 0.1f, at.z), up, own.LocalScale());
}

void JumpAttackController::OnTriggerEnter(Engine::Collider& other) {
    // The animation delay is left out, as the enemy has not taken off yet.
    if (!IsCurrent() || (State() != Jump::Jumping && State() != Jump::Landed)) return;
    if (!other.GetGameObject().CompareTag(Tags::Player)) return;
    if (auto* victim = other.GetComponent<Combat::Combatant>())
        DealMeleeHit(*victim);
    else if (auto* health = other.GetComponent<Combat::Health>())
        DealMeleeHit(*health);
}

void JumpAttackController::Describe(Engine::Content::TypeBuilder<JumpAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &JumpAttackController::tuning)
        .Field("bodyMover", &JumpAttackController::bodyMover)
        .Field("jumpAttackFx", &JumpAttackController::jumpAttackFx)
        .Field("preJumpSfx", &JumpAttackController::preJumpSfx)
        .Field("jumpSfx", &JumpAttackController::jumpSfx)
        .Field("landingSfx", &JumpAttackController::landingSfx);
}

}  // namespace Quor::AI::Controllers
