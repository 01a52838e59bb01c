#include "presentation/tween/tweener.h"

namespace Quor::Tween {

void Tweener::AddTween(std::unique_ptr<ITweener> tweener) {
    if (tweener) activeTweens.push_back(std::move(tweener));
}

void Tweener::Stop() {
    if (walking) {
        for (auto& tween : activeTweens) retired.push_back(std::move(tween));
        stoppedDuringWalk = true;
    }
    activeTweens.clear();
}

void Tweener::FixedUpdate() {
    walking = true;
    stoppedDuringWalk = false;
    // Most recently added first. Tweens added by an end action land past i
    // and wait for the next step; a Stop from one ends the walk.
    for (std::size_t i = activeTweens.size(); i-- > 0 && !stoppedDuringWalk;) {
        if (activeTweens[i]->IsComplete()) {
            std::unique_ptr<ITweener> done = std::move(activeTweens[i]);
            activeTweens.erase(activeTweens.begin() + static_cast<std::ptrdiff_t>(i));
            done->Completed();
        } else {
            activeTweens[i]->Update();
        }
    }
    walking = false;
    retired.clear();
}

}  // namespace Quor::Tween
