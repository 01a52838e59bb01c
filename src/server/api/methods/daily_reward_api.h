/*
 * Pairs each of the two daily reward calls with its reply type. GetState fetches the track as one
 * state object, while Claim brings back just the resources granted and no new state.
 */
#pragma once
// Daily rewards: the track's state and today's claim.

#include "server/api/data_objects/daily_reward_state.h"
#include "server/api/pending_request.h"

#include <vector>

namespace Quor::GameApi::Methods {

class DailyRewardApi {
public:
    DailyRewardApi() = delete;

    class GetStateResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        DataObjects::DailyRewards::DailyRewardState state;  // "state"
    };
    class ClaimDailyRewardResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::vector<DataObjects::ResourceModelPtr> resources;  // "resources"
    };

    static PendingRequest<GetStateResponse> GetState();
    // Takes no argument, so the caller cannot choose a day; a fresh state needs another GetState.
    static PendingRequest<ClaimDailyRewardResponse> Claim();
};

}  // namespace Quor::GameApi::Methods
