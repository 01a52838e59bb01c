#pragma once
// IScreenTransitions: the fades to black and back that the gameplay flow asks
// for when it leaves a level or finishes an intro. They belong to the
// application controller, which sits above the flow, so the controller's side
// implements this and hands it over when its content registers.

#include <functional>

namespace Quor {

class IScreenTransitions {
public:
    virtual ~IScreenTransitions() = default;
    // Fades out / in; done runs at the end, or at once when no fade can run.
    virtual void TransitionOut(std::function<void()> done) = 0;
    virtual void TransitionIn(std::function<void()> done) = 0;
};

}  // namespace Quor
