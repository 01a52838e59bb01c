// The real quor executable, headless, against the local game server in this
// test process: the requests of a first run that registers and of a second
// run that authenticates, in order, and the heartbeat after a minute.

#include "devserver/dev_server.h"
#include "e2e/support/quor_process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using RunResult = E2eTesting::QuorRun;

class QuorBinaryLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quor_binary_launch_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        Quor::DevServer::ServerOptions options;
        options.databasePath = (root / "server.db").string();
        options.passwordStrength = Quor::DevServer::PasswordHashStrength::Minimal;
        options.recordRequests = true;
        server = std::make_unique<Quor::DevServer::DevServer>(std::move(options));
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        server.reset();
        fs::remove_all(root);
    }

    // Runs quor for the given wall seconds with its output in a file
    // (with --testbed, the launch ends in the testbed scene).
    RunResult RunQuor(double seconds, bool testbed = false) {
        std::vector<std::string> args = {"--server-url", server->BaseUrl(), "--data-dir", (root / "data").string(),
                                         "--accept-terms", "--seconds", std::to_string(seconds)};
        if (testbed) args.insert(args.begin(), {"--headless", "--testbed"});
        return E2eTesting::RunQuorProcess(QUOR_BINARY, args, root / "config", root / "quor.log");
    }

    // The paths served since the previous call.
    std::vector<std::string> NewRequests() {
        std::vector<std::string> log = server->RequestLog();
        std::vector<std::string> fresh(log.begin() + static_cast<std::ptrdiff_t>(seen), log.end());
        seen = log.size();
        return fresh;
    }

    fs::path root;
    std::unique_ptr<Quor::DevServer::DevServer> server;
    std::size_t seen = 0;
};

const std::vector<std::string> kDataSteps = {"game/store/get-items", "game/daily-rewards/get-state",
                                             "game/idle-rewards/get-state", "game/inbox/get-messages",
                                             "game/ads/get-state"};

std::vector<std::string> Expected(std::vector<std::string> head, const std::vector<std::string>& tail = kDataSteps) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(QuorBinaryLaunchTest, AFirstRunRegistersAndASecondRunAuthenticatesAndKeepsItsSessionAlive) {
    // The first play goes from the launch straight into the first chapter's run.
    RunResult first = RunQuor(8.0);
    EXPECT_EQ(first.exitCode, 0) << first.log;
    const std::vector<std::string> launch = Expected({"game/auth/register", "game/auth/game-data-token", "game-data",
                                                      "game/auth/user-data", "game/auth/update-legal"},
                                                     Expected(kDataSteps, {"game/chapters/start"}));
    std::vector<std::string> firstRequests = NewRequests();
    ASSERT_GE(firstRequests.size(), launch.size()) << first.log;
    // What the run sends after its start depends on how far it got in the time given.
    firstRequests.resize(launch.size());
    EXPECT_EQ(firstRequests, launch) << first.log;
    EXPECT_NE(first.log.find("Launch progress 13/13"), std::string::npos) << first.log;
    EXPECT_NE(first.log.find("First play: starting chapter"), std::string::npos) << first.log;
    EXPECT_EQ(first.log.find("Game state changed to InMenu"), std::string::npos) << first.log;
    EXPECT_TRUE(fs::exists(root / "data" / "credentials.json"));
    EXPECT_TRUE(fs::exists(root / "config" / "quor" / "credentials.key"));

    // Long enough for the first heartbeat, 60 s after the connect step.
    RunResult second = RunQuor(64.0);
    EXPECT_EQ(second.exitCode, 0) << second.log;
    // The run the first play left open is ended without asking, since the first play is not over.
    EXPECT_EQ(NewRequests(), Expected({"game/auth/authenticate", "game/auth/game-data-token", "game-data",
                                         "game/auth/user-data"},
                                        Expected(kDataSteps, {"game/chapters/end", "game/auth/heartbeat"})))
        << second.log;
    EXPECT_EQ(second.log.find("First play"), std::string::npos) << "the intro step was recorded by the first run";
    EXPECT_NE(second.log.find("Game state changed to InMenu"), std::string::npos) << second.log;
}

TEST_F(QuorBinaryLaunchTest, ATestbedRunLoadsEveryChaptersRoomsAndBuildsTheTestbedRoom) {
    RunResult run = RunQuor(8.0, true);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Chapter 1: 6 rooms loaded"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Chapter 2: 6 rooms loaded"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Testbed: loading scene 4"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Level hero/arena built:"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Level hero/arena constructed:"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("Game state changed to InMenu"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("[warning]"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}

}  // namespace
