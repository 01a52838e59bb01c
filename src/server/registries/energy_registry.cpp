/*
 * Indexes energies by id in two separate maps, one for authored display records and one for
 * catalogue records, and logs where they disagree.
 */
#include "server/registries/energy_registry.h"

#include "engine/log/log.h"
#include "server/data/game_data.h"

namespace Quor::Registries {

EnergyRegistry::EnergyRegistry(const EnergyListAsset& asset, const GameApi::DataObjects::GameData& gameData) {
    for (const auto& record : asset.Records()) {
        if (record) energyDisplayData.Set(record->id, record);
    }
    // Runs after the display map is filled, since each energy is checked against it. An energy
    // without display data is still registered.
    for (const auto& energy : gameData.Energies) {
        if (!energyResources.Set(energy.id, energy)) {
            Engine::Log::Error("Duplicate energy resource id {0} in the catalogue; the later record is used", energy.id);
        }
        if (!energyDisplayData.Contains(energy.id)) {
            Engine::Log::Warning("Missing CurrencyDisplayData for energy id {0}", energy.id);
        }
    }
}

// The pointer leads into this registry's own map, so it must not outlive the registry.
const GameApi::DataObjects::Resources::EnergyResource* EnergyRegistry::GetEnergy(int id) const {
    const auto* found = energyResources.Find(id);
    if (!found) Engine::Log::Error("No energy resource found with id {0}", id);
    return found;
}

std::shared_ptr<const CurrencyDisplayData> EnergyRegistry::GetCurrencyDisplayData(int id) const {
    const auto* found = energyDisplayData.Find(id);
    return found ? *found : nullptr;
}

}  // namespace Quor::Registries
