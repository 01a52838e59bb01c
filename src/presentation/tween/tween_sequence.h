#pragma once
// TweenSequence: runs its steps one after the other in append order. When a
// step completes in an update its parameters' end action runs (the step's
// own Completed() is not called) and the next step first moves in the
// following update. A sequence without steps finishes at its first update.

#include "presentation/tween/tweener_interfaces.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quor::Tween {

class TweenSequence final : public ITweener {
public:
    TweenSequence() = default;

    void AppendTweener(std::unique_ptr<ITweener> tweener);

    void Update() override;
    // A sequence has no end action of its own.
    void Completed() override {}
    bool IsComplete() const override { return isFinishedSequence; }
    const ITweenParams* Params() const override { return nullptr; }

    std::int32_t CurrentTweener() const { return currentTweener; }
    std::size_t StepCount() const { return tweeners.size(); }

private:
    std::vector<std::unique_ptr<ITweener>> tweeners;
    std::int32_t currentTweener = 0;
    bool isFinishedSequence = false;
};

}  // namespace Quor::Tween
