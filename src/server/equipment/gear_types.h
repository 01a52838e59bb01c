#pragma once
// Equip slots and gear kinds. Each gear type fits exactly the slot of the same
// name; none fits Suit.

#include <vector>

namespace Quor::Equipment {

enum class GearSlotType : int {
    None = 0,
    PrimaryWeapon = 1,
    SecondaryWeapon = 2,
    Boots = 3,
    Gloves = 4,
    Helmet = 5,
    Torso = 6,
    Launcher = 7,
    Ultimate = 8,
    Suit = 9,
};

enum class GearType : int {
    None = 0,
    PrimaryWeapon = 1,
    Torso = 2,
    Helmet = 3,
    Launcher = 4,
    Gloves = 5,
    Boots = 6,
    SecondaryWeapon = 7,
    Ultimate = 8,
};

// The slots a gear type may be equipped in: one per type, none for None.
std::vector<GearSlotType> GetSlotTypes(GearType type);

}  // namespace Quor::Equipment
