#pragma once
// The one request queue of the process. Sends one request at a time, in the
// order queued, as an HTTP POST of its JSON body with the game's headers;
// retries a failed transport up to three sends in all; reads the reply into
// the endpoint's reply class and dispatches it in a later frame than the send.
//
// Driven by the frame: Run() is the queue routine, to be started on the owner
// (GameController) for the life of the process; it calls Tick() once per
// frame. No thread of ours.

#include "engine/http/http_client.h"
#include "engine/routine/routine.h"
#include "server/api/i_request_handler.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Quor {

class NetworkRequestHandler final : public GameApi::IRequestHandler {
public:
    static constexpr int SessionTimeoutSeconds = 300;
    static constexpr int MaxRequestRetries = 2;  // sends after the first one

    // Real time in seconds since the application started (default: the
    // engine's Time::RealtimeSinceStartup).
    using RealtimeClock = std::function<double()>;
    // Looks a string-table key up; the default gives the key itself.
    using Localizer = std::function<std::string(std::string_view key)>;

    NetworkRequestHandler(std::string baseUrl, std::string apiKey, Engine::Http::ClientOptions httpOptions = {});
    ~NetworkRequestHandler() override;
    NetworkRequestHandler(const NetworkRequestHandler&) = delete;
    NetworkRequestHandler& operator=(const NetworkRequestHandler&) = delete;

    // IRequestHandler: queues; nothing is sent here.
    void Enqueue(std::shared_ptr<GameApi::PendingRequestBase> pendingRequest) override;
    void SetDefaultCallback(GameApi::ApiCallback<GameApi::Response> callback) override;
    void SetDefaultErrorHandler(GameApi::ErrorHandler handler) override;

    // Sent as "X-Quor-Token" with every later attempt.
    void SetSessionToken(std::string token);
    // Clears the token and drops every queued entry, the one under way
    // included; dropped entries are never dispatched.
    void Reset();
    // A token is set and the last send started less than 270 s ago.
    bool IsSessionActive() const;
    // Increments and returns the request id counter (the first id is 1).
    int NextRequestId();

    // The queue routine: waits a frame, ticks, until the application quits.
    // The handler must outlive it (both belong to the same owner).
    Engine::Routine Run();
    // One frame: advances the send in flight, then either dispatches the
    // finished head or starts sending the next one.
    void Tick();

    std::size_t QueuedCount() const { return queue.size(); }
    // The process's one HTTP client, polled by Tick(); the catalogue
    // download sends its plain GET through it.
    Engine::Http::Client& HttpClient() { return httpClient; }
    void SetRealtimeClock(RealtimeClock clock);
    void SetLocalizer(Localizer localizer);

private:
    struct Entry;

    void StartAttempt(const std::shared_ptr<Entry>& entry);
    void AdvanceHead();
    void FinishWithReply(Entry& entry, const std::string& body);
    void FinishWithoutReply(Entry& entry);

    std::string baseUrl;
    std::string gameApiKey;
    Engine::Http::Client httpClient;
    std::deque<std::shared_ptr<Entry>> queue;
    int idTracker = 0;
    std::string sessionToken;
    double lastRequestTime = 0.0;
    GameApi::ErrorHandler defaultErrorHandler;
    GameApi::ApiCallback<GameApi::Response> defaultCallback;
    RealtimeClock realtimeClock;
    Localizer localizer;
};

}  // namespace Quor
