/*
 * Sends the idle reward requests and reads their replies. GetState yields the state object, while
 * Claim, Boost and AdBoost each yield a list of currencies under "resources". Only AdBoost has a
 * body, holding the reward token.
 */
#include "server/api/methods/idle_reward_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

using Engine::Json::Field;

void IdleRewardApi::GetStateResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "state", state);
}

// The two boost replies below repeat this reading under the same key. They are separate classes,
// so a change to the shared shape has to be made in all three.
void IdleRewardApi::ClaimResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "resources", resources);
}

void IdleRewardApi::BoostResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "resources", resources);
}

void IdleRewardApi::AdBoostResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "resources", resources);
}

PendingRequest<IdleRewardApi::GetStateResponse> IdleRewardApi::GetState() {
    return PendingRequest<GetStateResponse>(Request("game/idle-rewards/get-state"));
}

PendingRequest<IdleRewardApi::ClaimResponse> IdleRewardApi::Claim() {
    return PendingRequest<ClaimResponse>(Request("game/idle-rewards/claim"));
}

PendingRequest<IdleRewardApi::BoostResponse> IdleRewardApi::Boost() {
    return PendingRequest<BoostResponse>(Request("game/idle-rewards/boost"));
}

PendingRequest<IdleRewardApi::AdBoostResponse> IdleRewardApi::AdBoost(const Engine::Guid& rewardTokenId) {
    Parameters body;
    // The path alone tells Claim from Boost, but this call must also name the advert's reward
    // token.
    body.Add("token", rewardTokenId);
    return PendingRequest<AdBoostResponse>(Request("game/idle-rewards/ad-boost", std::move(body)));
}

}  // namespace Quor::GameApi::Methods
