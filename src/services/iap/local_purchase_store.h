#pragma once
// LocalPurchaseStore: the purchase store of the desktop build, a local
// stand-in for the platform store. Its shelf (SKUs with their prices) is the
// content asset "services/purchase_store"; it sells each asked-for product
// it has on its shelf and answers on the next frame. A missing or unreadable
// shelf makes every initialisation fail.

#include "services/iap/i_purchase_store.h"

#include <optional>
#include <string>
#include <vector>

namespace Quor::InAppPurchasing {

class LocalPurchaseStore final : public IPurchaseStore {
public:
    static constexpr const char* ShelfAsset = "services/purchase_store";

    // The process's store, its shelf read from content on first use.
    static LocalPurchaseStore& Get();

    void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) override;

    // Replaces the shelf (nothing: no shelf, so initialisation fails).
    void SetShelf(std::optional<std::vector<StoreProduct>> products);
    // Reads the shelf from JSON text; nothing (logged) when it is not one.
    static std::optional<std::vector<StoreProduct>> ParseShelf(std::string_view text);
    // Drops the shelf so that the next use reads content again (Runtime::Reset calls it).
    void Reload();

    int InitializeCount() const { return initializeCount; }
    const std::vector<ProductDefinition>& LastDefinitions() const { return lastDefinitions; }

private:
    void EnsureShelf();

    bool shelfLoaded = false;
    std::optional<std::vector<StoreProduct>> shelf;
    int initializeCount = 0;
    std::vector<ProductDefinition> lastDefinitions;
};

}  // namespace Quor::InAppPurchasing
