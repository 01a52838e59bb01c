/*
 * Fills the daily-reward and account-level records from JSON through from_json overloads. Each
 * overload sits in the namespace of its type, where argument-dependent lookup finds it. A config's
 * reader passes whole lists to Field, and the overloads for tracks, pools and entries describe the
 * elements of those lists.
 */
#include "server/data/reward_configs.h"

#include "server/data/json_fields.h"

using Quor::GameApi::DataObjects::JsonFields::Field;
using Json = nlohmann::ordered_json;

namespace Quor::GameApi::DataObjects::DailyRewards {
// An entry is an object, not a bare number: {"pool": 3} sets pool to 3.
void from_json(const Json& j, DailyRewardTrackEntry& value) { Field(j, "pool", value.pool); }
void from_json(const Json& j, DailyRewardTrack& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "entries", value.entries);
}
void from_json(const Json& j, DailyRewardPoolEntry& value) {
    Field(j, "resources", value.resources);
    Field(j, "drop_table_rolls", value.dropTableRolls);
    Field(j, "mystery_resources", value.mysteryResources);
}
void from_json(const Json& j, DailyRewardPool& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "entries", value.entries);
}
void from_json(const Json& j, DailyRewardConfig& value) {
    Field(j, "reset_hour", value.resetHour);
    // Tracks and pools are read independently. The pool ids inside tracks are not looked up here,
    // so these two reads could go in either order.
    Field(j, "tracks", value.tracks);
    Field(j, "pools", value.pools);
}
}  // namespace Quor::GameApi::DataObjects::DailyRewards

namespace Quor::GameApi::DataObjects::Players {
void from_json(const Json& j, PlayerLevel& value) {
    Field(j, "cost_amount", value.costAmount);
    Field(j, "reward_resources", value.levelRewardResources);
    Field(j, "max_talents", value.maxTalents);
    // The key carries no unit; the member name records that the amounts are per minute.
    Field(j, "idle_generation", value.idleGenerationPerMinute);
}
void from_json(const Json& j, PlayerLevelConfig& value) {
    Field(j, "level_cost_id", value.levelCostCurrencyRid);
    Field(j, "levels", value.levels);
    Field(j, "max_level_reward_cost", value.maxLevelRewardCostAmount);
    Field(j, "max_level_reward_resources", value.maxLevelRewardResources);
}
}  // namespace Quor::GameApi::DataObjects::Players
