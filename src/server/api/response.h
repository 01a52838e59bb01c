#pragma once
// The reply envelope, base of every endpoint's reply class. A reply class
// adds its own members and reads them in ReadMembers after the envelope.

#include "engine/json/json_fwd.h"
#include "server/api/response_code.h"

#include <optional>
#include <string>

namespace Quor::GameApi {

class Response {
public:
    Response() = default;
    Response(ResponseCode responseCode, std::string message)
        : responseCode(responseCode), message(std::move(message)) {}
    virtual ~Response() = default;
    Response(const Response&) = default;
    Response& operator=(const Response&) = default;
    Response(Response&&) = default;
    Response& operator=(Response&&) = default;

    // Reads the declared keys; missing keys keep their defaults, undeclared
    // ones are ignored, misfits are reported to the current ReadScope.
    virtual void ReadMembers(const Engine::Json::Value& reply);

    ResponseCode responseCode = ResponseCode::NotReceived;  // "code"
    std::string message;                                     // "message"
    std::optional<std::string> utcTimestamp;                 // "uts"
    std::optional<std::string> localTimestamp;               // "lts"
};

}  // namespace Quor::GameApi
