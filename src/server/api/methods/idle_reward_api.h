/*
 * Declares the idle reward calls, each with its own reply type. GetState returns the state; the
 * three grants return only what was given, so a caller that wants the state after a grant has to
 * ask for it again.
 */
#pragma once
// Idle rewards: state, claim, paid boost and advert boost.

#include "engine/json/guid.h"
#include "server/api/data_objects/idle_reward_state.h"
#include "server/api/pending_request.h"

#include <memory>
#include <vector>

namespace Quor::GameApi::Methods {

class IdleRewardApi {
public:
    // Deleted because everything here is static or a nested type, and an object would hold
    // nothing.
    IdleRewardApi() = delete;

    using CurrencyList = std::vector<std::shared_ptr<DataObjects::CurrencyResourceModel>>;

    class GetStateResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        DataObjects::IdleRewards::IdleRewardState state;  // "state"
    };
    // The three grants share one shape: "resources", the currencies granted.
    class ClaimResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        CurrencyList resources;
    };
    // Has the same field as ClaimResponse but is unrelated to it by inheritance, so code written
    // for one reply type does not accept the other.
    class BoostResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        CurrencyList resources;
    };
    class AdBoostResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        CurrencyList resources;
    };

    static PendingRequest<GetStateResponse> GetState();
    static PendingRequest<ClaimResponse> Claim();
    static PendingRequest<BoostResponse> Boost();
    // The only one of the four calls with an argument.
    static PendingRequest<AdBoostResponse> AdBoost(const Engine::Guid& rewardTokenId);
};

}  // namespace Quor::GameApi::Methods
