#pragma once
// Currency id → its authored display record. Holds exactly the authored
// records; catalogue currencies without one are only logged.

#include "server/equipment/ordered_map.h"
#include "server/registries/display_list_assets.h"

#include <memory>
#include <vector>

namespace Quor::GameApi::DataObjects {
class GameData;
}

namespace Quor::Registries {

class CurrencyRegistry {
public:
    CurrencyRegistry(const CurrencyListAsset& asset, const GameApi::DataObjects::GameData& gameData);

    std::shared_ptr<const CurrencyDisplayData> GetCurrencyDisplayData(int id) const;
    std::vector<std::shared_ptr<const CurrencyDisplayData>> AllCurrencyData() const { return currencies.Values(); }

private:
    OrderedMap<int, std::shared_ptr<const CurrencyDisplayData>> currencies;
};

}  // namespace Quor::Registries
