/*
 * Holds the steps a charge is put together from: the entry guard, the tracking sub-state with the
 * facing call for it, and the tween that moves the body, which BodyTweenRunning then watches.
 */
#include "enemies/controllers/charge_support.h"

#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/tween/tween_params.h"
#include "presentation/tween/tweener.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Quor::AI::Controllers {

// The hero is looked up first, so with both missing only the hero is reported.
Engine::GameObject* FindChargeHero(const Engine::GameObject& enemy, const RigidbodyMover* body) {
    Engine::GameObject* hero = FindPlayerOrLog();
    if (!hero) return nullptr;
    if (!body) {
        // Without a body the charge cannot move: it may not be entered.
        Engine::Log::Error("{0}", "No RigidbodyMover found on " + enemy.Name());
        return nullptr;
    }
    return hero;
}

void FaceHero(RigidbodyMover* body, const Engine::GameObject* hero) {
    if (hero && body) body->SetLookDirection(GroundDirection(body->Position(), hero->GetTransform().Position()));
}

TimedSubState ChargeTracking(int value, int next, std::function<float()> trackTime, std::function<void()> face) {
    TimedSubState tracking;
    tracking.value = value;
    tracking.next = next;
    tracking.style = TimerStyle::CountUp;
    // Kept as a function rather than a number, so a tuning change after set-up can still take
    // effect.
    tracking.duration = std::move(trackTime);
    tracking.scaledByAttackSpeed = true;
    tracking.onStep = std::move(face);
    return tracking;
}

float ClampedChargeDuration(float length, float speed, float minimum, float maximum) {
    // With limits 0.1 and 3, length 6 at speed 4 takes 1.5, and length 0.2 takes 0.1 instead of
    // 0.05. The minimum must not exceed the maximum, as std::clamp requires.
    return speed > 0.0f ? std::clamp(length / speed, minimum, maximum) : maximum;
}

void TweenCharge(RigidbodyMover& body, Tween::Tweener* runner, glm::vec3 destination, float duration,
                 Tween::EaseType ease, std::function<void()> complete) {
    // complete is then never called, so a caller cannot count on it alone to learn that the charge
    // is over.
    if (!runner) return;
    Tween::MoveTweenParams params;
    params.targetPosition = destination;
    params.duration = duration;
    params.easeType = ease;
    params.onComplete = std::move(complete);
    body.MoveTween(*runner, std::move(params));
}

bool BodyTweenRunning(const RigidbodyMover* body) { return body && body->IsUnderTweenControl(); }

}  // namespace Quor::AI::Controllers
