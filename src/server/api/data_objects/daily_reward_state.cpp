/*
 * Fills the daily-reward structs from a server reply, key by key. The state's two lists take their
 * elements through the overloads for pending and claimed entries.
 */
#include "server/api/data_objects/daily_reward_state.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects::DailyRewards {

using Engine::Json::Field;

void from_json(const Engine::Json::Value& j, DailyRewardPending& value) {
    Field(j, "mystery_resources", value.mysteryResources);
    Field(j, "resources", value.resources);
}

// A claimed entry has no mystery list, unlike a pending one; it holds plain resources only.
void from_json(const Engine::Json::Value& j, DailyRewardClaimed& value) { Field(j, "resources", value.resources); }

void from_json(const Engine::Json::Value& j, DailyRewardState& value) {
    Field(j, "day_start", value.dayStartEpoch);
    Field(j, "day_end", value.dayEndEpoch);
    Field(j, "day", value.day);
    Field(j, "last_claim", value.lastClaim);
    Field(j, "pending", value.pendingRewards);
    Field(j, "claimed", value.claimedRewards);
}

}  // namespace Quor::GameApi::DataObjects::DailyRewards
