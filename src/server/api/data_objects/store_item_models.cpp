/*
 * Fills the store offers from a server reply. The three kinds of offer use the same four keys and
 * go through one template; their contents are read by the ItemContentsModel overload.
 */
#include "server/api/data_objects/store_item_models.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects::Stores {

using Engine::Json::Field;

namespace {
// The type of Item's cost member decides how "cost" is read: a currency list, an optional purchase
// cost or an advert kind.
template <class Item>
void ReadCommon(const Engine::Json::Value& j, Item& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "contents", value.contents);
    Field(j, "cost", value.cost);
}
}  // namespace

void from_json(const Engine::Json::Value& j, ItemContentsModel& value) {
    Field(j, "display_type", value.displayType);
    Field(j, "priority", value.priority);
    Field(j, "resources", value.resources);
    Field(j, "mystery_resources", value.mysteryResources);
}

void from_json(const Engine::Json::Value& j, StoreItemModel& value) { ReadCommon(j, value); }
void from_json(const Engine::Json::Value& j, IapStoreItemModel& value) { ReadCommon(j, value); }
void from_json(const Engine::Json::Value& j, AdStoreItemModel& value) { ReadCommon(j, value); }

}  // namespace Quor::GameApi::DataObjects::Stores
