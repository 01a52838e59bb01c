#pragma once
// The catalogue's gear tables: tiers (fusion, level caps, dismantle bases) and
// per-level upgrade costs and refunds.

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Quor::GameApi::DataObjects {

struct GearTier {
    int numPieces = 0;
    int maxLevel = 0;               // highest level of an item of this tier
    int baseDismantleCurrency = 0;  // returned on dismantling, before level refunds
    int baseDismantleTokens = 0;
    float statBonus = 0.0f;         // multiplier of the item's stats at this tier
};

struct GearLevelCost {
    int tokens = 0;
    int currency = 0;
    int tokenRefund = 0;
    int currencyRefund = 0;
};

struct GearUpgrades {
    int upgradeCurrencyId = 0;       // charged by upgrades, refunded by dismantling
    int dismantleRefundPercent = 0;  // share of the level refunds paid back
    std::vector<GearTier> tiers;     // entry 0 = tier 1
    // Entry n: cost of upgrading from level n; refunds of an item at level n+1.
    std::vector<GearLevelCost> levelCosts;
};

void from_json(const nlohmann::ordered_json& j, GearTier& value);
void from_json(const nlohmann::ordered_json& j, GearLevelCost& value);
void from_json(const nlohmann::ordered_json& j, GearUpgrades& value);

}  // namespace Quor::GameApi::DataObjects
