/*
 * Starts a local game server and a request queue for each test and moves requests between them.
 * SetUp builds the database path, the server and then the client, in that order, because the
 * client needs the address of a started server. Nothing reaches a callback unless the handler is
 * ticked, so each helper that sends a request then pumps frames until its result is in. Register
 * stores the session token that the later calls rely on: the queue gets a copy for its own
 * requests, while Get and PostRaw put the fixture's copy into headers by hand.
 */
#include "e2e/server/e2e_fixture.h"

#include "server/api/api_version.h"
#include "server/api/request_url.h"
#include "server/data/game_data.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include "scratch_path.h"

namespace QuorTest::E2e {

using Quor::NetworkRequestHandler;
using Quor::GameApi::Methods::AuthApi;

namespace {

// SQLite may leave a write-ahead log and a shared-memory file beside the database, and a stale log
// must not meet a new database. Removing a file that does not exist merely fails, and the result
// is ignored.
void RemoveDatabase(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

}  // namespace

// A failed ASSERT here leaves client null; GoogleTest then skips the test body but still runs
// TearDown, whose resets accept null pointers.
void ServerE2eTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name are both in the path, so two tests do not share a database.
    dbPath = QuorTest::ScratchPath(std::string("server_e2e_") + info->test_suite_name() + "_" + info->name()) + ".db";
    RemoveDatabase(dbPath);

    Quor::DevServer::ServerOptions options;
    options.databasePath = dbPath;
    options.passwordStrength = Quor::DevServer::PasswordHashStrength::Minimal;
    // Reads the atomic anew at each call, so Advance takes effect on a running server. The lambda
    // holds this, so the server must not outlive the fixture.
    options.clock = [this] { return now.load(); };
    server = std::make_unique<Quor::DevServer::DevServer>(std::move(options));
    ASSERT_TRUE(server->Start());
    client = MakeClient(server->BaseUrl());
}

// The client goes before the server it talks to, and the database files are deleted only after the
// server that uses them is gone.
void ServerE2eTest::TearDown() {
    client.reset();
    server.reset();
    RemoveDatabase(dbPath);
}

std::unique_ptr<NetworkRequestHandler> ServerE2eTest::MakeClient(const std::string& baseUrl, long totalTimeoutMs) {
    auto handler = std::make_unique<NetworkRequestHandler>(
        baseUrl, "build-key", Engine::Http::ClientOptions{.connectTimeoutMs = 2000, .totalTimeoutMs = totalTimeoutMs});
    // Makes the key visible in the result: "abc" becomes "text of abc".
    handler->SetLocalizer([](std::string_view key) { return "text of " + std::string(key); });
    return handler;
}

// done is checked before the first tick, so a condition that already holds costs 0 frames. Running
// out of frames is not reported as a failure here; callers must check their own result afterwards.
// The default 5000 frames sleep at least 5 seconds in total.
int ServerE2eTest::PumpUntil(NetworkRequestHandler& handler, const std::function<bool()>& done, int maxFrames) {
    int frames = 0;
    while (!done() && frames < maxFrames) {
        handler.Tick();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
}

void ServerE2eTest::PumpFrames(NetworkRequestHandler& handler, int frames) {
    for (int i = 0; i < frames; ++i) {
        handler.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ServerE2eTest::RegisterResponse ServerE2eTest::Register() {
    auto outcome = Call(AuthApi::Register(kPlatformId, kClientVersion));
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void. A
    // refusal therefore returns a default response and leaves the earlier session token in place.
    EXPECT_TRUE(outcome.reply) << "register refused with " << static_cast<int>(outcome.Code());
    if (!outcome.reply) return RegisterResponse();
    sessionToken = outcome.reply->token;
    client->SetSessionToken(sessionToken);
    return *outcome.reply;
}

std::string ServerE2eTest::Get(const std::string& url, const std::string& authorization) {
    std::optional<Engine::Http::Result> result;
    // Uses the queue's HTTP client directly, so only the header given here is passed, and the body
    // comes back unparsed.
    client->HttpClient().Get(url, {{"authorization", authorization}},
                             [&](Engine::Http::Result&& received) { result = std::move(received); });
    PumpUntil([&] { return result.has_value(); });
    EXPECT_TRUE(result) << "the catalogue download never finished";
    return result ? result->body : std::string();
}

Engine::Http::Result ServerE2eTest::PostRaw(const std::string& address, const std::string& body) {
    std::vector<Engine::Http::Header> headers = {
        {"Content-Type", "application/json"},
        {"X-Quor-ApiKey", "build-key"},
        {"X-Quor-ApiVersion", Quor::GameApi::ApiVersion::String},
    };
    // Before a Register there is no token, and the header is left out rather than sent empty.
    if (!sessionToken.empty()) headers.push_back({"X-Quor-Token", sessionToken});
    std::optional<Engine::Http::Result> result;
    client->HttpClient().Post(Quor::GameApi::ResolveRequestUrl(server->BaseUrl(), address), headers, body,
                              [&](Engine::Http::Result&& received) { result = std::move(received); });
    PumpUntil([&] { return result.has_value(); });
    EXPECT_TRUE(result) << "the raw post never finished";
    return result ? std::move(*result) : Engine::Http::Result();
}

// Returns null both when the token is refused and when the body does not parse; only the refusal
// is reported here, so callers must check the pointer.
std::shared_ptr<Quor::GameApi::DataObjects::GameData> ServerE2eTest::DownloadCatalogue() {
    auto issued = Call(AuthApi::GetGameDataToken());
    EXPECT_TRUE(issued.reply) << "catalogue token refused with " << static_cast<int>(issued.Code());
    if (!issued.reply) return nullptr;
    const std::string body = Get(issued.reply->gameDataUrl, sessionToken + "." + issued.reply->gameDataAccessToken);
    return Quor::GameApi::DataObjects::GameData::ConstructFromJson(body);
}

std::string ServerE2eTest::ClosedPortUrl() {
    // Bind an ephemeral port and close it again: nothing listens there now.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to pick a free port, which getsockname then reads back in network
    // byte order.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 1;  // nothing listens on the reserved port 1 either
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port);
}

}  // namespace QuorTest::E2e
