/*
 * Finds rows of the upgrade tables by tier or level and works out dismantle refunds from them.
 * TierRow and UpgradeCostRow check the bounds and return pointers into the caller's tables, so a
 * result must not outlive them. GetItemMaxLevel clamps a tier outside the table instead of
 * refusing it.
 */
#include "server/inventory/gear_tables.h"

#include "server/data/gear_upgrades.h"

#include <algorithm>

namespace Quor::Inventories::GearTables {

using GameApi::DataObjects::GearLevelCost;
using GameApi::DataObjects::GearTier;

bool IsMaxTier(const GearUpgrades& upgrades, int tier) {
    // With 5 rows, tier 5 is the last; without rows, tier 0 already counts as maximal.
    return tier >= static_cast<int>(upgrades.tiers.size());
}

int GetItemMaxLevel(const GearUpgrades& upgrades, int tier) {
    if (upgrades.tiers.empty()) return 0;
    std::size_t index = static_cast<std::size_t>(std::max(0, tier - 1));
    // The empty check above keeps size() - 1 from wrapping round.
    index = std::min(index, upgrades.tiers.size() - 1);
    return upgrades.tiers[index].maxLevel;
}

float GetTierStatBonus(const GearUpgrades& upgrades, int tier) {
    const auto* row = TierRow(upgrades, tier);
    return row ? row->statBonus : 1.0f;
}

const GearLevelCost* UpgradeCostRow(const GearUpgrades& upgrades, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= upgrades.levelCosts.size()) return nullptr;
    return &upgrades.levelCosts[static_cast<std::size_t>(level)];
}

// Level 1 reads row 0; level 0 asks for row -1 and gets null.
const GearLevelCost* RefundRow(const GearUpgrades& upgrades, int level) { return UpgradeCostRow(upgrades, level - 1); }

const GearTier* TierRow(const GearUpgrades& upgrades, int tier) {
    if (tier < 1 || static_cast<std::size_t>(tier) > upgrades.tiers.size()) return nullptr;
    return &upgrades.tiers[static_cast<std::size_t>(tier - 1)];
}

DismantleRefund ComputeDismantleRefund(const GearUpgrades& upgrades, int tier, int level) {
    DismantleRefund refund;
    if (const auto* tierRow = TierRow(upgrades, tier)) {
        refund.currency = tierRow->baseDismantleCurrency;
        refund.tokens = tierRow->baseDismantleTokens;
    }
    if (const auto* levelRow = RefundRow(upgrades, level)) {
        // Multiplying before dividing keeps the precision: 15 at 50 percent is 750 / 100 = 7. A
        // missing row adds nothing.
        refund.currency += levelRow->currencyRefund * upgrades.dismantleRefundPercent / 100;
        refund.tokens += levelRow->tokenRefund * upgrades.dismantleRefundPercent / 100;
    }
    return refund;
}

}  // namespace Quor::Inventories::GearTables
