#pragma once
// ILevelUpChoiceServices: what the level-up choice asks of the run: the
// offered abilities (the run's AbilitySelector) and the grant of the pick to
// the hero. The game's own form goes through GameplayController; tests
// install their own.

#include "gameplay/combat_ability_type.h"

#include <vector>

namespace Quor::UI {

class ILevelUpChoiceServices {
public:
    virtual ~ILevelUpChoiceServices() = default;
    // AbilitySelector::GetLevelUpAbilitySet; empty without a selector.
    virtual std::vector<Combat::CombatAbilityType> GetLevelUpAbilitySet(int amount, bool uniqueSet) = 0;
    // PlayerController::GainAbility on the run's hero; nothing without one.
    virtual void GainAbility(Combat::CombatAbilityType type) = 0;
};

// The services in use: the installed ones, else the game's own.
ILevelUpChoiceServices& CurrentLevelUpChoiceServices();
// The services must outlive their use; nullptr goes back to the game's own.
void UseLevelUpChoiceServices(ILevelUpChoiceServices* services);

}  // namespace Quor::UI
