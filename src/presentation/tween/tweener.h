#pragma once
// Tweener: the component that runs the tweens moving its object's body, in
// the physics step. Each step walks the tweens from the most recently added
// to the first: a complete one is removed and then its Completed() is
// called; any other is updated. So a move's end action runs in the step
// after the one that reached the target. Stop drops every tween without any
// end action. Tweens added during a step first run in the next one.

#include "engine/object/component.h"
#include "presentation/tween/tweener_interfaces.h"

#include <memory>
#include <vector>

namespace Quor::Tween {

class Tweener : public Engine::Component {
public:
    void AddTween(std::unique_ptr<ITweener> tweener);
    void Stop();

    std::size_t ActiveTweenCount() const { return activeTweens.size(); }

protected:
    void FixedUpdate() override;

private:
    std::vector<std::unique_ptr<ITweener>> activeTweens;
    // Tweens dropped by Stop during a walk, kept alive until the walk ends
    // (the one being updated may be among them).
    std::vector<std::unique_ptr<ITweener>> retired;
    bool walking = false;
    bool stoppedDuringWalk = false;
};

}  // namespace Quor::Tween
