#pragma once
// Queries of the catalogue's gear tables. Tiers and levels count from 1: the
// row of tier T is tiers[T-1]; the cost of raising level L is levelCosts[L];
// the refunds of an item at level L are in levelCosts[L-1].

#include <cstdint>
#include <optional>

namespace Quor::GameApi::DataObjects {
struct GearUpgrades;
struct GearTier;
struct GearLevelCost;
}  // namespace Quor::GameApi::DataObjects

namespace Quor::Inventories::GearTables {

using GameApi::DataObjects::GearUpgrades;

// tier >= number of tier rows.
bool IsMaxTier(const GearUpgrades& upgrades, int tier);
// maxLevel of the tier's row; tier 0 reads tier 1, a tier past the table the
// last row; 0 without rows.
int GetItemMaxLevel(const GearUpgrades& upgrades, int tier);
// statBonus of the tier's row for 1 <= tier <= rows, else 1.
float GetTierStatBonus(const GearUpgrades& upgrades, int tier);
// The cost of raising an item from this level; none outside the table.
const GameApi::DataObjects::GearLevelCost* UpgradeCostRow(const GearUpgrades& upgrades, int level);
// The refund values of an item at this level; none outside the table (level 0).
const GameApi::DataObjects::GearLevelCost* RefundRow(const GearUpgrades& upgrades, int level);
// The tier's own row; none outside the table.
const GameApi::DataObjects::GearTier* TierRow(const GearUpgrades& upgrades, int tier);

struct DismantleRefund {
    int currency = 0;  // of upgradeCurrencyId
    int tokens = 0;    // of the item's upgrade token
};
// base of the tier + level refund × percent / 100, in 32-bit integer maths.
DismantleRefund ComputeDismantleRefund(const GearUpgrades& upgrades, int tier, int level);

}  // namespace Quor::Inventories::GearTables
