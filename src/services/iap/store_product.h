#pragma once
// StoreProduct: one product as the platform store reports it.

#include <string>

namespace Quor::InAppPurchasing {

enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductMetadata {
    double localizedPrice = 0.0;     // in the local currency
    std::string localizedPriceString;  // for display, e.g. "$4.99"
    std::string isoCurrencyCode;     // ISO 4217
};

// What the game asks the store to sell.
struct ProductDefinition {
    std::string sku;
    ProductType type = ProductType::Consumable;
};

struct StoreProduct {
    std::string sku;  // the product definition id
    ProductType type = ProductType::Consumable;
    ProductMetadata metadata;
    bool hasReceipt = false;
    std::string receipt;  // JSON with "Store", "TransactionID" and "Payload"
};

}  // namespace Quor::InAppPurchasing
