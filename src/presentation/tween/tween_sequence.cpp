/*
 * Advances one step per update and chains the steps through currentTweener, an index that only
 * grows until it passes the last step and the sequence is finished.
 */
#include "presentation/tween/tween_sequence.h"

namespace Quor::Tween {

void TweenSequence::AppendTweener(std::unique_ptr<ITweener> tweener) {
    if (tweener) tweeners.push_back(std::move(tweener));
}

void TweenSequence::Update() {
    if (isFinishedSequence) return;
    if (static_cast<std::size_t>(currentTweener) >= tweeners.size()) {
        isFinishedSequence = true;
        return;
    }
    ITweener& step = *tweeners[static_cast<std::size_t>(currentTweener)];
    step.Update();
    if (!step.IsComplete()) return;
    if (const ITweenParams* params = step.Params())
        if (const auto& onComplete = params->OnComplete()) onComplete();
    // Moves on after the end action, so a step appended by that action is counted in the size
    // check below.
    ++currentTweener;
    if (static_cast<std::size_t>(currentTweener) >= tweeners.size()) isFinishedSequence = true;
}

}  // namespace Quor::Tween
