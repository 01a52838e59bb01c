#pragma once
// Which run abilities a gear weapon accepts: the authored list of the Weapon
// component on the item's weapon template, read from an inactive copy that
// is destroyed at once (so no weapon wakes up).

#include "gameplay/combat_ability_type.h"

#include <vector>

namespace Quor::Weapons {
class PlayerWeaponItem;
}

namespace Quor {

// The kinds the weapon accepts, in value order; none (logged) when its
// template is missing or carries no Weapon.
std::vector<Combat::CombatAbilityType> WeaponCompatibleAbilities(const Weapons::PlayerWeaponItem& item);

}  // namespace Quor
