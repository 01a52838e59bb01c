/*
 * Reads store catalogues from JSON, from the catalogue down to items, contents and platform price
 * records. The three item kinds share their common fields through ReadBase and then read their own
 * cost.
 */
#include "server/data/store_catalogs.h"

#include "server/data/json_fields.h"

using Quor::GameApi::DataObjects::JsonFields::Field;
using Json = nlohmann::ordered_json;

namespace Quor::GameApi::DataObjects::Iap {
void from_json(const Json& j, PlatformSku& value) {
    Field(j, "platform_id", value.platformId);
    Field(j, "sku", value.sku);
}
void from_json(const Json& j, IapCost& value) {
    Field(j, "iap_type", value.iapType);
    Field(j, "platform_skus", value.skus);
}
}  // namespace Quor::GameApi::DataObjects::Iap

namespace Quor::GameApi::DataObjects::Stores {
namespace {
// Takes the base by reference, so a derived item passes itself and has its inherited part filled
// in place. A field added here is read for all three item kinds.
void ReadBase(const Json& j, StoreItemBase& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "active", value.isActive);
    Field(j, "contents", value.contents);
}
}  // namespace

void from_json(const Json& j, ItemContents& value) {
    Field(j, "display_type", value.displayType);
    Field(j, "priority", value.priority);
    Field(j, "bundle_id", value.bundleId);
    Field(j, "drop_table_rolls", value.dropTableRolls);
    Field(j, "resources", value.resources);
    Field(j, "mystery_resources", value.mysteryResources);
}
void from_json(const Json& j, StoreItem& value) {
    ReadBase(j, value);
    Field(j, "cost", value.cost);
}
void from_json(const Json& j, IapStoreItem& value) {
    ReadBase(j, value);
    Field(j, "cost", value.cost);
}
void from_json(const Json& j, AdStoreItem& value) {
    ReadBase(j, value);
    // The key "cost" has a different shape in each item kind: a list of currencies for StoreItem,
    // a price object for IapStoreItem and an ad reward type here.
    Field(j, "cost", value.cost);
}
void from_json(const Json& j, StoreCatalog& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "active", value.isActive);
    // The list an item arrives in decides its C++ type; nothing inside the item selects it.
    Field(j, "store_items", value.storeItems);
    Field(j, "iap_items", value.iapStoreItems);
    Field(j, "ad_items", value.adStoreItems);
}
}  // namespace Quor::GameApi::DataObjects::Stores
