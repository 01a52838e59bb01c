/*
 * Parses the body, rejects anything but an object, and opens the scope before reading so that
 * misfits are recorded in it.
 */
#include "server/api/reply_reader.h"

#include "engine/json/json.h"
#include "server/api/response.h"

namespace Quor::GameApi {

bool ReadReply(std::string_view body, Response& reply) {
    std::optional<Engine::Json::Value> json = Engine::Json::Parse(body, "Game server reply");
    if (!json || !json->is_object()) return false;
    Engine::Json::ReadScope scope;
    reply.ReadMembers(*json);
    return scope.Fits();
}

}  // namespace Quor::GameApi
