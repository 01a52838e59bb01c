/*
 * Reads the four envelope fields shared by all replies; an override that skips this base call
 * leaves responseCode at NotReceived.
 */
#include "server/api/response.h"

#include "engine/json/json.h"

namespace Quor::GameApi {

void Response::ReadMembers(const Engine::Json::Value& reply) {
    Engine::Json::Field(reply, "code", responseCode);
    Engine::Json::Field(reply, "message", message);
    Engine::Json::Field(reply, "uts", utcTimestamp);
    Engine::Json::Field(reply, "lts", localTimestamp);
}

}  // namespace Quor::GameApi
