/*
 * Runs the HTTP client against real loopback servers and checks what its completions report.
 * Requests are queued with Post or Get, and their callbacks move the outcome into a local optional
 * while the test thread calls Poll, so a pump loop must run before a result is read. The first
 * fixture uses a routed server for ordinary replies, failures, cancelling and destruction. The
 * second uses a raw socket server whose handlers stay silent or drip bytes, to separate a starved
 * transfer from a slow but live one.
 */
#include "engine/http/http_client.h"
#include "engine/http/local_http_server.h"
#include "engine/http/raw_socket_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace {

using Engine::Http::Client;
using Engine::Http::Result;

// Polls like a frame loop until the result is in (or a generous limit).
void PumpUntil(Client& client, const std::optional<Result>& result, int maxFrames = 5000) {
    // At 2 ms a frame, 5000 frames wait at least 10 s. Running out of frames is not reported here,
    // so callers must check the result before dereferencing it. The callback fills it inside Poll
    // on this same thread, which is why a plain reference needs no lock.
    for (int frame = 0; frame < maxFrames && !result; ++frame) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

class HttpClientTest : public ::testing::Test {
protected:
    // All routes are in place before Start, because from then on another thread serves them.
    void SetUp() override {
        server.Routes().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string headers;
            for (const char* name : {"Content-Type", "X-One", "X-Two"})
                headers += std::string(name) + "=" + req.get_header_value(name) + ";";
            // A status other than the usual 200 shows that the client passes on what the server
            // sent.
            res.status = 201;
            res.set_content(headers + "|" + req.body, "application/json");
        });
        server.Routes().Get("/plain", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("auth=" + req.get_header_value("authorization") + " method=" + req.method, "text/plain");
        });
        server.Routes().Post("/status500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(R"({"code":2311})", "application/json");
        });
        server.Routes().Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        // Holds its reply until releaseSlow is set, or for about 3 s at most (300 steps of 10 ms),
        // so a test that never releases it still ends.
        server.Routes().Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !releaseSlow; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server.Start();
    }
    void TearDown() override {
        // Must come before Stop, which joins the server thread: a /slow handler still waiting
        // would otherwise hold up the teardown for the rest of its 3 s.
        releaseSlow = true;
        server.Stop();
    }

    QuorTest::LocalHttpServer server;
    // Written by the test thread and read by the /slow handler on a server thread, hence atomic.
    std::atomic<bool> releaseSlow{false};
};

TEST_F(HttpClientTest, PostSendsBodyAndHeadersAndReturnsStatusAndBody) {
    Client client;
    std::optional<Result> result;
    client.Post(server.BaseUrl() + "/echo",
                {{"Content-Type", "application/json"}, {"X-One", "1"}, {"X-Two", "two"}},
                std::string(4000, 'x'), [&](Result&& r) { result = std::move(r); });
    // Checked before the first Poll, when even a finished transfer may not have called back yet.
    EXPECT_FALSE(result) << "completions only run inside Poll";
    PumpUntil(client, result);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->transportOk) << result->error;
    EXPECT_EQ(result->status, 201);
    // The echo route writes the three headers in its own fixed order and then the body, so one
    // comparison covers both. The 4000 characters must come back complete.
    EXPECT_EQ(result->body, "Content-Type=application/json;X-One=1;X-Two=two;|" + std::string(4000, 'x'));
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, GetSendsItsHeadersWithoutABody) {
    Client client;
    std::optional<Result> result;
    client.Get(server.BaseUrl() + "/plain", {{"authorization", "a.b"}}, [&](Result&& r) { result = std::move(r); });
    PumpUntil(client, result);
    ASSERT_TRUE(result && result->transportOk);
    EXPECT_EQ(result->body, "auth=a.b method=GET");
}

// transportOk tells whether a reply arrived, not whether the server liked the request: a 500 keeps
// its status and body for the caller to interpret.
TEST_F(HttpClientTest, AnErrorStatusIsStillATransportSuccess) {
    Client client;
    std::optional<Result> result;
    client.Post(server.BaseUrl() + "/status500", {}, "{}", [&](Result&& r) { result = std::move(r); });
    PumpUntil(client, result);
    ASSERT_TRUE(result && result->transportOk);
    EXPECT_EQ(result->status, 500);
    EXPECT_EQ(result->body, R"({"code":2311})");
}

TEST_F(HttpClientTest, TransportFailuresAreReportedNotThrown) {
    struct Case {
        std::string url;
        const char* why;
    };
    // Starting a server and stopping it again yields a port that was just free and has no
    // listener, so connecting to it is refused. The URL can only be taken after Start, which
    // assigns the port.
    QuorTest::LocalHttpServer closed;
    closed.Start();
    std::string closedUrl = closed.BaseUrl();
    closed.Stop();
    // The last case begins as a permitted http request and fails only when the redirect leads to a
    // file URL, so the protocol rule has to hold for redirects as well as for the first address.
    const Case cases[] = {
        {closedUrl + "/echo", "connection refused"},
        {"file:///etc/passwd", "protocol not allowed"},
        {"ftp://127.0.0.1/x", "protocol not allowed"},
        {"not a url", "malformed"},
        {server.BaseUrl() + "/redirect-file", "redirect protocol not allowed"},
    };
    // One client serves all the cases, so a failed transfer must also leave it able to run the
    // next one.
    Client client;
    for (const auto& c : cases) {
        std::optional<Result> result;
        client.Get(c.url, {}, [&](Result&& r) { result = std::move(r); });
        PumpUntil(client, result);
        ASSERT_TRUE(result) << c.why;
        EXPECT_FALSE(result->transportOk) << c.why;
        EXPECT_FALSE(result->error.empty()) << c.why;
        EXPECT_TRUE(result->body.empty()) << c.why;
    }
}

TEST_F(HttpClientTest, ATimeOutIsAFailedTransport) {
    // The route would hold its reply for up to 3 s, so the 200 ms total limit runs out first
    // although the connection itself succeeds.
    Client client({.connectTimeoutMs = 1000, .totalTimeoutMs = 200});
    std::optional<Result> result;
    client.Post(server.BaseUrl() + "/slow", {}, "{}", [&](Result&& r) { result = std::move(r); });
    PumpUntil(client, result);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->transportOk);
}

TEST_F(HttpClientTest, CancelledTransfersNeverComplete) {
    Client client;
    bool completed = false;
    auto id = client.Post(server.BaseUrl() + "/slow", {}, "{}", [&](Result&&) { completed = true; });
    client.Poll();
    client.Cancel(id);
    // Released only after the cancel, so the server answers while the client is still being
    // polled. The second request gives the loop something to wait for and shows that cancelling
    // one transfer leaves others working.
    releaseSlow = true;
    std::optional<Result> other;
    client.Get(server.BaseUrl() + "/plain", {}, [&](Result&& r) { other = std::move(r); });
    PumpUntil(client, other);
    EXPECT_TRUE(other && other->transportOk);
    EXPECT_FALSE(completed);
    client.Cancel(9999);  // unknown ids are ignored
}

TEST_F(HttpClientTest, DestroyingTheClientDropsRunningTransfers) {
    // Declared outside the inner scope so that it outlives the client: the callback holds a
    // reference to it, and it is read after the destructor has run.
    bool completed = false;
    {
        Client client;
        client.Post(server.BaseUrl() + "/slow", {}, "{}", [&](Result&&) { completed = true; });
        client.Poll();
    }
    EXPECT_FALSE(completed);
}

// Servers that accept and then starve the client. With the low-speed limit
// shortened to 100 bytes/s over 3 s and a total limit of ten minutes, the
// silent and the trickling server fail the attempt within seconds, while a
// link well above the limit delivers the whole reply. (curl samples the speed
// once a second, so a window of 1 s could end a live transfer at its start.)
class LowSpeedLimit : public ::testing::Test {
protected:
    // The total limit of 600,000 ms lies far beyond the 30 s the tests wait, so a failure seen in
    // that time cannot come from it.
    static constexpr Engine::Http::ClientOptions kOptions{
        .connectTimeoutMs = 2000, .totalTimeoutMs = 600'000, .lowSpeedBytesPerSecond = 100, .lowSpeedSeconds = 3};

    // A reply of `size` bytes whose body goes out `step` bytes every `interval`.
    static QuorTest::RawSocketServer::Handler Dripping(std::size_t size, std::size_t step, int intervalMs) {
        // Captures by value, because the handler runs on a connection thread long after Dripping
        // has returned.
        return [=](int socket, const std::atomic<bool>& stopping) {
            using Server = QuorTest::RawSocketServer;
            if (!Server::ReadRequestHeader(socket, stopping)) return;
            // Announces the full size up front, so the client knows the reply is unfinished while
            // the body is still dripping.
            if (!Server::Send(socket, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                          std::to_string(size) + "\r\n\r\n"))
                return;
            for (std::size_t sent = 0; sent < size; sent += step) {
                if (!Server::Pause(std::chrono::milliseconds(intervalMs), stopping)) return;
                // The last piece is cut to what remains: size 100 with step 40 sends 40, 40 and
                // 20. The loop condition keeps sent below size here, so the subtraction cannot
                // wrap.
                if (!Server::Send(socket, std::string(std::min(step, size - sent), 'd'))) return;
            }
        };
    }

    // Ten minutes would pass long before this gives up.
    static void PumpFor(Client& client, const std::optional<Result>& result, std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!result && std::chrono::steady_clock::now() < until) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(LowSpeedLimit, ASilentOrTricklingServerFailsTheAttempt) {
    struct Case {
        const char* name;
        QuorTest::RawSocketServer::Handler handler;
    };
    // The second server sends about 10 bytes/s, a tenth of the limit. Its 5000 bytes would take
    // over 500 s, so bytes that merely keep arriving must not count as progress.
    const Case cases[] = {
        {"accepts, reads the request, never answers",
         [](int socket, const std::atomic<bool>& stopping) {
             QuorTest::RawSocketServer::ReadRequestHeader(socket, stopping);
             // Keeps the handler from returning, since the server closes the socket when it does
             // and the client would then see a closed connection instead of silence.
             while (QuorTest::RawSocketServer::Pause(std::chrono::milliseconds(50), stopping)) {
             }
         }},
        {"answers a byte every 100 ms", Dripping(5000, 1, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuorTest::RawSocketServer server(c.handler);
        Client client(kOptions);
        std::optional<Result> posted;
        std::optional<Result> fetched;
        // Both requests run at once on one client, so the limit has to apply to each transfer
        // separately.
        client.Post(server.BaseUrl() + "/game/auth/register", {{"Content-Type", "application/json"}}, "{}",
                    [&](Result&& r) { posted = std::move(r); });
        client.Get(server.BaseUrl() + "/catalogue", {}, [&](Result&& r) { fetched = std::move(r); });
        PumpFor(client, posted, std::chrono::seconds(30));
        PumpFor(client, fetched, std::chrono::seconds(30));
        for (const std::optional<Result>* result : {&posted, &fetched}) {
            EXPECT_TRUE(*result) << "still waiting after 30 s";
            // Skips only this result, so the other request is still checked.
            if (!*result) continue;
            EXPECT_FALSE((*result)->transportOk);
            // The text tells the low-speed limit apart from other transport failures, such as a
            // refused connection.
            EXPECT_NE((*result)->error.find("too slow"), std::string::npos) << (*result)->error;
        }
        EXPECT_EQ(client.ActiveCount(), 0u);
    }
}

TEST_F(LowSpeedLimit, ASlowButLiveLinkDownloadsTheWholeReply) {
    // 40 bytes every 50 ms: 800 bytes/s for about 5 s, longer than the limit's window.
    QuorTest::RawSocketServer server(Dripping(4000, 40, 50));
    Client client(kOptions);
    std::optional<Result> result;
    client.Get(server.BaseUrl() + "/catalogue", {}, [&](Result&& r) { result = std::move(r); });
    PumpFor(client, result, std::chrono::seconds(30));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->transportOk) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, std::string(4000, 'd'));
}

}  // namespace
