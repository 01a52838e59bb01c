/*
 * Gathers what the store screens read: the catalogue step stores drop tables and store catalogues,
 * then the server's reply brings the offers, and both together yield the drop chances. The
 * real-money offers are not kept here but handed to the caller's callback, which can pass them on
 * to CreatePurchaseClient. The catalogue has to be in place before the reply arrives, since the
 * chances are built at that moment from whatever is stored.
 */
#include "launch/store_state.h"

#include "engine/log/log.h"
#include "launch/component_part.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/store_api.h"
#include "server/data/game_data.h"
#include "services/iap/iap_controller.h"

#include <algorithm>

namespace Quor {

using GameApi::Methods::StoreApi;

StoreState::StoreState(Engine::Component& owner) : owner(owner) {}
// Defaulted here rather than in the header, where IapController is only declared: destroying the
// unique_ptr needs the full type.
StoreState::~StoreState() = default;

void StoreState::Init(GameApi::IRequestHandler* requestQueue) { queue = requestQueue; }

void StoreState::KeepStoreCatalogue(const GameApi::DataObjects::GameData& catalogue) {
    dropTables = catalogue.DropTables;
    storeCatalogs = catalogue.StoreCatalogs;
}

void StoreState::FetchStoreData(IapItemsCallback done) {
    // This path only logs: done is not called, so a caller must not wait for it.
    if (!queue) {
        Engine::Log::Error("Cannot fetch the store offers without a request handler");
        return;
    }
    // The reply may come after the owner is gone; Get() then yields null and the reply is dropped.
    PartRef<StoreState> self(owner, *this);
    StoreApi::GetItems()
        .SetCallback([self, done = std::move(done)](const StoreApi::GetItemsResponse& reply) {
            StoreState* store = self.Get();
            if (!store) return;
            store->storeItemOffers = reply.storeItems;
            store->adStoreItems = reply.adItems;
            // Reads storeItemOffers, so it has to follow the assignment above, and it runs before
            // done so that the callback already sees the new chances.
            store->BuildDropTableData(store->storeCatalogs, store->dropTables);
            if (done) done(reply.iapItems);
        })
        .Send(*queue);
}

// Starts from an empty map, so items no longer offered lose their list. Without stored offers
// nothing matches and the map stays empty.
void StoreState::BuildDropTableData(const std::vector<StoreCatalog>& catalogs, const std::vector<DropTable>& tables) {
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
                        // A chance is the entry's share of the table's total weight: weights 1 and
                        // 3 give 0.25 and 0.75. A total of 0 gives each entry 0 instead of
                        // dividing by zero.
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

void StoreState::CreatePurchaseClient(const std::vector<IapStoreItemModel>& iapItems) {
    iapController = std::make_unique<InAppPurchasing::IapController>(iapItems);
}

// With no client there is nothing to wait for, so the answer is true.
bool StoreState::PurchaseClientReady() const { return !iapController || iapController->Initialized(); }

void StoreState::StartInventoryTransaction() {
    // The connecting overlay belongs to the UI root's menu layers; the mark
    // alone already stops a second purchase.
    processingInventoryTransaction = true;
}

// The mark is a flag, not a count: one call clears it however often a transaction was started.
void StoreState::EndInventoryTransaction() { processingInventoryTransaction = false; }

}  // namespace Quor
