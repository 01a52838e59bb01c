#pragma once
// ICombatAttributeSystem: the attribute contract of fighters, weapons,
// launchers and ultimates. A fighter combines its own table with another
// system's through GetCombatAttributeModifier, so every implementation reads
// an absent entry as 0 and an absent or non-positive Multiplier as 1.

#include "server/data/combatant_attributes.h"

namespace Quor::Weapons {

class ICombatAttributeSystem {
public:
    virtual ~ICombatAttributeSystem() = default;
    virtual float GetCombatAttribute(Combat::CombatantAttributes attribute) const = 0;
    virtual float GetCombatAttributeModifier(Combat::CombatantAttributes attribute,
                                             Combat::CombatantAttributeModType modType) const = 0;
    virtual void IncreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                         float value) = 0;
    virtual void DecreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                         float value) = 0;
};

}  // namespace Quor::Weapons
