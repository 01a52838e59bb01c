#pragma once
// The idle-reward timers and rates as the server reports them.

#include "engine/json/json_fwd.h"
#include "server/data/resource_models.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quor::GameApi::DataObjects::IdleRewards {

struct IdleRewardState {
    std::int64_t lastClaimEpoch = 0;              // "last_claim" (Unix seconds)
    std::int64_t secondsUntilBoostAvailable = 0;  // "boost_available"
    std::int64_t secondsUntilClaimAvailable = 0;  // "next_claim"
    std::vector<std::shared_ptr<CurrencyResourceModel>> idleGenerationPerMinute;  // "idle_generation"
};

void from_json(const Engine::Json::Value& j, IdleRewardState& value);

}  // namespace Quor::GameApi::DataObjects::IdleRewards
