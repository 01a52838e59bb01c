/*
 * Fills the advert structs from a server reply, key by key. An AdState nests the other two, so its
 * allotment and each entry of its token list are read by the overloads above it.
 */
#include "server/api/data_objects/ad_state.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects::Ads {

using Engine::Json::Field;

void from_json(const Engine::Json::Value& j, AdAllotment& value) {
    Field(j, "start_time", value.startEpoch);
    Field(j, "end_time", value.endEpoch);
    Field(j, "rewards", value.availableRewards);
}

void from_json(const Engine::Json::Value& j, AdRewardToken& value) {
    Field(j, "id", value.id);
    Field(j, "reward", value.rewardType);
    // As in JSON Web Tokens, "iat" is the time of issue and "exp" the time of expiry.
    Field(j, "iat", value.issuedEpoch);
    Field(j, "exp", value.expireEpoch);
}

void from_json(const Engine::Json::Value& j, AdState& value) {
    Field(j, "allotment", value.allotment);
    Field(j, "tokens", value.rewardTokens);
}

}  // namespace Quor::GameApi::DataObjects::Ads
