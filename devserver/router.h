#pragma once
// Turns one API call into one reply envelope: finds the endpoint, checks
// headers and the session, runs the handler inside a transaction, and maps
// every refusal or fault to a code. Callers serialise calls.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <span>
#include <string>

namespace Quor::DevServer {

struct Endpoint;
struct ServerState;

struct RequestHeaders {
    std::optional<std::string> token;       // "X-Quor-Token"
    std::optional<std::string> apiKey;      // "X-Quor-ApiKey"
    std::optional<std::string> apiVersion;  // "X-Quor-ApiVersion"
};

struct CatalogueReply {
    bool isCatalogue = false;
    std::string body;  // the catalogue, or an envelope when refused
};

class Router {
public:
    Router(ServerState& state, std::span<const Endpoint> endpoints) : state(state), endpoints(endpoints) {}

    // path without the leading "/", e.g. "game/auth/register"; returns the reply body.
    std::string Dispatch(const std::string& path, const RequestHeaders& headers, const std::string& body);
    // The catalogue download: authorization = session token + "." + catalogue token.
    CatalogueReply DispatchCatalogue(const std::optional<std::string>& authorization);

    std::int64_t Now() const;

private:
    ServerState& state;
    std::span<const Endpoint> endpoints;
};

// {code, message, uts, lts} plus the given fields, as text.
std::string EnvelopeText(int code, const std::string& message, std::int64_t now, nlohmann::json* fields = nullptr);

}  // namespace Quor::DevServer
