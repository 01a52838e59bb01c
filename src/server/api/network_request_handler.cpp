/*
 * Works through a first-in, first-out queue in which only the front entry is ever in flight. Each
 * tick polls the HTTP client, then turns the result its callback left in the entry into a reply, a
 * retry or a failure. A finished entry is dispatched in that same tick, and the next one is sent
 * in a later tick. The code takes no locks, so queueing, ticking and resetting belong on one
 * thread.
 */
#include "server/api/network_request_handler.h"

#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "server/api/api_version.h"
#include "server/api/local_timestamp.h"
#include "server/api/pending_request.h"
#include "server/api/reply_reader.h"
#include "server/api/request_dispatch.h"
#include "server/api/request_url.h"

#include <ctime>
#include <optional>

namespace Quor {

using GameApi::PendingRequestBase;
using GameApi::Response;
using GameApi::ResponseCode;

// One queued send with its own state, so a request queued twice gets two entries. It goes from
// unsent to sent to complete, and a complete entry has its response set.
struct NetworkRequestHandler::Entry {
    int requestId = 0;
    std::shared_ptr<PendingRequestBase> pendingRequest;
    bool isSent = false;
    bool isComplete = false;
    std::unique_ptr<Response> response;
    int sendAttempts = 0;
    // Back to 0 once an attempt has finished, so Reset() cancels only a transfer still under way.
    Engine::Http::RequestId transfer = 0;
    std::optional<Engine::Http::Result> result;  // of the attempt under way, once finished
};

NetworkRequestHandler::NetworkRequestHandler(std::string baseUrl, std::string apiKey,
                                             Engine::Http::ClientOptions httpOptions)
    : baseUrl(std::move(baseUrl)),
      gameApiKey(std::move(apiKey)),
      httpClient(httpOptions),
      realtimeClock(&Engine::Time::RealtimeSinceStartup),
      localizer([](std::string_view key) { return std::string(key); }) {}

NetworkRequestHandler::~NetworkRequestHandler() = default;

void NetworkRequestHandler::Enqueue(std::shared_ptr<PendingRequestBase> pendingRequest) {
    auto entry = std::make_shared<Entry>();
    entry->requestId = NextRequestId();
    entry->pendingRequest = std::move(pendingRequest);
    queue.push_back(std::move(entry));
}

void NetworkRequestHandler::SetDefaultCallback(GameApi::ApiCallback<Response> callback) {
    defaultCallback = std::move(callback);
}

void NetworkRequestHandler::SetDefaultErrorHandler(GameApi::ErrorHandler handler) {
    defaultErrorHandler = std::move(handler);
}

void NetworkRequestHandler::SetSessionToken(std::string token) { sessionToken = std::move(token); }

void NetworkRequestHandler::Reset() {
    sessionToken.clear();
    for (const auto& entry : queue)
        if (entry->transfer) httpClient.Cancel(entry->transfer);
    queue.clear();
}

bool NetworkRequestHandler::IsSessionActive() const {
    if (sessionToken.empty()) return false;
    // The 30 s margin ends the session early: 269 s after the last send 299 < 300 holds, at 270 s
    // it does not. Retries do not move lastRequestTime, since only the first send in Tick() sets
    // it.
    return realtimeClock() - lastRequestTime + 30.0 < SessionTimeoutSeconds;
}

int NetworkRequestHandler::NextRequestId() { return ++idTracker; }

void NetworkRequestHandler::SetRealtimeClock(RealtimeClock clock) { realtimeClock = std::move(clock); }

void NetworkRequestHandler::SetLocalizer(Localizer value) { localizer = std::move(value); }

Engine::Routine NetworkRequestHandler::Run() {
    while (true) {
        // Waiting comes before ticking, and the quit check after it, so the frame that sees the
        // application quitting still gets its tick.
        co_await Engine::NextFrame{};
        Tick();
        if (Engine::Application::IsQuitting()) co_return;
    }
}

void NetworkRequestHandler::Tick() {
    httpClient.Poll();
    AdvanceHead();
    if (queue.empty()) return;
    // This copy of the pointer keeps the entry alive after pop_front() and throughout its
    // listeners, even if one of them calls Reset().
    std::shared_ptr<Entry> head = queue.front();
    if (head->isComplete) {
        // Removed first: a listener may queue more requests or reset the queue.
        queue.pop_front();
        GameApi::DispatchReply(*head->pendingRequest, head->response.get(), defaultCallback, defaultErrorHandler);
    } else if (!head->isSent) {
        head->isSent = true;
        lastRequestTime = realtimeClock();
        StartAttempt(head);
    }
}

void NetworkRequestHandler::StartAttempt(const std::shared_ptr<Entry>& entry) {
    ++entry->sendAttempts;
    entry->result.reset();
    const GameApi::Request& request = entry->pendingRequest->GetRequest();
    // Token and time stamp are read for every attempt.
    std::vector<Engine::Http::Header> headers = {
        {"Content-Type", "application/json"},
        {"X-Quor-ApiKey", gameApiKey},
        {"X-Quor-ApiVersion", GameApi::ApiVersion::String},
        {"X-Quor-LocalTimestamp", GameApi::FormatLocalTimestamp(std::time(nullptr))},
    };
    if (!sessionToken.empty()) headers.push_back({"X-Quor-Token", sessionToken});
    // The callback holds the entry weakly, so a result arriving after Reset() has dropped the
    // entry is ignored.
    std::weak_ptr<Entry> weak = entry;
    entry->transfer = httpClient.Post(GameApi::ResolveRequestUrl(baseUrl, request.Address()), headers,
                                      GameApi::Parameters::ParameterWriter::Write(request.GetParameters()),
                                      [weak](Engine::Http::Result&& result) {
                                          if (auto alive = weak.lock()) alive->result = std::move(result);
                                      });
}

void NetworkRequestHandler::AdvanceHead() {
    if (queue.empty()) return;
    const std::shared_ptr<Entry>& head = queue.front();
    if (!head->isSent || head->isComplete || !head->result) return;
    Engine::Http::Result result = std::move(*head->result);
    head->result.reset();
    head->transfer = 0;
    // Only a failed transport is retried: failures of sends 1 and 2 start another, while the third
    // gives up because 3 <= 2 is false.
    if (result.transportOk) {
        FinishWithReply(*head, result.body);
    } else if (head->sendAttempts <= MaxRequestRetries) {
        StartAttempt(head);  // at once, in the same frame
    } else {
        FinishWithoutReply(*head);
    }
}

void NetworkRequestHandler::FinishWithReply(Entry& entry, const std::string& body) {
    // The HTTP status is never looked at: the reply's own code counts.
    std::unique_ptr<Response> reply = entry.pendingRequest->MakeReply();
    // A failed read may leave the reply partly filled, so it is discarded and a plain Response
    // takes its place.
    if (!GameApi::ReadReply(body, *reply)) {
        // Not JSON, null, or values that do not fit: no further attempt.
        FinishWithoutReply(entry);
        return;
    }
    entry.response = std::move(reply);
    entry.isComplete = true;
}

// The base Response made here is not of the endpoint's class, but its NotReceived code sends
// dispatch to the error handlers and never to a success callback. An unreadable first reply also
// ends here, so the logged count can be 1.
void NetworkRequestHandler::FinishWithoutReply(Entry& entry) {
    entry.isComplete = true;
    entry.response = std::make_unique<Response>(ResponseCode::NotReceived,
                                                localizer("ui_error_unableToConnectToGameServer"));
    Engine::Log::Error("No response received after {0} attempts", entry.sendAttempts);
}

}  // namespace Quor
