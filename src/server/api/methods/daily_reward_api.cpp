/*
 * Sends the two daily reward requests, both without a body, and reads the state or the granted
 * resources from their replies.
 */
#include "server/api/methods/daily_reward_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

void DailyRewardApi::GetStateResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Engine::Json::Field(reply, "state", state);
}

void DailyRewardApi::ClaimDailyRewardResponse::ReadMembers(const Engine::Json::Value& reply) {
    // The base members come first, then the one list this reply adds. Claim sends no day or reward
    // id, so this list is how the caller learns what was granted.
    Response::ReadMembers(reply);
    Engine::Json::Field(reply, "resources", resources);
}

PendingRequest<DailyRewardApi::GetStateResponse> DailyRewardApi::GetState() {
    return PendingRequest<GetStateResponse>(Request("game/daily-rewards/get-state"));
}

PendingRequest<DailyRewardApi::ClaimDailyRewardResponse> DailyRewardApi::Claim() {
    return PendingRequest<ClaimDailyRewardResponse>(Request("game/daily-rewards/claim"));
}

}  // namespace Quor::GameApi::Methods
