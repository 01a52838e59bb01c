/*
 * Indexes the authored currency records by id, then compares them with the catalogue. The second
 * pass only logs currencies lacking a record, so looking one of those up gives null. Null records
 * in the asset are skipped.
 */
#include "server/registries/currency_registry.h"

#include "engine/log/log.h"
#include "server/data/game_data.h"

namespace Quor::Registries {

CurrencyRegistry::CurrencyRegistry(const CurrencyListAsset& asset, const GameApi::DataObjects::GameData& gameData) {
    for (const auto& record : asset.Records()) {
        if (record) currencies.Set(record->id, record);
    }
    for (const auto& currency : gameData.Currencies) {
        if (!currencies.Contains(currency.id)) {
            Engine::Log::Warning("Missing CurrencyDisplayData for currency id {0}", currency.id);
        }
    }
}

std::shared_ptr<const CurrencyDisplayData> CurrencyRegistry::GetCurrencyDisplayData(int id) const {
    const auto* found = currencies.Find(id);
    return found ? *found : nullptr;
}

}  // namespace Quor::Registries
