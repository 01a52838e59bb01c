#pragma once
// IapController: the purchase client for real-money offers. The launch makes
// one from the store reply's real-money items; it registers every offer that
// has a SKU for this platform with the purchase store and asks the store to
// initialise. Initialized becomes true when the store answers, successfully
// or not, or when it has not answered within InitializationTimeoutSeconds of
// real time (the launch waits for Initialized and must not hang on a store
// that never answers); a time-out counts as a failed initialisation.

#include "engine/event/multicast_event.h"
#include "server/api/data_objects/store_item_models.h"
#include "services/iap/i_purchase_store.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quor::InAppPurchasing {

// One purchasable offer: the server's offer with the store's product.
struct IapProduct {
    GameApi::DataObjects::Stores::IapStoreItemModel iapItem;
    StoreProduct product;
    const std::string& PriceString() const { return product.metadata.localizedPriceString; }
};

class IapController {
public:
    // The server's real-money cost types.
    enum class IapItemType : int { Consumable = 1, NonConsumable = 2, Subscription = 3 };

    // The platform id the SKU is chosen by; the same on every platform.
    static constexpr int PlatformId = 4;
    static constexpr double InitializationTimeoutSeconds = 10.0;

    // Registers the offers and starts the store's initialisation (the
    // desktop build's local store unless another is given; it must outlive
    // this controller).
    explicit IapController(const std::vector<GameApi::DataObjects::Stores::IapStoreItemModel>& items,
                           IPurchaseStore* store = nullptr);
    ~IapController();
    IapController(const IapController&) = delete;
    IapController& operator=(const IapController&) = delete;

    // True once the store answered or the time limit passed.
    bool Initialized();
    bool CanMakePurchases() const { return canMakePurchases; }
    // The products found in the store that match the offers; nothing before
    // the store is ready.
    const std::optional<std::vector<IapProduct>>& IapProducts() const { return iapProducts; }
    // The offer registered under a SKU, or nullptr.
    const GameApi::DataObjects::Stores::IapStoreItemModel* OfferFor(const std::string& sku) const;
    const std::vector<ProductDefinition>& RegisteredProducts() const { return definitions; }

    // The SKU of the offer for this platform, or nothing.
    static std::optional<std::string> SkuFor(const GameApi::DataObjects::Stores::IapStoreItemModel& item);

    Engine::MulticastEvent<const std::vector<GameApi::DataObjects::ResourceModelPtr>&, const StoreProduct&>
        ItemPurchaseSucceeded;
    Engine::MulticastEvent<const StoreProduct&> ItemPurchaseFailed;

private:
    class Listener;

    void OnStoreReady(std::vector<StoreProduct> products);
    void OnStoreFailed(const std::string& reason);

    std::map<std::string, GameApi::DataObjects::Stores::IapStoreItemModel> availableIapStoreItems;
    std::vector<ProductDefinition> definitions;
    std::optional<std::vector<IapProduct>> iapProducts;
    std::shared_ptr<Listener> listener;
    double initializationDeadline = 0.0;
    bool initialized = false;
    bool canMakePurchases = false;
};

}  // namespace Quor::InAppPurchasing
