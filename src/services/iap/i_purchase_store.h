#pragma once
// The platform store as the purchase client sees it: initialise with a
// product list and a listener, which hears back on a later frame.

#include "services/iap/store_product.h"

#include <memory>
#include <string>
#include <vector>

namespace Quor::InAppPurchasing {

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    // The products the store sells of those asked for, in the store's order.
    virtual void OnInitialized(std::vector<StoreProduct> products) = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
};

class IPurchaseStore {
public:
    virtual ~IPurchaseStore() = default;
    // The listener is held weakly: one gone before the answer hears nothing.
    virtual void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) = 0;
};

}  // namespace Quor::InAppPurchasing
