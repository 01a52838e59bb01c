#pragma once
// ChainsawAbility: the hero's chainsaw mode for as long as the ability is
// applied. Only the hero can hold it: for any other owner the requirements
// never hold and nothing starts.

#include "combat/base_combat_ability.h"

namespace Quor {
class PlayerController;
}

namespace Quor::Combat {

class ChainsawAbility final : public BaseCombatAbility {
public:
    ChainsawAbility(CombatAbilityType abilityType, Combatant& combatant);

    void Apply() override;
    void Remove() override;
    bool CheckEquipmentRequirements() const override;

private:
    // The owner's hero component, or nullptr.
    PlayerController* OwnerHero() const;
};

}  // namespace Quor::Combat
