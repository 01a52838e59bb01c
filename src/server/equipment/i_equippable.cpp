/*
 * Fills in the level or tier a caller leaves out from the item's own, then forwards to the virtual
 * three-argument overload.
 */
#include "server/equipment/i_equippable.h"

namespace Quor::Equipment {

int IEquippable::GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level) const {
    return GetFlatAttributeDisplayValue(attribute, level, OwnTier());
}

int IEquippable::GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute) const {
    return GetFlatAttributeDisplayValue(attribute, OwnLevel(), OwnTier());
}

}  // namespace Quor::Equipment
