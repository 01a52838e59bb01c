#pragma once
// MoveTweener: moves a physics body from a start to a target along an ease,
// one kinematic move per physics step (the engine interpolates the body, it
// is not teleported). The duration is at least MinDuration, so a duration of
// 0 reaches the target at the first update. A tween whose body is gone keeps
// counting its time and moves nothing.

#include "engine/object/ref.h"
#include "engine/physics/rigidbody.h"
#include "presentation/tween/easing_functions.h"
#include "presentation/tween/tween_params.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Quor::Tween {

class MoveTweener final : public ITweener {
public:
    static constexpr float MinDuration = 0.01f;

    // Starts from the body's current position.
    MoveTweener(Engine::Rigidbody& body, const MoveTweenParams& tweenParams);
    // Starts from startingPosition.
    MoveTweener(Engine::Rigidbody& body, glm::vec3 startingPosition, const MoveTweenParams& tweenParams);

    void Update() override;
    // Calls the parameters' end action, if set.
    void Completed() override;
    bool IsComplete() const override { return timer >= moveTweenParams.duration; }
    const ITweenParams* Params() const override { return &moveTweenParams; }

    float Timer() const { return timer; }
    float Duration() const { return moveTweenParams.duration; }
    glm::vec3 StartPosition() const { return startPosition; }

private:
    MoveTweenParams moveTweenParams;
    glm::vec3 startPosition{0.0f};
    glm::vec3 changeInPosition{0.0f};
    std::unique_ptr<IEasingFunction<glm::vec3>> easingFunction;
    Engine::Ref<Engine::Rigidbody> physicsBody;
    float timer = 0.0f;
};

}  // namespace Quor::Tween
