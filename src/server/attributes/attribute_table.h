#pragma once
// AttributeTable: one fighter's (attribute, modifier type) table and the rule
// that turns it into totals. Every attribute system of the game (the hero's
// kept table, each fighter, each weapon) keeps one, so they all read absent
// entries and multipliers the same way.

#include "server/data/combatant_attributes.h"

#include <array>
#include <cstddef>
#include <map>
#include <utility>

namespace Quor::Combat {

// What an attribute system says when a decrease finds no entry; each owner
// logs it at its own level.
inline constexpr const char* kMissingAttributeEntryMessage =
    "Currently no entry for this attribute, should this be going negative?";

class AttributeTable {
public:
    using Key = std::pair<CombatantAttributes, CombatantAttributeModType>;
    // One total per attribute value 0..46.
    using Totals = std::array<float, CombatantAttributesCount>;

    // The stored value, 0 when absent; a Multiplier that is absent or not
    // above 0 reads 1.
    float GetModifier(CombatantAttributes attribute, CombatantAttributeModType modType) const;
    // The stored value, 0 when absent, with no Multiplier default.
    float GetStored(CombatantAttributes attribute, CombatantAttributeModType modType) const;

    // Adds value to the entry, creating it with value.
    void Increase(CombatantAttributes attribute, CombatantAttributeModType modType, float value);
    // Subtracts value from the entry; a missing entry is created with -value
    // and false is returned, so the owner can log it.
    bool Decrease(CombatantAttributes attribute, CombatantAttributeModType modType, float value);

    // total = M × (F × (P / 100 + 1)) for every attribute, in single precision,
    // with F, P, M read through GetModifier: no Flat entry gives 0.
    void ComputeTotals(Totals& totals) const;

    // One attribute's total in totals; 0 for a value outside the table.
    static float TotalOf(const Totals& totals, CombatantAttributes attribute) {
        const auto index = static_cast<std::size_t>(attribute);
        return index < totals.size() ? totals[index] : 0.0f;
    }

    const std::map<Key, float>& Entries() const { return entries; }
    void Clear() { entries.clear(); }

private:
    std::map<Key, float> entries;
};

}  // namespace Quor::Combat
