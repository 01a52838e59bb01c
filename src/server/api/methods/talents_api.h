#pragma once
// Talent purchases: the server chooses which talent is raised.

#include "server/api/pending_request.h"

#include <cstdint>

namespace Quor::GameApi::Methods {

class TalentsApi {
public:
    TalentsApi() = delete;

    class BuyResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::int32_t talentId = 0;  // "talent": the talent the server raised
    };

    static PendingRequest<BuyResponse> Buy();
};

}  // namespace Quor::GameApi::Methods
