#pragma once
// The contracts of the game's tweens: a tween is updated once per physics
// step until complete; its parameters may carry an end action.

#include <functional>

namespace Quor::Tween {

class ITweenParams {
public:
    virtual ~ITweenParams() = default;
    // The end action, empty when none is set.
    virtual const std::function<void()>& OnComplete() const = 0;
};

class ITweener {
public:
    virtual ~ITweener() = default;
    virtual void Update() = 0;
    // Runs the tween's own end action, if it has one.
    virtual void Completed() = 0;
    virtual bool IsComplete() const = 0;
    // The tween's parameters; nullptr when it has none.
    virtual const ITweenParams* Params() const = 0;
};

}  // namespace Quor::Tween
