#pragma once
// FlameSkorlInfernoAbility: puts the inferno responder on the hero's
// FlameSkorl launcher's own list (one entry, whatever the tier) while the
// ability is applied. Meant for the hero alone: another owner is logged at
// creation and gains nothing, as it has no such launcher.

#include "combat/base_combat_ability.h"

namespace Quor::Weapons::Launchers {
class FlameSkorlerLauncher;
}

namespace Quor::Combat {

class FlameSkorlInfernoAbility final : public BaseCombatAbility {
public:
    FlameSkorlInfernoAbility(CombatAbilityType abilityType, Combatant& combatant);

    void Apply() override;
    void Remove() override;

private:
    // The owner's hero launcher when it is a FlameSkorl launcher, else nullptr.
    Weapons::Launchers::FlameSkorlerLauncher* OwnerFlameLauncher() const;
};

}  // namespace Quor::Combat
