/*
 * Carries out a melee combo as sequencer entries: a wait, a run of timed swings and a cooldown.
 * Swings switch on trigger objects on the model's limbs, whose touch events come back to
 * OnSwingTouched, which closes them and deals the hit. OnAwake builds the entries, while
 * BindSwings finds the limbs on the current model and has to run again after a mesh swap.
 * AttackStart resets the counters and fixes the direction and length of the step the body takes
 * with each swing.
 */
#include "enemies/controllers/swipe_attack_controller.h"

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
#include "engine/runtime/time.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/colliders/collision_trigger_delegator.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Quor::AI::Controllers {

namespace {
constexpr int Value(SwipeAttackController::SwipeState state) { return static_cast<int>(state); }
using Swipe = SwipeAttackController::SwipeState;
}  // namespace

void SwipeAttackTuning::Describe(Engine::Content::TypeBuilder<SwipeAttackTuning>& type) {
    type.Field("endSwipeDistanceFromTarget", &SwipeAttackTuning::endSwipeDistanceFromTarget)
        .Field("preAttackWaitTime", &SwipeAttackTuning::preAttackWaitTime)
        .Field("postAttackCooldownSeconds", &SwipeAttackTuning::postAttackCooldownSeconds)
        .Field("collisionBodyWidth", &SwipeAttackTuning::collisionBodyWidth)
        .Field("requireLineOfSight", &SwipeAttackTuning::requireLineOfSight);
}

void SwipeCollisionTimer::Describe(Engine::Content::TypeBuilder<SwipeCollisionTimer>& type) {
    type.Field("armTags", &SwipeCollisionTimer::armTags)
        .Field("activationTime", &SwipeCollisionTimer::activationTime)
        .Field("swipeSfx", &SwipeCollisionTimer::swipeSfx)
        .Field("swipeVfx", &SwipeCollisionTimer::swipeVfx);
}

// Resolves the limb keys against one model. The list is emptied first, so a null model leaves the
// swing without limbs, and a key with no object or no delegator is passed over silently; such a
// swing still keeps its time, sound and effect.
void SwipeCollisionTimer::Init(const VisualComponents* visualComponents) {
    delegators.clear();
    if (!visualComponents) return;
    for (const std::string& key : armTags) {
        Engine::GameObject* limb = nullptr;
        if (!visualComponents->TryGetReference(key, limb) || !limb) continue;
        if (auto* relay = limb->GetComponent<Combat::CollisionTriggerDelegator>()) delegators.emplace_back(relay);
    }
}

void SwipeCollisionTimer::Activate() {
    for (const Engine::Ref<Combat::CollisionTriggerDelegator>& ref : delegators)
        if (Combat::CollisionTriggerDelegator* relay = ref.Get()) relay->GetGameObject().SetActive(true);
}

void SwipeCollisionTimer::Deactivate() {
    for (const Engine::Ref<Combat::CollisionTriggerDelegator>& ref : delegators)
        if (Combat::CollisionTriggerDelegator* relay = ref.Get()) relay->GetGameObject().SetActive(false);
}

void SwipeAttackController::OnAwake() {
    Engine::GameObject* player = FindPlayerOrLog();
    if (!player) {
        FailSetUp();
        return;
    }
    target = player;
    if (swipeCollisionTimers.empty()) Engine::Log::Error("No swipe times defined!");
    levelBounds = CurrentLevelBounds();
    // These are half sizes: a collisionBodyWidth of 2 gives 1 on x. They are worked out once, so a
    // later change of the width does not reach the line-of-sight check.
    halfExtents = glm::vec3(tuning.collisionBodyWidth * 0.5f, 0.5f, 0.5f);

    TimedSubState preAttack;
    preAttack.value = Value(Swipe::PreAttack);
    preAttack.next = Value(Swipe::Swiping);
    preAttack.duration = [this] { return tuning.preAttackWaitTime; };
    preAttack.scaledByAttackSpeed = true;
    sequencer.Add(std::move(preAttack));

    // The swings keep their own clock from the start of the swipe; the entry
    // is left by Swipe itself once every swing has opened.
    TimedSubState swiping;
    swiping.value = Value(Swipe::Swiping);
    swiping.next = Value(Swipe::Cooldown);
    swiping.style = TimerStyle::CountUp;
    // The count-up timer can never be past an endless duration, so the sequencer does not end this
    // entry by itself.
    swiping.duration = [] { return std::numeric_limits<float>::infinity(); };
    swiping.onEnter = [this] { swipeTimer = 0.0f; };
    swiping.onStep = [this] { Swipe(); };
    sequencer.Add(std::move(swiping));

    TimedSubState cooldown;
    cooldown.value = Value(Swipe::Cooldown);
    cooldown.next = Value(Swipe::Done);
    cooldown.duration = [this] { return tuning.postAttackCooldownSeconds; };
    cooldown.scaledByAttackSpeed = true;
    // Opening a swing closes only the ones before it, so the last one is still open when the swipe
    // ends. Unless it touches the hero first, it stays open through the cooldown and is closed
    // here.
    cooldown.onDone = [this] { DeactivateAll(); };
    sequencer.Add(std::move(cooldown));
}

void SwipeAttackController::OnStart() {
    started = true;
    BindSwings();
}

void SwipeAttackController::OnEnable() {
    AttackController::OnEnable();
    if (VisualController* visuals = visualController.Get())
        meshSwapped = visuals->VisualComponentsSwap.Subscribe([this] { OnMeshSwap(); });
    // Until BindSwings has run the swings hold no limbs and this adds nothing; on a later enable
    // it restores what OnDisable dropped.
    SubscribeSwings();
}

void SwipeAttackController::OnDisable() {
    meshSwapped.Reset();
    UnsubscribeSwings();
    AttackController::OnDisable();
}

void SwipeAttackController::SubscribeSwings() {
    for (const SwipeCollisionTimer& swing : swipeCollisionTimers)
        for (const Engine::Ref<Combat::CollisionTriggerDelegator>& ref : swing.Delegators()) {
            Combat::CollisionTriggerDelegator* relay = ref.Get();
            // Swings may share a limb, so each limb is subscribed once; a second subscription
            // would report one touch twice.
            if (!relay || std::find(subscribedLimbs.begin(), subscribedLimbs.end(), relay) != subscribedLimbs.end())
                continue;
            subscribedLimbs.push_back(relay);
            limbSubscriptions.push_back(
                relay->TriggerEntered.Subscribe([this](Engine::Collider& other) { OnSwingTouched(other); }));
        }
}

void SwipeAttackController::UnsubscribeSwings() {
    limbSubscriptions.clear();
    subscribedLimbs.clear();
}

void SwipeAttackController::BindSwings() {
    const VisualController* visuals = visualController.Get();
    const VisualComponents* model = visuals ? visuals->GetVisualComponents() : nullptr;
    // Dropped before Init replaces the limb lists, so the former model's limbs stop reporting and
    // SubscribeSwings starts from an empty record.
    UnsubscribeSwings();
    for (SwipeCollisionTimer& swing : swipeCollisionTimers) swing.Init(model);
    SubscribeSwings();
}

void SwipeAttackController::OnMeshSwap() {
    if (started) BindSwings();
}

bool SwipeAttackController::CanTransitionInWhenSetUp() const {
    const Engine::GameObject* player = target.Get();
    if (!player) return false;
    const glm::vec3 own = GetTransform().Position();
    const glm::vec3 hero = player->GetTransform().Position();
    // With requireLineOfSight set, the clear path decides alone and AttackRange is not consulted.
    if (tuning.requireLineOfSight)
        return Combat::LineOfSight::HasClearGroundPathToPlayer(own, hero, halfExtents, levelBounds);
    return glm::distance(own, hero) <= AttackRange();
}

void SwipeAttackController::AttackStart() {
    swipeTimer = 0.0f;
    currentSwipe = 0;
    hasStartedAttackAnim = false;
    swipesCompleted = 0;
    swipeStepDistance = 0.0f;
    swipeDirection = glm::vec3(0.0f);
    const Engine::GameObject* player = target.Get();
    if (player) {
        const glm::vec3 own = GetTransform().Position();
        const glm::vec3 toPlayer = player->GetTransform().Position() - own;
        if (RigidbodyMover* body = bodyMover.Get()) body->SetLookDirection(GroundDirection(own, own + toPlayer));
        const float length = glm::length(toPlayer);
        const std::size_t count = swipeCollisionTimers.size();
        // The hero on the enemy's spot, or no swings: no step.
        if (length > 0.0f && count > 0) {
            // The clamp gives a hero already inside the stop distance steps of 0 instead of steps
            // backwards. For a hero 10 away, a stop of 1 and 3 swings, each step is (10 - 1) / 3 =
            // 3.
            const float stop = std::clamp(tuning.endSwipeDistanceFromTarget, 0.0f, length);
            swipeStepDistance = (length - stop) / static_cast<float>(count);
            swipeDirection = toPlayer / length;
        }
    }
    Audio::SoundManager::Instance().PlaySfx(&preSwipeSfx, GetGameObject());
    sequencer.Begin(Value(Swipe::PreAttack));
}

// Opens at most one swing per physics step, in list order, so a later swing with an earlier
// activationTime waits its turn: times of 0.5 and 0.3 open on the first step at or past 0.5 and on
// the step after it.
void SwipeAttackController::Swipe() {
    swipeTimer += static_cast<float>(Engine::Time::FixedDeltaTime());
    if (!hasStartedAttackAnim) {
        hasStartedAttackAnim = true;
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
    }
    const int count = static_cast<int>(swipeCollisionTimers.size());
    if (currentSwipe < count && currentSwipe == swipesCompleted &&
        swipeTimer >= swipeCollisionTimers[static_cast<std::size_t>(currentSwipe)].activationTime) {
        OpenSwing(currentSwipe);
        return;
    }
    // Reached at the earliest one step after the last swing opened, because opening returns first.
    // With no swings it holds on the first step, so the attack sets its animation trigger and goes
    // straight to the cooldown.
    if (swipesCompleted == count) SetSubState(Value(Swipe::Cooldown));
}

void SwipeAttackController::OpenSwing(int index) {
    swipesCompleted = index + 1;
    // Earlier swings have to close before this one opens: a limb used by both would otherwise be
    // switched off right after being switched on.
    for (int j = 0; j < index; ++j) swipeCollisionTimers[static_cast<std::size_t>(j)].Deactivate();
    SwipeCollisionTimer& swing = swipeCollisionTimers[static_cast<std::size_t>(index)];
    swing.Activate();
    if (swing.swipeSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&swing.swipeSfx, GetGameObject());
    if (swing.swipeVfx) {
        Engine::Transform& own = GetTransform();
        Utils::PoolManager::Instance().LeasePooledObj(swing.swipeVfx, own, own.Rotation());
    }
    currentSwipe = swipesCompleted;
    // The direction was fixed in AttackStart, so the steps head for where the hero stood then;
    // both values are zero if no step was worked out.
    if (RigidbodyMover* body = bodyMover.Get()) body->AddMovementForce(swipeDirection * swipeStepDistance);
}

void SwipeAttackController::DeactivateAll() {
    for (SwipeCollisionTimer& swing : swipeCollisionTimers) swing.Deactivate();
}

void SwipeAttackController::OnSwingTouched(Engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(Tags::Player)) return;
    // The first touch closes the limbs of every swing, so this swing does not stay open for
    // another entry. The next OpenSwing switches its own limbs on again, so later swings of the
    // same combo can still hit.
    DeactivateAll();
    const Engine::GameObject* player = target.Get();
    Combat::Combatant* victim = player ? player->GetComponent<Combat::Combatant>() : nullptr;
    if (!victim) return;
    DealMeleeHit(*victim);
}

void SwipeAttackController::Describe(Engine::Content::TypeBuilder<SwipeAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &SwipeAttackController::tuning)
        .Field("bodyMover", &SwipeAttackController::bodyMover)
        .Field("swipeCollisionTimers", &SwipeAttackController::swipeCollisionTimers)
        .Field("preSwipeSfx", &SwipeAttackController::preSwipeSfx);
}

}  // namespace Quor::AI::Controllers
