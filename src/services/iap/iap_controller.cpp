/*
 * Pairs the server's real-money offers with the products a purchase store reports. The constructor
 * registers one definition per SKU and hands the store a weak reference to a Listener, which
 * passes the answer to OnStoreReady or OnStoreFailed. Both end the wait by setting initialized.
 * The time limit is checked only inside Initialized, so a caller has to keep polling it for the
 * time-out to take effect.
 */
#include "services/iap/iap_controller.h"

#include "engine/log/log.h"
#include "engine/runtime/time.h"
#include "services/iap/local_purchase_store.h"

namespace Quor::InAppPurchasing {

using GameApi::DataObjects::Stores::IapStoreItemModel;

// Forwards the store's answer while the controller lives.
class IapController::Listener final : public IStoreListener {
public:
    explicit Listener(IapController& owner) : owner(&owner) {}
    void Detach() { owner = nullptr; }
    void OnInitialized(std::vector<StoreProduct> products) override {
        if (owner) owner->OnStoreReady(std::move(products));
    }
    void OnInitializeFailed(const std::string& reason) override {
        if (owner) owner->OnStoreFailed(reason);
    }

private:
    // Not owning; Detach clears it, because a store may hold the listener alive for longer than
    // the controller.
    IapController* owner;
};

namespace {

// The two enums number their values differently: a server type of 1 is Consumable, which is 0 in
// ProductType, so a direct cast would give the wrong type. A number outside 1 to 3 matches no case
// and yields nothing.
std::optional<ProductType> StoreTypeOf(int iapType) {
    switch (static_cast<IapController::IapItemType>(iapType)) {
        case IapController::IapItemType::Consumable: return ProductType::Consumable;
        case IapController::IapItemType::NonConsumable: return ProductType::NonConsumable;
        case IapController::IapItemType::Subscription: return ProductType::Subscription;
    }
    return std::nullopt;
}

}  // namespace

// The first entry for the platform wins; an offer without a cost has no SKU.
std::optional<std::string> IapController::SkuFor(const IapStoreItemModel& item) {
    if (!item.cost) return std::nullopt;
    for (const auto& platformSku : item.cost->skus)
        if (platformSku.platformId == PlatformId) return platformSku.sku;
    return std::nullopt;
}

IapController::IapController(const std::vector<IapStoreItemModel>& items, IPurchaseStore* store)
    : listener(std::make_shared<Listener>(*this)) {
    for (const IapStoreItemModel& item : items) {
        const auto sku = SkuFor(item);
        const auto type = item.cost ? StoreTypeOf(item.cost->iapType) : std::nullopt;
        if (!sku || !type) continue;
        // One offer per SKU: a second offer naming it is left out.
        if (!availableIapStoreItems.emplace(*sku, item).second) {
            Engine::Log::Warning("Real-money offer {0} repeats SKU {1}; it is left out", item.id, *sku);
            continue;
        }
        definitions.push_back({*sku, *type});
    }
    // Real time, so a paused game still times out: a controller made at 20 s gives up at 30 s.
    initializationDeadline = Engine::Time::RealtimeSinceStartup() + InitializationTimeoutSeconds;
    IPurchaseStore& target = store ? *store : LocalPurchaseStore::Get();
    target.Initialize(definitions, listener);
}

IapController::~IapController() { listener->Detach(); }

bool IapController::Initialized() {
    if (!initialized && Engine::Time::RealtimeSinceStartup() >= initializationDeadline) {
        Engine::Log::Error("The purchase store did not answer within {0} s; real-money offers are off",
                           InitializationTimeoutSeconds);
        // Setting initialized here also keeps the error from being logged again on the next poll.
        canMakePurchases = false;
        initialized = true;
    }
    return initialized;
}

const IapStoreItemModel* IapController::OfferFor(const std::string& sku) const {
    const auto it = availableIapStoreItems.find(sku);
    return it == availableIapStoreItems.end() ? nullptr : &it->second;
}

// Keeps the store's order and drops products that no offer names. The offer is copied, so OfferFor
// still finds it afterwards. With no match the list exists but is empty, and purchases stay off.
void IapController::OnStoreReady(std::vector<StoreProduct> products) {
    std::vector<IapProduct> matched;
    for (StoreProduct& product : products)
        if (const IapStoreItemModel* offer = OfferFor(product.sku))
            matched.push_back(IapProduct{*offer, std::move(product)});
    iapProducts = std::move(matched);
    canMakePurchases = !iapProducts->empty();
    initialized = true;
    Engine::Log::Info("Purchase store ready with {0} products", iapProducts->size());
}

// iapProducts is not touched, so after a failure alone it still holds nothing rather than an empty
// list.
void IapController::OnStoreFailed(const std::string& reason) {
    Engine::Log::Error("Purchase store initialisation failed: {0}", reason);
    canMakePurchases = false;
    initialized = true;
}

}  // namespace Quor::InAppPurchasing
