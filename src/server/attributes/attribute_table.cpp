/*
 * Accumulates modifiers per attribute and type, and computes totals from them on request. Totals
 * are not kept here, so a caller must compute them again after a change.
 */
#include "server/attributes/attribute_table.h"

namespace Quor::Combat {

float AttributeTable::GetStored(CombatantAttributes attribute, CombatantAttributeModType modType) const {
    auto it = entries.find({attribute, modType});
    return it == entries.end() ? 0.0f : it->second;
}

float AttributeTable::GetModifier(CombatantAttributes attribute, CombatantAttributeModType modType) const {
    float value = GetStored(attribute, modType);
    // Applied on reading only: a multiplier raised by 1.5 and lowered by 1.5 is stored as 0 but
    // reads 1.
    if (modType == CombatantAttributeModType::Multiplier && value <= 0.0f) return 1.0f;
    return value;
}

void AttributeTable::Increase(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    entries[{attribute, modType}] += value;
}

bool AttributeTable::Decrease(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    // An entry that exists with value 0 still returns true; only a newly created one gives false.
    auto [it, created] = entries.try_emplace({attribute, modType}, 0.0f);
    it->second -= value;
    return !created;
}

void AttributeTable::ComputeTotals(Totals& totals) const {
    for (int value = 0; value < CombatantAttributesCount; ++value) {
        auto attribute = static_cast<CombatantAttributes>(value);
        float flat = GetModifier(attribute, CombatantAttributeModType::Flat);
        float percent = GetModifier(attribute, CombatantAttributeModType::Percent);
        float multiplier = GetModifier(attribute, CombatantAttributeModType::Multiplier);
        // Flat 200, percent 50 and multiplier 2 give 2 * (200 * 1.5) = 600.
        totals[static_cast<std::size_t>(value)] = multiplier * (flat * (percent / 100.0f + 1.0f));
    }
}

}  // namespace Quor::Combat
