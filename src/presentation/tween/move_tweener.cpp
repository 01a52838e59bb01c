/*
 * Drives a body along an ease: the constructor fixes the start, the change and the ease, and each
 * Update advances the timer and asks the body to move to the sampled point. Positions follow from
 * the elapsed time and not from where the body is now, so errors do not add up from step to step.
 * Once the timer reaches the duration, Update does nothing more, and calling Completed is left to
 * the owner.
 */
#include "presentation/tween/move_tweener.h"

#include "engine/runtime/time.h"
#include "presentation/tween/easing_function_factory.h"

#include <algorithm>

namespace Quor::Tween {

MoveTweener::MoveTweener(Engine::Rigidbody& body, const MoveTweenParams& tweenParams)
    : MoveTweener(body, body.Position(), tweenParams) {}

MoveTweener::MoveTweener(Engine::Rigidbody& body, glm::vec3 startingPosition, const MoveTweenParams& tweenParams)
    : moveTweenParams(tweenParams),
      startPosition(startingPosition),
      changeInPosition(tweenParams.targetPosition - startingPosition),
      easingFunction(EasingFunctionFactory::GetEasingFunction(tweenParams.easeType)),
      physicsBody(body) {
    // max() also turns a NaN duration into the minimum.
    moveTweenParams.duration = std::max(MinDuration, moveTweenParams.duration);
    // For an unknown ease the pointer is null and the cast gives null too, so no curve is set.
    if (auto* custom = dynamic_cast<Custom*>(easingFunction.get())) custom->SetCurve(moveTweenParams.curve);
}

void MoveTweener::Update() {
    if (timer >= moveTweenParams.duration) return;
    // Time advances before sampling, so the first update already moves: with a step of 0.02 and a
    // duration of 0.01 the timer passes the end and the sample is clamped to it.
    timer += static_cast<float>(Engine::Time::FixedDeltaTime());
    // An unknown ease (already logged by the factory) moves linearly, so the
    // body still arrives.
    const glm::vec3 position =
        easingFunction ? easingFunction->Sample(timer, moveTweenParams.duration, startPosition, changeInPosition)
                       : Linear{}.Sample(timer, moveTweenParams.duration, startPosition, changeInPosition);
    if (Engine::Rigidbody* body = physicsBody.Get()) body->MovePosition(position);
}

void MoveTweener::Completed() {
    if (moveTweenParams.onComplete) moveTweenParams.onComplete();
}

}  // namespace Quor::Tween
