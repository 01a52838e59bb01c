#pragma once
// Parameters of the game's tweens. A move runs to targetPosition over
// duration; a jump is a rise to the target's x and z at jumpHeight above the
// start, then a fall onto the target, built into a sequence by its user.

#include "engine/anim/animation_curve.h"
#include "engine/content/content_fwd.h"
#include "presentation/tween/ease_type.h"
#include "presentation/tween/tweener_interfaces.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Quor::Tween {

struct MoveTweenParams final : ITweenParams {
    glm::vec3 targetPosition{0.0f};
    float duration = 0.0f;
    EaseType easeType = EaseType::Linear;
    Engine::AnimationCurve curve;  // read by Custom
    std::function<void()> onComplete;

    const std::function<void()>& OnComplete() const override { return onComplete; }
    void SetOnComplete(std::function<void()> action) { onComplete = std::move(action); }

    static void Describe(Engine::Content::TypeBuilder<MoveTweenParams>& type);
};

struct JumpTweenParams final : ITweenParams {
    glm::vec3 jumpTargetPosition{0.0f};
    float jumpHeight = 0.0f;
    float jumpDuration = 0.0f;
    float fallDuration = 0.0f;
    EaseType jumpEaseType = EaseType::Linear;
    Engine::AnimationCurve jumpCustomCurve;
    EaseType fallEaseType = EaseType::Linear;
    Engine::AnimationCurve fallCustomCurve;
    std::function<void()> onComplete;

    const std::function<void()>& OnComplete() const override { return onComplete; }
    void SetOnComplete(std::function<void()> action) { onComplete = std::move(action); }

    static void Describe(Engine::Content::TypeBuilder<JumpTweenParams>& type);
};

}  // namespace Quor::Tween
