#pragma once
// The daily-reward track as the server reports it.

#include "engine/json/json_fwd.h"
#include "server/data/resource_models.h"

#include <cstdint>
#include <vector>

namespace Quor::GameApi::DataObjects::DailyRewards {

struct DailyRewardPending {
    std::vector<MysteryResource> mysteryResources;  // "mystery_resources"
    std::vector<ResourceModelPtr> resources;        // "resources"
};

struct DailyRewardClaimed {
    std::vector<ResourceModelPtr> resources;  // "resources"
};

struct DailyRewardState {
    std::int64_t dayStartEpoch = 0;                  // "day_start"
    std::int64_t dayEndEpoch = 0;                    // "day_end"
    std::int32_t day = 0;                            // "day": current day of the track
    std::int32_t lastClaim = 0;                      // "last_claim": last claimed day
    std::vector<DailyRewardPending> pendingRewards;  // "pending"
    std::vector<DailyRewardClaimed> claimedRewards;  // "claimed"
};

void from_json(const Engine::Json::Value& j, DailyRewardPending& value);
void from_json(const Engine::Json::Value& j, DailyRewardClaimed& value);
void from_json(const Engine::Json::Value& j, DailyRewardState& value);

}  // namespace Quor::GameApi::DataObjects::DailyRewards
