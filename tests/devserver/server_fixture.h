/*
 * Gives each test its own server, client and database file. SetUp clears leftovers and starts the
 * server; Login registers an account and keeps the reply, from which Reauthenticate takes its
 * credentials, so Login must come first. A test that needs other settings changes a copy of
 * TestOptions and passes it to StartServer, which replaces the running server and leaves the
 * database file in place. The server takes its time from now, so Advance moves it without waiting.
 */
#pragma once
// Starts a dev server in-process on an ephemeral loopback port with the
// test catalogue, a fast password hash and a clock the test moves.

#include "devserver/api_client.h"
#include "devserver/dev_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <memory>
#include "scratch_path.h"

namespace Quor::DevServer::Testing {

// 2025-01-01T00:00:00Z
inline constexpr std::int64_t kStartTime = 1'735'689'600;

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dbPath = QuorTest::ScratchPath(std::string("devserver_") + info->test_suite_name() + "_" + info->name()) + ".db";
        // A run that was cut short never reached TearDown and may have left its database behind.
        RemoveDatabase();
        StartServer();
    }
    void TearDown() override {
        client.reset();
        // The server must be gone before its database files are removed, and before now, which its
        // clock reads, is destroyed.
        server.reset();
        RemoveDatabase();
    }
    void RemoveDatabase() {
        // The suffixed names are the side files SQLite keeps in WAL mode. A missing file only
        // makes remove fail, and that result is ignored.
        for (const char* suffix : {"", "-wal", "-shm"}) std::remove((dbPath + suffix).c_str());
    }

    // Options the fixture uses; tests may change them before StartServer.
    ServerOptions TestOptions() {
        ServerOptions options;
        options.cataloguePath = QUOR_DEVSERVER_TEST_CATALOGUE;
        options.databasePath = dbPath;
        options.passwordStrength = PasswordHashStrength::Minimal;
        options.clock = [this] { return now.load(); };
        return options;
    }

    void StartServer(ServerOptions options) {
        client.reset();
        server = std::make_unique<DevServer>(std::move(options));
        // On failure this returns with client still null; when called from SetUp, the test body is
        // then skipped.
        ASSERT_TRUE(server->Start());
        client = std::make_unique<ApiClient>(server->Port());
    }
    void StartServer() { StartServer(TestOptions()); }

    // Registers and returns the session token.
    std::string Login() {
        const auto reply = RegisterAccount(*client);
        EXPECT_EQ(reply.value("code", 0), 1000);
        account = reply;
        return reply.value("token", "");
    }

    // A new session for the last registered account, as a relaunch would open.
    std::string Reauthenticate() {
        const auto reply = client->Post("game/auth/authenticate", {{"user_id", account["user_id"]},
                                                                   {"device_id", account["device_id"]},
                                                                   {"password", account["password"]},
                                                                   {"platform_id", 4},
                                                                   {"client_version", "1.2.3"}});
        EXPECT_EQ(reply.value("code", 0), 1000);
        return reply.value("token", "");
    }

    nlohmann::json Call(const std::string& path, const std::string& token,
                        const nlohmann::json& body = nlohmann::json::object()) {
        return client->Post(path, body, token);
    }

    void Advance(std::int64_t seconds) { now += seconds; }

    // Atomic because the server may read the clock on its own threads while the test moves it.
    std::atomic<std::int64_t> now{kStartTime};
    std::string dbPath;
    std::unique_ptr<DevServer> server;
    std::unique_ptr<ApiClient> client;
    nlohmann::json account;
};

}  // namespace Quor::DevServer::Testing
