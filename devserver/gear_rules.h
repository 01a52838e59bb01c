#pragma once
// The catalogue figures the gear endpoints charge and refund. The client
// applies the same figures locally, so both read them the same way.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

namespace Quor::DevServer {

class Catalogue;

struct GearCost {
    int gold = 0;    // the "gold"-tagged currency (upgrades) or upgrade_currency (dismantling)
    int tokens = 0;  // the item's token currency
};

// The id of the currency tagged "gold", or nothing when the catalogue has none.
std::optional<int> GoldCurrency(const Catalogue& catalogue);
// The upgrade-token currency of a gear definition; 0 when rid is no gear.
int TokenCurrency(const Catalogue& catalogue, int rid);
// gear_upgrades.tiers[tier - 1], or nullptr outside the table.
const nlohmann::json* TierRow(const Catalogue& catalogue, std::int64_t tier);
int TierCount(const Catalogue& catalogue);
// The price of raising an item from `level` to level + 1, or nothing at the
// tier's max_level or without a cost row.
std::optional<GearCost> UpgradeCost(const Catalogue& catalogue, std::int64_t tier, std::int64_t level);
// What dismantling gives back, in 32-bit integer maths; a tier or level
// outside the tables adds 0 for its part.
GearCost DismantleRefund(const Catalogue& catalogue, std::int64_t tier, std::int64_t level);

}  // namespace Quor::DevServer
