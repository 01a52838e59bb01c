#pragma once
// OwnedAttributeTable: the attribute table of a launcher or an ultimate with
// its totals and dirty flag, recomputed once after the frame in which it
// changed; the owning component forwards its ICombatAttributeSystem calls
// here and calls Flush from its LateUpdate.

#include "server/attributes/attribute_table.h"

namespace Quor::Combat {
class Combatant;
}
namespace Quor::Weapons {

class ICombatAttributeSystem;

class OwnedAttributeTable {
public:
    float Total(Combat::CombatantAttributes attribute) const;
    float Modifier(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType) const;
    void Increase(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType, float value);
    // A missing entry is logged (info) and created with -value.
    void Decrease(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType, float value);
    // Recomputes the totals now.
    void Recalculate();
    // When dirty: recomputes, tells the owner to rebuild its table combined
    // with system, and returns true (the caller then raises its event).
    bool Flush(Combat::Combatant* owner, ICombatAttributeSystem& system);

private:
    Combat::AttributeTable table;
    Combat::AttributeTable::Totals totals{};
    bool dirty = false;
};

}  // namespace Quor::Weapons
