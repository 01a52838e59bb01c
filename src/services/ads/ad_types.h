#pragma once
// The records of the rewarded-advert service.

#include "server/api/data_objects/ad_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quor::Ads {

// A reward kind; the same numbers as the server's advert reward types.
enum class AdId : int { None = 0, Revive = 1, IdleRewardBoost = 2, StoreItemCrate = 3, StoreItemGold = 4 };

// The outcome of one advert, numbered as the advert kit reports it.
enum class AdShowResult : int { Failed = 0, Skipped = 1, Finished = 2 };

// One reward kind's allotment, handed to the callers of ShowAd.
struct AdData {
    std::int32_t adId = 0;  // an AdId number
    std::string placementId;
    std::int32_t adWatchesAvailable = 0;  // left in the current period
    std::int64_t resetTimeStamp = 0;      // Unix seconds: the end of the period
    // The token of the watch most recently opened for this kind.
    std::optional<GameApi::DataObjects::Ads::AdRewardToken> adToken;
};

inline constexpr const char* RewardedVideoPlacement = "rewardedVideo";

}  // namespace Quor::Ads
