#pragma once
// StoreState: the player's store offers as the store screens see them. It
// owns the soft-currency and advert-paid offers (absent before the launch's
// store step), the purchase client made from the real-money offers, the
// catalogue's drop tables and store catalogues with the crate drop chances
// derived from them, and the mark of a store transaction in flight.

#include "server/api/data_objects/store_item_models.h"
#include "server/data/drop_tables.h"
#include "server/data/store_catalogs.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {
class Component;
}
namespace Quor::GameApi {
class IRequestHandler;
}
namespace Quor::GameApi::DataObjects {
class GameData;
}
namespace Quor::InAppPurchasing {
class IapController;
}

namespace Quor {

class StoreState {
public:
    using StoreItemModel = GameApi::DataObjects::Stores::StoreItemModel;
    using AdStoreItemModel = GameApi::DataObjects::Stores::AdStoreItemModel;
    using IapStoreItemModel = GameApi::DataObjects::Stores::IapStoreItemModel;
    using StoreCatalog = GameApi::DataObjects::Stores::StoreCatalog;
    using DropTable = GameApi::DataObjects::DropTables::DropTable;
    using DropChance = std::pair<GameApi::DataObjects::ResourceModelPtr, float>;
    using DropTableChanceMap = std::map<int, std::vector<DropChance>>;
    using IapItemsCallback = std::function<void(const std::vector<IapStoreItemModel>& iapItems)>;

    // owner: the component whose lifetime bounds a late reply.
    explicit StoreState(Engine::Component& owner);
    ~StoreState();
    StoreState(const StoreState&) = delete;
    StoreState& operator=(const StoreState&) = delete;

    // The request queue; none when the build names no server.
    void Init(GameApi::IRequestHandler* queue);

    const std::optional<std::vector<StoreItemModel>>& StoreItemOffers() const { return storeItemOffers; }
    const std::optional<std::vector<AdStoreItemModel>>& AdStoreItems() const { return adStoreItems; }
    const DropTableChanceMap& DropTableChances() const { return dropTableChances; }
    // Keeps the catalogue's drop tables and store catalogues (the launch's catalogue step).
    void KeepStoreCatalogue(const GameApi::DataObjects::GameData& gameData);
    // Keeps the offers and rebuilds the drop chances from them; done then
    // receives the real-money offers. A failure reaches the default
    // network-error popup and done never runs.
    void FetchStoreData(IapItemsCallback done);
    // One list of chances per offered soft-currency store item, in the drop
    // table's entry order.
    void BuildDropTableData(const std::vector<StoreCatalog>& catalogs, const std::vector<DropTable>& dropTables);

    // Makes the purchase client of this launch from the real-money offers.
    void CreatePurchaseClient(const std::vector<IapStoreItemModel>& iapItems);
    // True once the purchase client has its answer from the store, or when there is none.
    bool PurchaseClientReady() const;
    InAppPurchasing::IapController* GetIapController() const { return iapController.get(); }

    void StartInventoryTransaction();
    void EndInventoryTransaction();
    bool ProcessingInventoryTransaction() const { return processingInventoryTransaction; }

private:
    Engine::Component& owner;
    GameApi::IRequestHandler* queue = nullptr;
    std::optional<std::vector<StoreItemModel>> storeItemOffers;
    std::optional<std::vector<AdStoreItemModel>> adStoreItems;
    std::vector<DropTable> dropTables;
    std::vector<StoreCatalog> storeCatalogs;
    DropTableChanceMap dropTableChances;
    std::unique_ptr<InAppPurchasing::IapController> iapController;
    bool processingInventoryTransaction = false;
};

}  // namespace Quor
