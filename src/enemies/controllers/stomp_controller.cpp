/*
 * Counts a stomp through its delay, wind-up, impact and cooldown on the physics step, while two
 * trigger subscriptions keep shouldStomp in line with the hero entering and leaving the area. That
 * flag is read in two places: CanTransitionIn needs it to let the state start, and DoStomp needs
 * it to push the hero. The phases themselves do not look at it, so a hero who walks off does not
 * cut the stomps short. StateEnter has to run before StateUpdate does anything, because the
 * machine rests in Finished.
 */
#include "enemies/controllers/stomp_controller.h"

#include "core/object_tags.h"
#include "core/pool_manager.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/colliders/collision_trigger_delegator.h"

#include <glm/geometric.hpp>

namespace Quor::AI::Controllers {

const int StompController::StompAnimId = Engine::Animator::StringToHash("Stomp");

void StompTuning::Describe(Engine::Content::TypeBuilder<StompTuning>& type) {
    type.Field("stompTime", &StompTuning::stompTime)
        .Field("startDelay", &StompTuning::startDelay)
        .Field("cooldown", &StompTuning::cooldown)
        .Field("knockbackForce", &StompTuning::knockbackForce)
        .Field("repetitions", &StompTuning::repetitions)
        .Field("delayBetweenRepetitions", &StompTuning::delayBetweenRepetitions);
}

void StompController::Awake() {
    visualController = GetComponent<VisualController>();
    if (!trigger) {
        // Without its area the stomp could never be asked for: it may not be entered.
        Engine::Log::Error("{0}", "No stomp trigger set on " + GetGameObject().Name());
        // With this cleared, ShouldTransitionOut also reads true and StateUpdate returns at once.
        isSetUp = false;
    }
}

void StompController::OnEnable() {
    Combat::CollisionTriggerDelegator* area = trigger.Get();
    if (!area) return;
    entered = area->TriggerEntered.Subscribe([this](Engine::Collider& other) {
        if (other.GetGameObject().CompareTag(Tags::Player)) shouldStomp = true;
    });
    exited = area->TriggerExited.Subscribe([this](Engine::Collider& other) {
        if (other.GetGameObject().CompareTag(Tags::Player)) shouldStomp = false;
    });
}

void StompController::OnDisable() {
    entered.Reset();
    exited.Reset();
}

void StompController::StateEnter() {
    countRepetitions = 0;
    stompState = StompState::Start;
    isStomping = true;
    timer = tuning.startDelay;
}

void StompController::StateUpdate() {
    if (!isSetUp) return;
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    switch (stompState) {
    case StompState::Start:
        timer -= step;
        if (timer <= 0.0f) {
            stompState = StompState::Stomp;
            // Each phase sets the timer anew instead of adding to it, so the overshoot of the last
            // step is dropped.
            timer = tuning.stompTime;
            if (Engine::Animator* animator = AnimatorOf(visualController.Get())) animator->SetTrigger(StompAnimId);
        }
        break;
    case StompState::Stomp:
        timer -= step;
        if (timer > 0.0f) break;
        DoStomp();
        // The check comes after the stomp, so repetitions counts only the extras: with 2, the
        // count reads 0, 1 and 2 after the three stomps, and the third goes on to Cooldown. A
        // repeat goes back through Start, with delayBetweenRepetitions in place of startDelay, and
        // so sets the animation trigger again.
        if (countRepetitions < tuning.repetitions) {
            ++countRepetitions;
            stompState = StompState::Start;
            timer = tuning.delayBetweenRepetitions;
        } else {
            stompState = StompState::Cooldown;
            timer = tuning.cooldown;
        }
        break;
    case StompState::Cooldown:
        timer -= step;
        if (timer <= 0.0f) {
            stompState = StompState::Finished;
            timer = 0.0f;
        }
        break;
    case StompState::Finished:
        break;
    }
}

void StompController::DoStomp() {
    ++stomps;
    Audio::SoundManager::Instance().PlaySfx(&stompSfx, GetGameObject());
    const Engine::Transform& own = GetTransform();
    if (shockwave) Utils::PoolManager::Instance().LeasePooledObj(shockwave, own.Position(), own.LocalScale());
    // Sound and shockwave come before this check, so they play on a miss too; only the push
    // depends on the hero being in the area at the moment of impact.
    if (!shouldStomp) return;
    GameplayController* gameplay = GameplayController::Instance();
    PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    if (!hero) return;
    const glm::vec3 away = hero->GetTransform().Position() - own.Position();
    const float length = glm::length(away);
    // A hero on the enemy's own spot has no direction to be pushed in.
    if (length > 0.0f) hero->AddKnockbackForce(tuning.knockbackForce, away / length);
}

void StompController::Describe(Engine::Content::TypeBuilder<StompController>& type) {
    type.Field("tuning", &StompController::tuning)
        .Field("trigger", &StompController::trigger)
        .Field("shockwave", &StompController::shockwave)
        .Field("stompSfx", &StompController::stompSfx);
}

}  // namespace Quor::AI::Controllers
