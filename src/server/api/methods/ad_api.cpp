/*
 * Builds the advert requests and reads their replies. Each call only pairs a route and its
 * parameters with a reply type; the request goes out when the caller sends the returned object.
 * CancelWatch needs no reader, as its reply adds no members.
 */
#include "server/api/methods/ad_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

void AdApi::GetStateResponse::ReadMembers(const Engine::Json::Value& reply) {
    // The base reads its own members first; an override that left this out would lose them.
    Response::ReadMembers(reply);
    Engine::Json::Field(reply, "state", state);
}

void AdApi::BeginWatchResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Engine::Json::Field(reply, "reward_token", rewardToken);
}

PendingRequest<AdApi::GetStateResponse> AdApi::GetState() {
    return PendingRequest<GetStateResponse>(Request("game/ads/get-state"));
}

PendingRequest<AdApi::BeginWatchResponse> AdApi::BeginWatch(DataObjects::Ads::AdRewardType rewardType) {
    Parameters body;
    body.Add("type", rewardType);
    return PendingRequest<BeginWatchResponse>(Request("game/ads/begin-watch", std::move(body)));
}

PendingRequest<AdApi::CancelWatchResponse> AdApi::CancelWatch(std::string rewardTokenId) {
    Parameters body;
    body.Add("token", std::move(rewardTokenId));
    return PendingRequest<CancelWatchResponse>(Request("game/ads/cancel-watch", std::move(body)));
}

}  // namespace Quor::GameApi::Methods
