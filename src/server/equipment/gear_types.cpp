/*
 * Maps a gear type to its slot by name through a switch, since the two enums number their members
 * differently: Torso is 2 as a type but 6 as a slot.
 */
#include "server/equipment/gear_types.h"

namespace Quor::Equipment {

std::vector<GearSlotType> GetSlotTypes(GearType type) {
    switch (type) {
        case GearType::PrimaryWeapon: return {GearSlotType::PrimaryWeapon};
        case GearType::Torso: return {GearSlotType::Torso};
        case GearType::Helmet: return {GearSlotType::Helmet};
        case GearType::Launcher: return {GearSlotType::Launcher};
        case GearType::Gloves: return {GearSlotType::Gloves};
        case GearType::Boots: return {GearSlotType::Boots};
        case GearType::SecondaryWeapon: return {GearSlotType::SecondaryWeapon};
        case GearType::Ultimate: return {GearSlotType::Ultimate};
        case GearType::None: break;
    }
    // Reached by None and by numbers outside the enum.
    return {};
}

}  // namespace Quor::Equipment
