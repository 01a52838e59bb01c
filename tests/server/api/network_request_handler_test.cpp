/*
 * Runs the request queue against a real HTTP server on the loopback interface. The server answers
 * on its own threads and records what arrives, while the test thread drives the handler by calling
 * Tick, one call standing for one frame. Replies therefore show up some frames after the send, and
 * tests pump frames until a listener has left its mark. The record of arrivals is shared between
 * the threads under a mutex. Together the tests cover queue order, headers, retries, error
 * routing, Reset and the session window.
 */
#include "server/api/network_request_handler.h"

#include "engine/http/local_http_server.h"
#include "engine/log/capture_sink.h"
#include "server/api/methods/auth_api.h"
#include "server/api/pending_request.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <regex>
#include <thread>

namespace {

using namespace Quor::GameApi;
using namespace Quor::GameApi::Methods;
using Engine::Log::Level;
using Quor::NetworkRequestHandler;

// A copy of one request as the server saw it. The headers go into a plain map, so lookups are
// sensitive to case, and of a header sent twice one value remains.
struct Received {
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;
    bool Has(const std::string& name) const { return headers.count(name) > 0; }
};

// Adds nothing to Response; it gives PendingRequest a concrete reply type, and the tests read the
// inherited message.
class EchoResponse : public Response {
public:
    using Response::Response;
};

class NetworkRequestHandlerTest : public ::testing::Test {
protected:
    // The routes are registered before the server starts, so no request can meet a half-built
    // table.
    void SetUp() override {
        // Stores the request and returns how many have arrived so far, this one included. The
        // routes keep copies of this lambda, which is why it captures the fixture and nothing
        // local to SetUp.
        auto record = [this](const httplib::Request& req) {
            Received r{req.path, req.body, {}};
            for (const auto& [name, value] : req.headers) r.headers[name] = value;
            std::lock_guard lock(mutex);
            received.push_back(std::move(r));
            // The size is read while the lock is still held, so two requests can't get the same
            // number.
            return received.size();
        };
        auto& routes = server.Routes();
        // The optional api/ part lets one route answer both addresses that the base URL test can
        // produce.
        routes.Post(R"(/(api/)?game/ok)", [record](const httplib::Request& req, httplib::Response& res) {
            // The arrival number goes into the message, which lets a test tell from a reply which
            // request it answers: the first gets "reply 1", the second "reply 2".
            std::size_t n = record(req);
            res.set_content(R"({"code":1000,"message":"reply )" + std::to_string(n) + "\"}", "application/json");
        });
        routes.Post("/game/auth/register", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content(R"({"code":1000,"user_id":5,"password":"pw","device_id":"d","token":"session-token"})",
                            "application/json");
        });
        // Pairs HTTP status 500 with a well-formed body, to separate a server that refused from a
        // server that could not be reached.
        routes.Post("/game/insufficient", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.status = 500;
            res.set_content(R"({"code":2311,"message":"x"})", "application/json");
        });
        // Valid JSON with no object in it, so there is a body but no reply to read from it.
        routes.Post("/game/null", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("null", "application/json");
        });
        // Stalls past the client's time-out on the first two sends.
        routes.Post("/game/flaky", [record, this](const httplib::Request& req, httplib::Response& res) {
            // The count covers the requests of the whole test, not just this route, so a test that
            // uses it must not send anything else first.
            if (record(req) <= 2) Stall();
            res.set_content(R"({"code":1000,"message":"third"})", "application/json");
        });
        // Records before it stalls, so a test can see that the request has arrived while its reply
        // is still held back.
        routes.Post("/game/slow", [record, this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            Stall();
            res.set_content(R"({"code":1000})", "application/json");
        });
        server.Start();
    }
    void TearDown() override {
        // Released before the server stops, so a route that is still stalling can finish soon and
        // not sit out its full wait.
        releaseStalls = true;
        server.Stop();
    }

    // Waits in steps of 10 ms, 100 at most, so about one second unless releaseStalls ends it
    // sooner. Tests that want a time-out must set theirs well below that.
    void Stall() {
        for (int i = 0; i < 100 && !releaseStalls; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // The default time-out of 5000 ms is longer than a full stall, so a send times out only where
    // a test asks for a shorter limit.
    std::unique_ptr<NetworkRequestHandler> MakeHandler(const std::string& base, long totalTimeoutMs = 5000) {
        auto handler = std::make_unique<NetworkRequestHandler>(
            base, "build-key", Engine::Http::ClientOptions{.connectTimeoutMs = 2000, .totalTimeoutMs = totalTimeoutMs});
        // Wraps the key in fixed words, so a message shows both that the localizer ran and which
        // key it was given.
        handler->SetLocalizer([](std::string_view key) { return "text of " + std::string(key); });
        return handler;
    }

    // Runs frames until the condition holds; returns the frames it took.
    static int PumpUntil(NetworkRequestHandler& handler, const std::function<bool()>& done, int maxFrames = 3000) {
        int frames = 0;
        // Gives up quietly after maxFrames, so callers have to check the outcome themselves. The
        // sleep of 1 ms per frame leaves the server threads real time to answer.
        while (!done() && frames < maxFrames) {
            handler.Tick();
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }
    // Runs on for a fixed time with no condition, for tests that must show that something does not
    // happen.
    static void PumpFrames(NetworkRequestHandler& handler, int frames) {
        for (int i = 0; i < frames; ++i) {
            handler.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Returns a copy made under the lock, so a test can walk through it while server threads go on
    // recording.
    std::vector<Received> ReceivedSoFar() {
        std::lock_guard lock(mutex);
        return received;
    }

    QuorTest::LocalHttpServer server;
    std::mutex mutex;
    std::vector<Received> received;
    // Atomic because the test thread sets it while server threads poll it in Stall.
    std::atomic<bool> releaseStalls{false};
};

PendingRequest<EchoResponse> Echo(const char* address) { return PendingRequest<EchoResponse>(Request(address)); }

TEST_F(NetworkRequestHandlerTest, SendsOneRequestAtATimeInQueueOrderAndCallsBackInALaterFrame) {
    auto handler = MakeHandler(server.BaseUrl());
    std::vector<std::string> calls;
    // Taken inside the first callback: had the second request gone out early, the server could
    // have counted two by then.
    std::size_t receivedAtFirstCallback = 0;
    Echo("game/ok")
        .SetCallback([&](const EchoResponse& r) {
            receivedAtFirstCallback = ReceivedSoFar().size();
            calls.push_back(r.message);
        })
        .Send(*handler);
    Echo("game/ok").SetCallback([&](const EchoResponse& r) { calls.push_back(r.message); }).Send(*handler);
    // Send only queues; nothing leaves before the first Tick.
    EXPECT_EQ(handler->QueuedCount(), 2u);

    handler->Tick();  // sends the first
    EXPECT_TRUE(calls.empty()) << "listeners never run in the frame of the send";
    PumpUntil(*handler, [&] { return calls.size() == 2; });
    EXPECT_EQ(calls, (std::vector<std::string>{"reply 1", "reply 2"}));
    EXPECT_EQ(receivedAtFirstCallback, 1u) << "the second request waits until the first was dispatched";
    EXPECT_EQ(handler->QueuedCount(), 0u);
}

TEST_F(NetworkRequestHandlerTest, SendsTheGameHeadersAndTheTokenOnlyOnceSet) {
    auto handler = MakeHandler(server.BaseUrl());
    int done = 0;
    // The token arrives in a reply, as in a real login, and the callback stores it before the next
    // queued request goes out. Headers must therefore be put together at the time of sending and
    // not at the time of queueing.
    AuthApi::Register(4, "1.2.3")
        .SetCallback([&](const AuthApi::RegisterResponse& reply) {
            handler->SetSessionToken(reply.token);
            ++done;
        })
        .Send(*handler);
    // Queued before the token exists, sent after: it carries the token.
    Echo("game/ok").SetCallback([&](const EchoResponse&) { ++done; }).Send(*handler);
    PumpUntil(*handler, [&] { return done == 2; });
    // Reset must also forget the token, which the third request shows by going out without one.
    handler->Reset();
    Echo("game/ok").SetCallback([&](const EchoResponse&) { ++done; }).Send(*handler);
    PumpUntil(*handler, [&] { return done == 3; });

    auto got = ReceivedSoFar();
    ASSERT_EQ(got.size(), 3u);
    for (const auto& r : got) {
        EXPECT_EQ(r.headers.at("Content-Type"), "application/json");
        EXPECT_EQ(r.headers.at("X-Quor-ApiKey"), "build-key");
        EXPECT_EQ(r.headers.at("X-Quor-ApiVersion"), "2.0.0");
        // Matches a local time to the second with its offset from UTC, such as
        // 2024-01-31T08:05:09+01:00.
        EXPECT_TRUE(std::regex_match(r.headers.at("X-Quor-LocalTimestamp"),
                                     std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")));
    }
    EXPECT_EQ(got[0].body, R"({"platform_id":4,"client_version":"1.2.3"})");
    EXPECT_EQ(got[1].body, "{}");
    EXPECT_FALSE(got[0].Has("X-Quor-Token"));
    EXPECT_EQ(got[1].headers.at("X-Quor-Token"), "session-token");
    EXPECT_FALSE(got[2].Has("X-Quor-Token"));
}

TEST_F(NetworkRequestHandlerTest, ABaseUrlWithATrailingSlashKeepsItsPath) {
    struct Case {
        std::string base;
        const char* path;
    };
    // The address is resolved as a relative URL: after "/api/" it is appended, but after "/api" it
    // replaces that last segment, which gives "/game/ok".
    const Case cases[] = {{server.BaseUrl() + "/api/", "/api/game/ok"}, {server.BaseUrl() + "/api", "/game/ok"}};
    for (const auto& c : cases) {
        auto handler = MakeHandler(c.base);
        bool done = false;
        Echo("game/ok").SetCallback([&](const EchoResponse&) { done = true; }).Send(*handler);
        PumpUntil(*handler, [&] { return done; });
        EXPECT_TRUE(done) << c.base;
        ASSERT_FALSE(ReceivedSoFar().empty());
        // Looks at the last arrival, because the record keeps growing over the cases.
        EXPECT_EQ(ReceivedSoFar().back().path, c.path) << c.base;
    }
}

// The body's own code decides here, not the HTTP status: 2311 arrives as InsufficientResources,
// and the server sees one request.
TEST_F(NetworkRequestHandlerTest, AServerCodeWithStatus500ReachesTheErrorHandlerWithoutRetry) {
    auto handler = MakeHandler(server.BaseUrl());
    std::optional<Response> seen;
    bool defaultRan = false;
    handler->SetDefaultErrorHandler([&](const Request&, const Response&) {
        defaultRan = true;
        return ErrorHandlerResult::Handled;
    });
    Echo("game/insufficient")
        .SetCallback([](const EchoResponse&) { ADD_FAILURE() << "not a success"; })
        .SetErrorHandler([&](const Request&, const Response& r) {
            seen = r;
            return ErrorHandlerResult::Handled;
        })
        .Send(*handler);
    PumpUntil(*handler, [&] { return seen.has_value(); });
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->responseCode, ResponseCode::InsufficientResources);
    EXPECT_EQ(seen->message, "x");
    // The request's own handler returned Handled, which ends the routing before the default
    // handler.
    EXPECT_FALSE(defaultRan);
    EXPECT_EQ(ReceivedSoFar().size(), 1u);
}

// An answer that came back but can't be read is given up at once, unlike a failed connection,
// which gets three attempts.
TEST_F(NetworkRequestHandlerTest, ANullBodyIsNotReceivedAfterOneAttempt) {
    Engine::Log::CaptureSink sink;
    auto handler = MakeHandler(server.BaseUrl());
    std::optional<Response> seen;
    Echo("game/null")
        .SetErrorHandler([&](const Request&, const Response& r) {
            seen = r;
            return ErrorHandlerResult::Handled;
        })
        .Send(*handler);
    PumpUntil(*handler, [&] { return seen.has_value(); });
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->responseCode, ResponseCode::NotReceived);
    EXPECT_EQ(seen->message, "text of ui_error_unableToConnectToGameServer");
    EXPECT_TRUE(sink.Contains(Level::Error, "No response received after 1 attempts"));
    EXPECT_EQ(ReceivedSoFar().size(), 1u);
}

TEST_F(NetworkRequestHandlerTest, ThreeFailedSendsGiveTheClientMadeReplyToBothHandlers) {
    // Started and stopped again just to get an address with a port on which nothing listens any
    // more, so connections are refused.
    QuorTest::LocalHttpServer closed;
    closed.Start();
    std::string base = closed.BaseUrl();
    closed.Stop();

    Engine::Log::CaptureSink sink;
    auto handler = MakeHandler(base);
    std::vector<std::string> trace;
    handler->SetDefaultErrorHandler([&](const Request&, const Response& r) {
        trace.push_back("default " + std::to_string(static_cast<int>(r.responseCode)));
        return ErrorHandlerResult::Handled;
    });
    AuthApi::Authenticate(1, "device", "hunter2", 4, "1.2.3")
        .SetErrorHandler([&](const Request&, const Response& r) {
            trace.push_back("own " + r.message);
            // Unhandled passes the same reply on to the default handler, so the trace must hold
            // both entries, the request's own first.
            return ErrorHandlerResult::Unhandled;
        })
        .Send(*handler);
    PumpUntil(*handler, [&] { return trace.size() == 2; });
    EXPECT_EQ(trace, (std::vector<std::string>{"own text of ui_error_unableToConnectToGameServer", "default 0"}));
    EXPECT_TRUE(sink.Contains(Level::Error, "No response received after 3 attempts"));
    EXPECT_EQ(sink.Lines().size(), 1u) << "the only log line";
    // The request carries a password, and the error line must not repeat it.
    EXPECT_FALSE(sink.Contains("hunter2"));
}

TEST_F(NetworkRequestHandlerTest, TimedOutSendsAreRetriedAndTheThirdReplyCounts) {
    // With 300 ms per send, the first two requests run into the stall of up to a second and time
    // out. The third arrival counts as 3, skips the stall and is answered.
    auto handler = MakeHandler(server.BaseUrl(), 300);
    std::optional<std::string> message;
    Echo("game/flaky").SetCallback([&](const EchoResponse& r) { message = r.message; }).Send(*handler);
    PumpUntil(*handler, [&] { return message.has_value(); });
    EXPECT_EQ(message, "third");
    auto got = ReceivedSoFar();
    ASSERT_EQ(got.size(), 3u);
    for (const auto& r : got) EXPECT_TRUE(r.Has("X-Quor-LocalTimestamp"));
}

TEST_F(NetworkRequestHandlerTest, ResetDropsQueuedAndRunningRequestsWithoutTheirListeners) {
    auto handler = MakeHandler(server.BaseUrl());
    bool droppedRan = false;
    // Shared by both requests, so a dropped request that reports itself as an error is noticed
    // just like one that succeeds.
    auto never = [&](const Request&, const Response&) {
        droppedRan = true;
        return ErrorHandlerResult::Handled;
    };
    Echo("game/slow").SetCallback([&](const EchoResponse&) { droppedRan = true; }).SetErrorHandler(never).Send(*handler);
    Echo("game/ok").SetCallback([&](const EchoResponse&) { droppedRan = true; }).SetErrorHandler(never).Send(*handler);
    handler->Tick();  // the slow one is under way
    // Waits until the server has the slow request, so that Reset hits a transfer in progress and
    // not one still waiting in the queue.
    PumpUntil(*handler, [&] { return !ReceivedSoFar().empty(); });
    handler->Reset();
    EXPECT_EQ(handler->QueuedCount(), 0u);

    releaseStalls = true;
    bool laterRan = false;
    Echo("game/ok").SetCallback([&](const EchoResponse&) { laterRan = true; }).Send(*handler);
    PumpUntil(*handler, [&] { return laterRan; });
    // Extra frames after the new reply, to give a late listener of the dropped requests the chance
    // to show up.
    PumpFrames(*handler, 20);
    EXPECT_TRUE(laterRan);
    EXPECT_FALSE(droppedRan);
}

// Reset is called from inside a listener, while the queue is still busy with that listener's own
// entry. Clean-up after the callback must not remove an entry the listener has just added, nor
// bring back what was dropped.
TEST_F(NetworkRequestHandlerTest, AListenerThatResetsLeavesASoundQueueForTheNextRequest) {
    struct Case {
        const char* name;
        bool sendFromTheListener;  // the next request is queued by the listener itself, after its Reset
    };
    for (const Case& c : {Case{"next request sent later", false}, Case{"next request sent by the listener", true}}) {
        SCOPED_TRACE(c.name);
        auto handler = MakeHandler(server.BaseUrl());
        bool droppedRan = false;
        std::vector<std::string> completed;
        auto sendNext = [&] {
            Echo("game/ok").SetCallback([&](const EchoResponse& r) { completed.push_back("next " + r.message); }).Send(*handler);
        };
        Echo("game/ok")
            .SetCallback([&](const EchoResponse&) {
                completed.push_back("resetting");
                handler->Reset();
                if (c.sendFromTheListener) sendNext();
            })
            .Send(*handler);
        Echo("game/ok").SetCallback([&](const EchoResponse&) { droppedRan = true; }).Send(*handler);
        PumpUntil(*handler, [&] { return !completed.empty(); });
        // The pump stops right after the frame in which the listener ran, so a request it queued
        // is still waiting and counts as 1.
        EXPECT_EQ(handler->QueuedCount(), c.sendFromTheListener ? 1u : 0u);
        if (!c.sendFromTheListener) sendNext();
        PumpUntil(*handler, [&] { return completed.size() == 2; });
        PumpFrames(*handler, 20);
        ASSERT_EQ(completed.size(), 2u);
        EXPECT_EQ(completed[0], "resetting");
        // A match on the prefix, since arrival numbers run on over both cases: the first expects
        // "reply 2" here and the second "reply 4".
        EXPECT_EQ(completed[1].rfind("next reply ", 0), 0u) << completed[1];
        EXPECT_FALSE(droppedRan) << "the reset dropped the request queued behind";
        EXPECT_EQ(handler->QueuedCount(), 0u);
    }
}

TEST_F(NetworkRequestHandlerTest, SuccessWithoutACallbackGoesToTheDefaultCallback) {
    auto handler = MakeHandler(server.BaseUrl());
    std::string seen;
    handler->SetDefaultCallback([&](const Response& r) { seen = r.message; });
    Echo("game/ok").Send(*handler);
    // The message doubles as the sign that the default callback ran.
    PumpUntil(*handler, [&] { return !seen.empty(); });
    EXPECT_EQ(seen, "reply 1");
}

TEST_F(NetworkRequestHandlerTest, TheSessionIsActiveFor270SecondsAfterTheLastSendStarted) {
    auto handler = MakeHandler(server.BaseUrl());
    double now = 1000.0;
    // A clock in the test's hands lets 270 seconds pass without waiting. It stands at 1000 during
    // the send, so the window ends at 1270.
    handler->SetRealtimeClock([&] { return now; });
    EXPECT_FALSE(handler->IsSessionActive());
    handler->SetSessionToken("t");
    bool done = false;
    Echo("game/ok").SetCallback([&](const EchoResponse&) { done = true; }).Send(*handler);
    PumpUntil(*handler, [&] { return done; });
    now = 1269.9;
    EXPECT_TRUE(handler->IsSessionActive());
    // The end is exclusive: at 269.9 seconds the session still counts as active, at exactly 270 it
    // no longer does.
    now = 1270.0;
    EXPECT_FALSE(handler->IsSessionActive());
    handler->SetSessionToken("");
    // Back inside the window, so the time alone would pass and the token set above decides.
    now = 1000.0;
    EXPECT_FALSE(handler->IsSessionActive());
}

TEST(NetworkRequestHandlerIds, CountFromOne) {
    // No request is sent and no frame is run, so nothing has to listen at this address.
    NetworkRequestHandler handler("http://127.0.0.1:1/", "k");
    EXPECT_EQ(handler.NextRequestId(), 1);
    EXPECT_EQ(handler.NextRequestId(), 2);
}

}  // namespace
