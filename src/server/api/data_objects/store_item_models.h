#pragma once
// The store's offers as made to this player (the get-items reply).

#include "engine/json/json_fwd.h"
#include "server/data/catalogue_settings.h"
#include "server/data/resource_models.h"
#include "server/data/store_catalogs.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::Stores {

struct ItemContentsModel {
    std::int32_t displayType = 0;                   // "display_type"
    std::int32_t priority = 0;                      // "priority": smaller ranks first
    std::vector<ResourceModelPtr> resources;        // "resources"
    std::vector<MysteryResource> mysteryResources;  // "mystery_resources"
};

struct StoreItemModel {
    std::int32_t id = 0;                                       // "id"
    std::string tag;                                           // "tag"
    ItemContentsModel contents;                                // "contents"
    std::vector<std::shared_ptr<CurrencyResourceModel>> cost;  // "cost"
};

struct IapStoreItemModel {
    std::int32_t id = 0;
    std::string tag;
    ItemContentsModel contents;
    std::optional<Iap::IapCost> cost;  // "cost": absent unless given
};

struct AdStoreItemModel {
    std::int32_t id = 0;
    std::string tag;
    ItemContentsModel contents;
    Ads::AdRewardType cost = Ads::AdRewardType::None;  // "cost": the advert kind that pays
};

void from_json(const Engine::Json::Value& j, ItemContentsModel& value);
void from_json(const Engine::Json::Value& j, StoreItemModel& value);
void from_json(const Engine::Json::Value& j, IapStoreItemModel& value);
void from_json(const Engine::Json::Value& j, AdStoreItemModel& value);

}  // namespace Quor::GameApi::DataObjects::Stores
