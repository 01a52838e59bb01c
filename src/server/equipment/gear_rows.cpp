/*
 * Turns a level or tier counted from 1 into a row of a gear definition's tables, and sums or
 * rounds the amounts found there. Lookups return references into the definition, or to one shared
 * empty list, so nothing is copied and the definition must outlive the result. Item classes chain
 * them: a row lookup feeds SumFlat, whose sum is scaled by DisplayTierBonus and closed by
 * RoundToInt.
 */
#include "server/equipment/gear_rows.h"

#include "server/data/gear_upgrades.h"
#include "server/data/resources.h"

#include <algorithm>
#include <cmath>

namespace Quor::Equipment::GearRows {

using GameApi::DataObjects::GearUpgrades;
using GameApi::DataObjects::Resources::GearResource;

const StatModifiers& Empty() {
    // Static, so the returned reference stays valid after the call.
    static const StatModifiers empty;
    return empty;
}

const StatModifiers& LevelRow(const GearResource& resource, int level, bool clampToLast) {
    if (resource.levels.empty()) return Empty();
    // The max runs before the cast because a negative index would wrap to a huge unsigned one;
    // level 0 thus reads row 0, as level 1 does. With 3 rows, level 5 gives index 4, then row 2
    // when clamped.
    std::size_t index = static_cast<std::size_t>(std::max(0, level - 1));
    if (index >= resource.levels.size()) {
        if (!clampToLast) return Empty();
        index = resource.levels.size() - 1;
    }
    return resource.levels[index].modifiers;
}

const StatModifiers& TierRow(const GearResource& resource, int tier, bool clampToLast) {
    if (resource.tiers.empty()) return Empty();
    std::size_t index = static_cast<std::size_t>(std::max(0, tier - 1));
    if (index >= resource.tiers.size()) {
        if (!clampToLast) return Empty();
        index = resource.tiers.size() - 1;
    }
    return resource.tiers[index].modifiers;
}

const StatModifiers& ModifiersForTier(const GearResource& resource, int tier) {
    // Unlike TierRow, tier 0 yields the empty list here, not the first row.
    if (tier < 1 || static_cast<std::size_t>(tier) > resource.tiers.size()) return Empty();
    return resource.tiers[static_cast<std::size_t>(tier - 1)].modifiers;
}

float DisplayTierBonus(const GearUpgrades& upgrades, int tier) {
    if (tier < 1 || static_cast<std::size_t>(tier) > upgrades.tiers.size()) return 1.0f;
    return std::max(1.0f, upgrades.tiers[static_cast<std::size_t>(tier - 1)].statBonus);
}

float SumFlat(const StatModifiers& modifiers, Combat::CombatantAttributes attribute, bool roundEach) {
    float sum = 0.0f;
    for (const auto& modifier : modifiers) {
        if (modifier.statType != static_cast<int>(attribute) ||
            modifier.modType != static_cast<int>(Combat::CombatantAttributeModType::Flat)) continue;
        // Amounts 1.4 and 1.4 add up to 2 when rounded each, to 2.8 otherwise.
        sum += roundEach ? static_cast<float>(RoundToInt(modifier.amount)) : modifier.amount;
    }
    return sum;
}

int RoundToInt(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace Quor::Equipment::GearRows
