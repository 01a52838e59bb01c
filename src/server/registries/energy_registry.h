#pragma once
// Energy id → its display record (authored) and its catalogue record (cap and
// regeneration period).

#include "server/data/resources.h"
#include "server/equipment/ordered_map.h"
#include "server/registries/display_list_assets.h"

#include <memory>
#include <vector>

namespace Quor::GameApi::DataObjects {
class GameData;
}

namespace Quor::Registries {

class EnergyRegistry {
public:
    EnergyRegistry(const EnergyListAsset& asset, const GameApi::DataObjects::GameData& gameData);

    // Logs "No energy resource found with id {0}" and gives none when absent.
    const GameApi::DataObjects::Resources::EnergyResource* GetEnergy(int id) const;
    std::shared_ptr<const CurrencyDisplayData> GetCurrencyDisplayData(int id) const;
    std::vector<std::shared_ptr<const CurrencyDisplayData>> AllEnergyCurrencyDisplayData() const {
        return energyDisplayData.Values();
    }

private:
    OrderedMap<int, std::shared_ptr<const CurrencyDisplayData>> energyDisplayData;
    OrderedMap<int, GameApi::DataObjects::Resources::EnergyResource> energyResources;
};

}  // namespace Quor::Registries
