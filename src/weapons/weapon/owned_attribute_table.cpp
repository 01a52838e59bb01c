/*
 * Stores a device's attribute modifiers and defers the costly totals until the frame's changes are
 * in. Increase and Decrease only edit the table and mark it dirty; LateUpdate then flushes once,
 * telling the owner and the listeners. The component half forwards the attribute interface to this
 * table.
 */
#include "weapons/weapon/owned_attribute_table.h"

#include "combat/combatant.h"
#include "engine/log/log.h"

namespace Quor::Weapons {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;

float OwnedAttributeTable::Total(CombatantAttributes attribute) const {
    // Reads the cached totals, so a change made this frame does not show until Recalculate or
    // Flush has run.
    return Combat::AttributeTable::TotalOf(totals, attribute);
}

float OwnedAttributeTable::Modifier(CombatantAttributes attribute, CombatantAttributeModType modType) const {
    // Read from the table itself, so unlike Total it reflects a change immediately.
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

// Leaves the dirty mark alone: after an early call, the next Flush still informs the owner.
void OwnedAttributeTable::Recalculate() { table.ComputeTotals(totals); }

bool OwnedAttributeTable::Flush(Combat::Combatant* owner, ICombatAttributeSystem& system) {
    if (!TakeDirty()) return false;
    // Totals are refreshed before the owner is told, so it never combines stale ones. Three
    // changes in one frame cost one pass here, and a missing owner skips only the notice.
    Recalculate();
    if (owner) owner->AddDirtyAttributeSystem(system);
    return true;
}

float AttributeOwnerComponent::GetCombatAttribute(CombatantAttributes attribute) const {
    return attributes.Total(attribute);
}

float AttributeOwnerComponent::GetCombatAttributeModifier(CombatantAttributes attribute,
                                                          CombatantAttributeModType modType) const {
    return attributes.Modifier(attribute, modType);
}

void AttributeOwnerComponent::IncreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType,
                                                      float value) {
    attributes.Increase(attribute, modType, value);
}

void AttributeOwnerComponent::DecreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType,
                                                      float value) {
    attributes.Decrease(attribute, modType, value);
}

void AttributeOwnerComponent::BindOwner(Combat::Combatant& owner) { combatant = owner; }

void AttributeOwnerComponent::LateUpdate() {
    // A derived class that overrides LateUpdate has to call this one, or its changes never reach
    // the owner.
    if (attributes.Flush(combatant.Get(), *this)) AttributesPropertyChanged.Raise();
}

}  // namespace Quor::Weapons
