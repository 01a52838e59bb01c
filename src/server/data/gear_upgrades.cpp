/*
 * Fills the gear tier, level cost and upgrade records from JSON; an absent key leaves its field at
 * the zero default.
 */
#include "server/data/gear_upgrades.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects {

using JsonFields::Field;
using JsonFields::Json;

void from_json(const Json& j, GearTier& value) {
    Field(j, "num_pieces", value.numPieces);
    Field(j, "max_level", value.maxLevel);
    Field(j, "base_currency", value.baseDismantleCurrency);
    Field(j, "base_tokens", value.baseDismantleTokens);
    Field(j, "stat_bonus", value.statBonus);
}

void from_json(const Json& j, GearLevelCost& value) {
    Field(j, "tokens", value.tokens);
    Field(j, "currency", value.currency);
    Field(j, "token_refund", value.tokenRefund);
    Field(j, "currency_refund", value.currencyRefund);
}

void from_json(const Json& j, GearUpgrades& value) {
    Field(j, "upgrade_currency", value.upgradeCurrencyId);
    Field(j, "dismantle_refund", value.dismantleRefundPercent);
    Field(j, "tiers", value.tiers);
    // Entries carry no level of their own, so list order decides: entry 4 prices the step from
    // level 4 to 5 and refunds an item at level 5.
    Field(j, "level_costs", value.levelCosts);
}

}  // namespace Quor::GameApi::DataObjects
