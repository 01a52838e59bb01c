/*
 * Owns the equipment definitions, which the constructor fills in and the const methods then share
 * out by id or as a whole.
 */
#pragma once
// Catalogue equipment id → the armour piece's run-time definition.

#include "server/equipment/equipment_base.h"
#include "server/equipment/ordered_map.h"

#include <memory>
#include <vector>

namespace Quor::Registries {

class EquipmentRegistry {
public:
    EquipmentRegistry(const EquipmentListAsset& asset, const GameApi::DataObjects::GameData& gameData);

    // Null for an id that was not joined; nothing is logged here.
    std::shared_ptr<const Equipment::EquipmentBase> GetEquipment(int id) const;
    std::vector<std::shared_ptr<const Equipment::EquipmentBase>> AllEquipment() const { return equipment.Values(); }

private:
    OrderedMap<int, std::shared_ptr<const Equipment::EquipmentBase>> equipment;
};

}  // namespace Quor::Registries
