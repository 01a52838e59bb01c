/*
 * Fills the idle-reward state from a reply in which the last claim is a point in time but the two
 * waits are spans of seconds.
 */
#include "server/api/data_objects/idle_reward_state.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects::IdleRewards {

using Engine::Json::Field;

void from_json(const Engine::Json::Value& j, IdleRewardState& value) {
    Field(j, "last_claim", value.lastClaimEpoch);
    Field(j, "boost_available", value.secondsUntilBoostAvailable);
    Field(j, "next_claim", value.secondsUntilClaimAvailable);
    Field(j, "idle_generation", value.idleGenerationPerMinute);
}

}  // namespace Quor::GameApi::DataObjects::IdleRewards
