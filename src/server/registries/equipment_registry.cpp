/*
 * Builds one shared equipment definition per catalogue id from the joined catalogue record and
 * authored entry, then answers lookups by id.
 */
#include "server/registries/equipment_registry.h"

#include "server/data/game_data.h"
#include "server/registries/catalogue_join.h"

namespace Quor::Registries {

EquipmentRegistry::EquipmentRegistry(const EquipmentListAsset& asset, const GameApi::DataObjects::GameData& gameData) {
    JoinById(asset.Equipment(), gameData.Equipment, "Missing Equipment asset for equipment resource id {0}",
             [&](const auto& record, const EquipmentListAsset::Entry& entry) {
                 // Checked before Set, which would replace the earlier definition. If id 7 comes
                 // twice, the second is logged and dropped before its EquipmentBase is built.
                 if (equipment.Contains(record.id)) {
                     Engine::Log::Error("Duplicate equipment resource id {0} in the catalogue; the first is kept",
                                        record.id);
                     return;
                 }
                 equipment.Set(record.id, std::make_shared<const Equipment::EquipmentBase>(record, entry, gameData));
             });
}

std::shared_ptr<const Equipment::EquipmentBase> EquipmentRegistry::GetEquipment(int id) const {
    // Find gives a pointer to the stored shared pointer, hence the dereference.
    const auto* found = equipment.Find(id);
    return found ? *found : nullptr;
}

}  // namespace Quor::Registries
