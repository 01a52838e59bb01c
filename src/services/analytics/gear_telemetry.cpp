/*
 * Builds the ordered parameter maps of the three gear events; sending them is left to the caller.
 * The upgrade and fusion maps are copied from the event data, while the equipped map is read from
 * the inventory's slots at the moment of the call. Keys keep their insertion order, so the order
 * of the assignments is the order in the written JSON.
 */
#include "services/analytics/gear_telemetry.h"

#include "server/equipment/i_equippable.h"
#include "server/inventory/inventory.h"

#include <fmt/format.h>

namespace Quor::Analytics {

namespace {

using Equipment::GearSlotType;

// An empty slot gives 0 rather than being left out, so that each id keeps its place in the arrays.
std::int64_t RidIn(const Inventory& inventory, GearSlotType slot) {
    const auto gear = inventory.GetEquippedGear(slot);
    return gear ? gear->Rid() : 0;
}

}  // namespace

LogParams GearUpgradeParams(const Inventories::GearUpgradeEventData& event) {
    LogParams params = LogParams::object();
    params["gear_upgrade_sequence_id"] = event.SequenceId;
    params["gear_id"] = event.GearId;
    params["gear_upgrade_level"] = event.GearUpgradeLevel;
    params["currency_id"] = event.CurrencyId;
    params["currency_cost"] = event.CurrencyCost;
    params["gear_token_id"] = event.GearTokenId;
    params["gear_token_cost"] = event.GearTokenCost;
    return params;
}

LogParams GearFusionParams(const Inventories::GearFusionEventData& event) {
    LogParams params = LogParams::object();
    params["gear_upgrade_sequence_id"] = event.SequenceId;
    params["gear_id"] = event.GearId;
    params["gear_result_upgrade_level"] = event.ResultUpgradeLevel;
    params["gear_result_rarity_id"] = event.ResultRarityId;
    // Keys count from 1: levels {3, 3, 2} give gear_upgrade_level_1 = 3, _2 = 3 and _3 = 2, and an
    // empty list adds no key.
    for (std::size_t i = 0; i < event.GearUpgradeLevels.size(); ++i)
        params[fmt::format("gear_upgrade_level_{}", i + 1)] = event.GearUpgradeLevels[i];
    return params;
}

LogParams ItemEquippedParams(const Inventory& inventory, std::int64_t sequenceId) {
    // The arrays carry no slot names, so only the position tells which slot an id came from:
    // primary 101 without a secondary gives [101, 0].
    LogParams weapons = LogParams::array();
    for (const GearSlotType slot : {GearSlotType::PrimaryWeapon, GearSlotType::SecondaryWeapon})
        weapons.push_back(RidIn(inventory, slot));
    LogParams gear = LogParams::array();
    for (const GearSlotType slot : {GearSlotType::Boots, GearSlotType::Gloves, GearSlotType::Helmet, GearSlotType::Torso,
                                    GearSlotType::Launcher, GearSlotType::Suit, GearSlotType::Ultimate})
        gear.push_back(RidIn(inventory, slot));
    LogParams params = LogParams::object();
    params["weapons_equipped"] = std::move(weapons);
    params["gear_equipped"] = std::move(gear);
    params["item_equip_id"] = sequenceId;
    return params;
}

}  // namespace Quor::Analytics
