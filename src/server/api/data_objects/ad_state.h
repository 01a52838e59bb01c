#pragma once
// The player's advert allotment and outstanding reward tokens.

#include "engine/json/json_fwd.h"
#include "server/data/catalogue_settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::Ads {

struct AdAllotment {
    std::int64_t startEpoch = 0;                  // "start_time"
    std::int64_t endEpoch = 0;                    // "end_time"
    std::vector<AdRewardAmount> availableRewards;  // "rewards": watches left per reward type
};

struct AdRewardToken {
    std::string id;               // "id": an identifier in text form
    std::int32_t rewardType = 0;  // "reward": an AdRewardType
    std::int64_t issuedEpoch = 0;  // "iat"
    std::int64_t expireEpoch = 0;  // "exp"
};

struct AdState {
    AdAllotment allotment;                    // "allotment"
    std::vector<AdRewardToken> rewardTokens;  // "tokens": issued and not yet used
};

void from_json(const Engine::Json::Value& j, AdAllotment& value);
void from_json(const Engine::Json::Value& j, AdRewardToken& value);
void from_json(const Engine::Json::Value& j, AdState& value);

}  // namespace Quor::GameApi::DataObjects::Ads
