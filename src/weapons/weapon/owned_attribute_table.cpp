#include "weapons/weapon/owned_attribute_table.h"

#include "engine/log/log.h"
#include "hero/combatant.h"

namespace Quor::Weapons {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;

float OwnedAttributeTable::Total(CombatantAttributes attribute) const {
    return Combat::AttributeTable::TotalOf(totals, attribute);
}

float OwnedAttributeTable::Modifier(CombatantAttributes attribute, CombatantAttributeModType modType) const {
    return table.GetModifier(attribute, modType);
}

void OwnedAttributeTable::Increase(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    table.Increase(attribute, modType, value);
    dirty = true;
}

void OwnedAttributeTable::Decrease(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    if (!table.Decrease(attribute, modType, value)) Engine::Log::Info(Combat::kMissingAttributeEntryMessage);
    dirty = true;
}

void OwnedAttributeTable::Recalculate() { table.ComputeTotals(totals); }

bool OwnedAttributeTable::Flush(Combat::Combatant* owner, ICombatAttributeSystem& system) {
    if (!dirty) return false;
    dirty = false;
    Recalculate();
    if (owner) owner->AddDirtyAttributeSystem(system);
    return true;
}

}  // namespace Quor::Weapons
