/*
 * Sends the account level-up, which has no body, and reads the resulting level record from the
 * reply; the caller cannot ask for a particular level.
 */
#include "server/api/methods/player_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

void PlayerApi::LevelUpResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Engine::Json::Field(reply, "level", level);
}

PendingRequest<PlayerApi::LevelUpResponse> PlayerApi::LevelUp() {
    return PendingRequest<LevelUpResponse>(Request("game/player/level-up"));
}

}  // namespace Quor::GameApi::Methods
