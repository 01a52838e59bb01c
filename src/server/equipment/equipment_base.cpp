/*
 * Builds an armour definition by joining its catalogue record, list entry and gear tables.
 */
#include "server/equipment/equipment_base.h"

#include "server/data/game_data.h"

namespace Quor::Equipment {

// The gear tables are copied, so gameData need not outlive the object.
EquipmentBase::EquipmentBase(GameApi::DataObjects::Resources::EquipmentResource resource,
                             Registries::EquipmentListAsset::Entry listEntry,
                             const GameApi::DataObjects::GameData& gameData)
    : resource(std::move(resource)), upgradeData(gameData.GearUpgrades), listEntry(std::move(listEntry)) {}

}  // namespace Quor::Equipment
