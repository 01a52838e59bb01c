#pragma once
// The account level-up.

#include "server/api/pending_request.h"
#include "server/data/user_data.h"

#include <cstdint>

namespace Quor::GameApi::Methods {

class PlayerApi {
public:
    PlayerApi() = delete;

    class LevelUpResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        DataObjects::LevelData level;  // "level": the new level with its details
    };

    static PendingRequest<LevelUpResponse> LevelUp();
};

}  // namespace Quor::GameApi::Methods
