#pragma once
// The advert allotment and the reward tokens of watched adverts.

#include "server/api/data_objects/ad_state.h"
#include "server/api/pending_request.h"

#include <string>

namespace Quor::GameApi::Methods {

class AdApi {
public:
    AdApi() = delete;

    class GetStateResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        DataObjects::Ads::AdState state;  // "state"
    };
    class BeginWatchResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        DataObjects::Ads::AdRewardToken rewardToken;  // "reward_token"
    };
    class CancelWatchResponse : public Response {
    public:
        using Response::Response;
    };

    static PendingRequest<GetStateResponse> GetState();
    static PendingRequest<BeginWatchResponse> BeginWatch(DataObjects::Ads::AdRewardType rewardType);
    // The token's id is sent as received, unchanged.
    static PendingRequest<CancelWatchResponse> CancelWatch(std::string rewardTokenId);
};

}  // namespace Quor::GameApi::Methods
