#pragma once
// IPlayerAccess: what the gameplay flow does to the hero it is given. The
// hero sits above the flow, so its area implements this and hands it over
// when its content registers (GameplayController::UsePlayerAccess).

namespace Quor {

class PlayerController;

class IPlayerAccess {
public:
    virtual ~IPlayerAccess() = default;
    // Whether the hero's next death offers the revive popup.
    virtual void SetRevivable(PlayerController& hero, bool isRevivable) const = 0;
};

}  // namespace Quor
