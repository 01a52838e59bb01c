/*
 * Builds the launcher definitions by joining the authored list with the catalogue, and serves them
 * by catalogue id.
 */
#include "server/registries/launcher_registry.h"

#include "server/data/game_data.h"
#include "server/registries/catalogue_join.h"
#include "server/registries/gear_list_assets.h"

namespace Quor::Registries {

LauncherRegistry::LauncherRegistry(const LauncherListAsset& asset, const GameApi::DataObjects::GameData& gameData) {
    JoinById(asset.Launchers(), gameData.Launchers, "Missing Launcher asset for launcher resource id {0}",
             [&](const auto& record, const LauncherListAsset::Entry& entry) {
                 // A list constructed from ready entries may hold a null definition. Such a
                 // launcher is logged and left out, so GetLauncher gives null for its id.
                 if (!entry.definition) {
                     Engine::Log::Error("Launcher list entry {0} names no launcher definition", entry.id);
                     return;
                 }
                 // Combines the shared authored definition and visuals with the catalogue's record
                 // and gear upgrades.
                 launchers.Set(record.id, std::make_shared<const Weapons::PlayerLauncher>(
                                              record.id, entry.definition, record, entry.visuals, gameData.GearUpgrades));
             });
}

std::shared_ptr<const Weapons::PlayerLauncher> LauncherRegistry::GetLauncher(int id) const {
    const auto* found = launchers.Find(id);
    return found ? *found : nullptr;
}

}  // namespace Quor::Registries
