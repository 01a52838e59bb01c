#pragma once
// What one handler call sees: the parsed body, the caller, the clock and
// the reply it fills in (the envelope keys are added by the router).

#include "devserver/body_reader.h"
#include "devserver/storage/account_store.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

namespace Quor::DevServer {

struct ServerState;

struct RequestContext {
    ServerState& state;
    const nlohmann::json& body;
    nlohmann::json& reply;
    std::int64_t now;
    std::optional<Session> session;  // set on every path that needs a token

    BodyReader Body() const { return BodyReader(body); }
    std::int64_t UserId() const { return session ? session->userId : 0; }
};

using Handler = void (*)(RequestContext&);

struct Endpoint {
    const char* path;
    Handler handler;
    bool needsSession;
};

}  // namespace Quor::DevServer
