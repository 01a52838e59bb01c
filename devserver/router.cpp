/*
 * Turns API calls into JSON envelope texts. Dispatch finds the endpoint, checks headers and body,
 * then runs the handler between Begin and Commit. Refusals travel as ApiError exceptions, so a
 * throw first reaches the rollback and then the catch that picks the code. DispatchCatalogue goes
 * its own way, with no endpoint table and no transaction of its own, and checks a pair of tokens
 * instead. Each call reads the clock once, so expiry checks and the reply's time stamps agree.
 */
#include "devserver/router.h"

#include "devserver/api_error.h"
#include "devserver/body_depth.h"
#include "devserver/request_context.h"
#include "devserver/server_state.h"
#include "devserver/time_format.h"

#include "engine/log/log.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer {

namespace {

constexpr const char* kSupportedMajorVersion = "2";

// An empty configured key switches the key check off; otherwise an absent header compares unequal
// and is refused. The version header is optional, and only the text before its first dot counts:
// "2.7" and "2" pass, while "20.1" yields "20" and is refused.
void CheckHeaders(const ServerOptions& options, const RequestHeaders& headers) {
    if (!options.apiKey.empty() && headers.apiKey != options.apiKey)
        throw ApiError(ResultCode::InvalidHeaders, "Invalid API key");
    if (headers.apiVersion) {
        const std::string& version = *headers.apiVersion;
        if (version.substr(0, version.find('.')) != kSupportedMajorVersion)
            throw ApiError(ResultCode::InvalidHeaders, "Unsupported API version");
    }
}

}  // namespace

std::string EnvelopeText(int code, const std::string& message, std::int64_t now, nlohmann::json* fields) {
    // The fields are moved from, so the caller must not read them afterwards. Null or a non-object
    // starts an empty reply. The envelope keys are written last and so replace handler fields of
    // the same name.
    nlohmann::json reply = fields != nullptr && fields->is_object() ? std::move(*fields) : nlohmann::json::object();
    reply["code"] = code;
    reply["message"] = message;
    reply["uts"] = FormatUtc(now);
    reply["lts"] = FormatLocal(now);
    // Replace, not throw, on invalid UTF-8 from stored texts.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::int64_t Router::Now() const { return CurrentTime(state.options); }

std::string Router::Dispatch(const std::string& path, const RequestHeaders& headers, const std::string& body) {
    const std::int64_t now = Now();
    const Endpoint* endpoint = nullptr;
    // The scan runs to the end of the table, so a later entry with the same path would win over an
    // earlier one.
    for (const auto& candidate : endpoints)
        if (path == candidate.path) endpoint = &candidate;
    if (endpoint == nullptr) return EnvelopeText(static_cast<int>(ResultCode::ClientError), "Unknown endpoint", now);

    nlohmann::json reply = nlohmann::json::object();
    try {
        CheckHeaders(state.options, headers);
        // Checked on the text first: the tree of a deeply nested body costs far more than its bytes.
        if (!NestsAtMost(body, kMaxBodyDepth))
            throw ApiError(ResultCode::ParameterError, "The body nests too deeply");
        // With exceptions off, malformed text gives a discarded value, which is refused as a
        // ParameterError instead of ending as a ServerError below.
        const auto parsed = nlohmann::json::parse(body, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object())
            throw ApiError(ResultCode::ParameterError, "The body must be one JSON object");

        state.database.Begin();
        try {
            RequestContext context{state, parsed, reply, now, std::nullopt};
            if (endpoint->needsSession) {
                // This runs inside the transaction because it also writes the session's last-seen
                // time; a handler that throws takes that refresh back too.
                context.session = headers.token ? state.accounts.UseSession(*headers.token, now,
                                                                            state.options.sessionIdleSeconds)
                                                : std::nullopt;
                if (!context.session) throw ApiError(ResultCode::AuthorizationError, "Missing or expired session");
            }
            endpoint->handler(context);
            state.database.Commit();
        } catch (...) {
            // Catches everything so that no exception leaves the transaction open, then rethrows
            // for the outer handlers to choose the code.
            state.database.Rollback();
            throw;
        }
        return EnvelopeText(static_cast<int>(ResultCode::Success), "", now, &reply);
    } catch (const ApiError& refusal) {
        // No fields are passed here, so whatever the handler had already put into the reply is
        // dropped.
        return EnvelopeText(static_cast<int>(refusal.Code()), refusal.what(), now);
    } catch (const std::exception& fault) {
        Engine::Log::Error("Request to {0} failed: {1}", path, fault.what());
        return EnvelopeText(static_cast<int>(ResultCode::ServerError), "Internal server error", now);
    }
}

CatalogueReply Router::DispatchCatalogue(const std::optional<std::string>& authorization) {
    const std::int64_t now = Now();
    const auto refuse = [now] {
        return CatalogueReply{false, EnvelopeText(static_cast<int>(ResultCode::AuthorizationError),
                                                  "Invalid catalogue authorization", now)};
    };
    if (!authorization) return refuse();
    const std::size_t dot = authorization->find('.');
    // Exactly one dot is accepted: "a.b" splits into "a" and "b", while "ab" and "a.b.c" are
    // refused. The issued tokens are hex, so the separator cannot occur inside them.
    if (dot == std::string::npos || authorization->find('.', dot + 1) != std::string::npos) return refuse();
    const std::string sessionToken = authorization->substr(0, dot);
    const std::string catalogueToken = authorization->substr(dot + 1);
    try {
        const auto session = state.accounts.UseSession(sessionToken, now, state.options.sessionIdleSeconds);
        // The catalogue token must have been issued to this very session; a valid token of another
        // session is refused like an unknown one.
        if (!session || !state.accounts.CatalogueTokenValid(session->sessionId, catalogueToken, now)) return refuse();
    } catch (const std::exception& fault) {
        Engine::Log::Error("Catalogue download failed: {0}", fault.what());
        return CatalogueReply{
            false, EnvelopeText(static_cast<int>(ResultCode::ServerError), "Internal server error", now)};
    }
    return CatalogueReply{true, state.catalogue.Text()};
}

}  // namespace Quor::DevServer
