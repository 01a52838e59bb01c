/*
 * Builds the ultimate definitions by joining the authored list with the catalogue, and serves them
 * by catalogue id.
 */
#include "server/registries/ultimate_registry.h"

#include "server/data/game_data.h"
#include "server/registries/catalogue_join.h"
#include "server/registries/gear_list_assets.h"

namespace Quor::Registries {

UltimateRegistry::UltimateRegistry(const UltimateListAsset& asset, const GameApi::DataObjects::GameData& gameData) {
    JoinById(asset.Ultimates(), gameData.Ultimates, "Missing Ultimate asset for Ultimate resource id {0}",
             [&](const auto& record, const UltimateListAsset::Entry& entry) {
                 // Checked before construction, so no PlayerUltimate is made without an authored
                 // definition. The entry is logged, the join goes on, and GetUltimate gives null
                 // for that id.
                 if (!entry.definition) {
                     Engine::Log::Error("Ultimate list entry {0} names no ultimate definition", entry.id);
                     return;
                 }
                 ultimates.Set(record.id, std::make_shared<const Weapons::PlayerUltimate>(
                                              record.id, entry.definition, record, entry.visuals, gameData.GearUpgrades));
             });
}

std::shared_ptr<const Weapons::PlayerUltimate> UltimateRegistry::GetUltimate(int id) const {
    // Find gives null for an unknown id, which becomes an empty shared pointer.
    const auto* found = ultimates.Find(id);
    return found ? *found : nullptr;
}

}  // namespace Quor::Registries
