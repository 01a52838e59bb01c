#pragma once
// IAbilitySelectorFactory: how the gameplay flow makes the run's ability
// offering for each hero it is given. The offering reads the hero's fighter
// and the player's weapons, which sit above the flow, so its area implements
// this and hands it over when its content registers
// (GameplayController::UseAbilitySelectorFactory).

#include <memory>

namespace Quor {

class AbilitySelector;
class PlayerController;

class IAbilitySelectorFactory {
public:
    virtual ~IAbilitySelectorFactory() = default;
    // A new offering over the hero's fighter. The pointer owns it and knows
    // how to delete it, so holders need not see its type.
    virtual std::shared_ptr<AbilitySelector> Create(PlayerController& hero) const = 0;
};

}  // namespace Quor
