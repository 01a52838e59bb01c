#pragma once
// The game's request queue against the local game server, both in this
// process on loopback. The server runs the shipped catalogue with a fast
// password hash, a clock the test moves and its database in a temp file;
// tests drive the queue frame by frame with Tick().

#include "devserver/dev_server.h"
#include "devserver/failure_rules.h"
#include "engine/http/http_client.h"
#include "server/api/methods/auth_api.h"
#include "server/api/network_request_handler.h"
#include "server/api/pending_request.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects {
class GameData;
}

namespace QuorTest::E2e {

inline constexpr std::int32_t kPlatformId = 4;
inline constexpr const char* kClientVersion = "1.2.3";
// 2025-01-01T00:00:00Z
inline constexpr std::int64_t kStartTime = 1'735'689'600;

// How one sent request ended: the success callback's reply or what the
// request's own error handler received.
template <class T>
struct Outcome {
    std::optional<T> reply;
    std::optional<Quor::GameApi::Response> failure;

    bool Done() const { return reply.has_value() || failure.has_value(); }
    Quor::GameApi::ResponseCode Code() const {
        if (reply) return reply->responseCode;
        return failure ? failure->responseCode : Quor::GameApi::ResponseCode::NotReceived;
    }
};

class ServerE2eTest : public ::testing::Test {
protected:
    using RegisterResponse = Quor::GameApi::Methods::AuthApi::RegisterResponse;

    void SetUp() override;
    void TearDown() override;

    // A queue on baseUrl with short time-outs, as a test can afford to wait.
    static std::unique_ptr<Quor::NetworkRequestHandler> MakeClient(const std::string& baseUrl,
                                                                   long totalTimeoutMs = 5000);
    // Ticks until done() holds, one millisecond between frames; the frames taken.
    static int PumpUntil(Quor::NetworkRequestHandler& handler, const std::function<bool()>& done,
                         int maxFrames = 5000);
    int PumpUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        return PumpUntil(*client, done, maxFrames);
    }
    static void PumpFrames(Quor::NetworkRequestHandler& handler, int frames);

    // Sends through handler with a callback and an error handler that keep
    // what they get, and pumps until one of them ran.
    template <class T>
    static Outcome<T> Call(Quor::NetworkRequestHandler& handler, Quor::GameApi::PendingRequest<T> request) {
        auto outcome = std::make_shared<Outcome<T>>();
        request.SetCallback([outcome](const T& reply) { outcome->reply = reply; })
            .SetErrorHandler([outcome](const Quor::GameApi::Request&, const Quor::GameApi::Response& reply) {
                outcome->failure = reply;
                return Quor::GameApi::ErrorHandlerResult::Handled;
            })
            .Send(handler);
        PumpUntil(handler, [&] { return outcome->Done(); });
        EXPECT_TRUE(outcome->Done()) << request.GetRequest().Address() << " never dispatched";
        return *outcome;
    }
    template <class T>
    Outcome<T> Call(Quor::GameApi::PendingRequest<T> request) {
        return Call(*client, std::move(request));
    }

    // Registers a new account and gives the queue its session token, as the
    // launch does.
    RegisterResponse Register();
    // The catalogue GET: one "authorization" header, the body as received.
    std::string Get(const std::string& url, const std::string& authorization);
    // A raw POST of body to an API path with the game's headers and the
    // current session token; for bodies the builders can never write.
    Engine::Http::Result PostRaw(const std::string& address, const std::string& body);
    // Token, download and parse, as the launch does after logging in.
    std::shared_ptr<Quor::GameApi::DataObjects::GameData> DownloadCatalogue();

    // "http://127.0.0.1:<port>" where nothing listens.
    static std::string ClosedPortUrl();

    void Advance(std::int64_t seconds) { now += seconds; }

    std::atomic<std::int64_t> now{kStartTime};
    std::string dbPath;
    std::unique_ptr<Quor::DevServer::DevServer> server;
    std::unique_ptr<Quor::NetworkRequestHandler> client;
    std::string sessionToken;  // of the last Register
};

}  // namespace QuorTest::E2e
