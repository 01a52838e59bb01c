/*
 * Fills the small catalogue records from JSON, one key per member. The nlohmann library finds a
 * from_json by argument-dependent lookup, which is why each stands in the namespace of the type it
 * fills. List records such as PlatformConfig rely on the overload of their element type to read
 * the entries. Several keys differ from the member they fill, so the strings, not the member
 * names, are the format.
 */
#include "server/data/catalogue_settings.h"

#include "server/data/json_fields.h"

using Quor::GameApi::DataObjects::JsonFields::Field;
using Json = nlohmann::ordered_json;

namespace Quor::GameApi::DataObjects::Platforms {
void from_json(const Json& j, Platform& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "store_url", value.storeUrl);
}
void from_json(const Json& j, PlatformConfig& value) { Field(j, "platforms", value.platforms); }
}  // namespace Quor::GameApi::DataObjects::Platforms

namespace Quor::GameApi::DataObjects::Inventories {
void from_json(const Json& j, InventorySlot& value) {
    Field(j, "id", value.id);
    Field(j, "type", value.type);
}
void from_json(const Json& j, InventoryInfo& value) { Field(j, "slots", value.slots); }
}  // namespace Quor::GameApi::DataObjects::Inventories

namespace Quor::GameApi::DataObjects::Talents {
void from_json(const Json& j, TalentInfo& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "max_level", value.maxLevel);
}
// A price is an object, not a bare number: cost_amounts of [{"amount": 100}, {"amount": 250}]
// makes the first purchase cost 100 and the second 250.
void from_json(const Json& j, TalentCost& value) { Field(j, "amount", value.amount); }
void from_json(const Json& j, TalentConfig& value) {
    Field(j, "talents", value.talents);
    Field(j, "talent_currency", value.talentCurrencyId);
    Field(j, "cost_amounts", value.costAmounts);
}
}  // namespace Quor::GameApi::DataObjects::Talents

namespace Quor::GameApi::DataObjects::Ads {
void from_json(const Json& j, AdRewardAmount& value) {
    Field(j, "type", value.rewardType);
    Field(j, "amount", value.amount);
}
void from_json(const Json& j, AdRewardConfig& value) {
    Field(j, "reset_hour", value.resetHour);
    Field(j, "rewards", value.rewards);
}
}  // namespace Quor::GameApi::DataObjects::Ads

namespace Quor::GameApi::DataObjects::IdleRewards {
// The four times are whole minutes, while boost_cost is a nested currency record held by pointer.
void from_json(const Json& j, IdleRewardConfig& value) {
    Field(j, "idle_cooldown_minutes", value.idleCooldownMinutes);
    Field(j, "idle_limit_minutes", value.idleLimitMinutes);
    Field(j, "boost_time_minutes", value.boostTimeMinutes);
    Field(j, "boost_period_minutes", value.boostPeriodMinutes);
    Field(j, "boost_cost", value.boostCost);
}
}  // namespace Quor::GameApi::DataObjects::IdleRewards

namespace Quor::GameApi::DataObjects {
// starter_bundle holds the bundle's id, not the bundle itself.
void from_json(const Json& j, ServerProperties& value) { Field(j, "starter_bundle", value.starterBundleId); }
void from_json(const Json& j, TutorialState& value) {
    Field(j, "id", value.id);
    Field(j, "dependencies", value.dependencies);
    Field(j, "tag", value.tag);
}
void from_json(const Json& j, Tutorial& value) { Field(j, "states", value.States); }
}  // namespace Quor::GameApi::DataObjects
