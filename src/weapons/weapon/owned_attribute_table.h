#pragma once
// OwnedAttributeTable: the attribute table of a launcher or an ultimate with
// its totals and dirty flag, recomputed once after the frame in which it
// changed; the owning component forwards its ICombatAttributeSystem calls
// here and calls Flush from its LateUpdate.

#include "combat/i_combat_attribute_system.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "server/attributes/attribute_table.h"

namespace Quor::Combat {
class Combatant;
}
namespace Quor::Weapons {

class OwnedAttributeTable {
public:
    float Total(Combat::CombatantAttributes attribute) const;
    float Modifier(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType) const;
    void Increase(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType, float value);
    // A missing entry is logged (info) and created with -value.
    void Decrease(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType, float value);
    // Recomputes the totals now.
    void Recalculate();
    // True once after a change (and clears the mark); the caller recomputes.
    bool TakeDirty() {
        bool was = dirty;
        dirty = false;
        return was;
    }
    // When dirty: recomputes, tells the owner to rebuild its table combined
    // with system, and returns true (the caller then raises its event).
    bool Flush(Combat::Combatant* owner, ICombatAttributeSystem& system);

private:
    Combat::AttributeTable table;
    Combat::AttributeTable::Totals totals{};
    bool dirty = false;
};

// AttributeOwnerComponent: the base of a device the hero carries besides its
// gun (a launcher, an ultimate): it is bound to its owner's fighter, answers
// the owner's attribute calls from its own table and recomputes it once after
// a frame that changed it, raising AttributesPropertyChanged.
class AttributeOwnerComponent : public Engine::Component, public ICombatAttributeSystem {
public:
    Engine::MulticastEvent<> AttributesPropertyChanged;

    Combat::Combatant* Owner() const { return combatant.Get(); }

    float GetCombatAttribute(Combat::CombatantAttributes attribute) const override;
    float GetCombatAttributeModifier(Combat::CombatantAttributes attribute,
                                     Combat::CombatantAttributeModType modType) const override;
    void IncreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                 float value) override;
    void DecreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                 float value) override;

protected:
    void BindOwner(Combat::Combatant& owner);
    void LateUpdate() override;

    Engine::Ref<Combat::Combatant> combatant;
    OwnedAttributeTable attributes;
};

}  // namespace Quor::Weapons
