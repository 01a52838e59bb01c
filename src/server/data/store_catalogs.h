/*
 * Describes what a store offers and what each offer costs. Every item kind derives from
 * StoreItemBase for identity, active flag and contents, and adds a cost of its own type. A
 * catalogue keeps the kinds in separate lists of values, so no item is sliced down to its base.
 */
#pragma once
// The catalogue's store catalogues and real-money price records.

#include "server/data/catalogue_settings.h"
#include "server/data/drop_tables.h"
#include "server/data/resource_models.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::Iap {
struct PlatformSku {
    int platformId = 0;
    std::string sku;
};
// One price can list several SKUs, each paired with the platform it belongs to.
struct IapCost {
    int iapType = 0;
    std::vector<PlatformSku> skus;
};
void from_json(const nlohmann::ordered_json& j, PlatformSku& value);
void from_json(const nlohmann::ordered_json& j, IapCost& value);
}  // namespace Quor::GameApi::DataObjects::Iap

namespace Quor::GameApi::DataObjects::Stores {
struct ItemContents {
    int displayType = 0;
    int priority = 0;
    int bundleId = 0;
    std::vector<DropTables::DropTableRoll> dropTableRolls;
    std::vector<ResourceModelPtr> resources;
    std::vector<MysteryResource> mysteryResources;
};
// Has no virtual members, so it serves to share fields and not for deleting or dispatching through
// a base pointer.
struct StoreItemBase {
    int id = 0;
    std::string tag;
    bool isActive = false;
    ItemContents contents;
};
struct StoreItem : StoreItemBase {
    std::vector<std::shared_ptr<CurrencyResourceModel>> cost;
};
struct IapStoreItem : StoreItemBase {
    // Code must test this before use, since an item can exist without a price record.
    std::optional<Iap::IapCost> cost;  // absent unless given
};
struct AdStoreItem : StoreItemBase {
    Ads::AdRewardType cost = Ads::AdRewardType::None;
};
struct StoreCatalog {
    int id = 0;
    std::string tag;
    // Separate from the isActive flag of each item; reading one does not change the other.
    bool isActive = false;
    std::vector<StoreItem> storeItems;
    std::vector<IapStoreItem> iapStoreItems;
    std::vector<AdStoreItem> adStoreItems;
};
void from_json(const nlohmann::ordered_json& j, ItemContents& value);
void from_json(const nlohmann::ordered_json& j, StoreItem& value);
void from_json(const nlohmann::ordered_json& j, IapStoreItem& value);
void from_json(const nlohmann::ordered_json& j, AdStoreItem& value);
void from_json(const nlohmann::ordered_json& j, StoreCatalog& value);
}  // namespace Quor::GameApi::DataObjects::Stores
