// GameController: the store offers of the launch, the crate drop chances
// derived from the catalogue, and the mark of a store transaction in flight.

#include "core/launch/game_controller.h"

#include "engine/log/log.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/store_api.h"
#include "server/data/game_data.h"

#include <algorithm>

namespace Quor {

using GameApi::Methods::StoreApi;

void GameController::KeepStoreCatalogue(const GameApi::DataObjects::GameData& catalogue) {
    dropTables = catalogue.DropTables;
    storeCatalogs = catalogue.StoreCatalogs;
}

void GameController::FetchStoreData(std::function<void(const std::vector<IapStoreItemModel>& iapItems)> done) {
    GameApi::IRequestHandler* handler = RequestHandler();
    if (!handler) {
        Engine::Log::Error("Cannot fetch the store offers without a request handler");
        return;
    }
    Engine::Ref<GameController> self(this);
    StoreApi::GetItems()
        .SetCallback([self, done = std::move(done)](const StoreApi::GetItemsResponse& reply) {
            GameController* controller = self.Get();
            if (!controller) return;
            controller->storeItemOffers = reply.storeItems;
            controller->adStoreItems = reply.adItems;
            controller->BuildDropTableData(controller->storeCatalogs, controller->dropTables);
            if (done) done(reply.iapItems);
        })
        .Send(*handler);
}

void GameController::BuildDropTableData(const std::vector<GameApi::DataObjects::Stores::StoreCatalog>& catalogs,
                                        const std::vector<GameApi::DataObjects::DropTables::DropTable>& tables) {
    dropTableChances.clear();
    const auto& offers = storeItemOffers ? *storeItemOffers : std::vector<StoreItemModel>{};
    for (const auto& catalog : catalogs) {
        for (const auto& item : catalog.storeItems) {
            // Once per matching offer; only soft-currency items have chances.
            const auto matches = std::count_if(offers.begin(), offers.end(),
                                               [&item](const StoreItemModel& offer) { return offer.id == item.id; });
            for (std::ptrdiff_t match = 0; match < matches; ++match) {
                for (const auto& roll : item.contents.dropTableRolls) {
                    for (const auto& table : tables) {
                        if (table.id != roll.dropTable) continue;
                        float total = 0.0f;
                        for (const auto& entry : table.entries) total += static_cast<float>(entry.weight);
                        std::vector<DropChance> chances;
                        chances.reserve(table.entries.size());
                        for (const auto& entry : table.entries)
                            chances.emplace_back(entry.resource, total > 0.0f ? static_cast<float>(entry.weight) / total : 0.0f);
                        // A later list for the same item replaces the earlier one: one list per item id.
                        dropTableChances[item.id] = std::move(chances);
                    }
                }
            }
        }
    }
}

void GameController::StartInventoryTransaction() {
    // The connecting overlay belongs to the UI root's menu layers; the mark
    // alone already stops a second purchase.
    processingInventoryTransaction = true;
}

void GameController::EndInventoryTransaction() { processingInventoryTransaction = false; }

}  // namespace Quor
