#include "launch_fixture.h"

#include "server/api/network_request_handler.h"

#include <gtest/gtest.h>

namespace LaunchTesting {
namespace {

using Engine::Log::Level;
using Quor::DevServer::FailureKind;

constexpr const char* kHeartbeat = "game/auth/heartbeat";

class LaunchSessionTest : public LaunchFixture {
protected:
    // Frames of a quarter second of both game and real time.
    void RunSeconds(double seconds) {
        for (double run = 0; run < seconds; run += 0.25) {
            Frames(1, 0.25);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        RunFrames(10);  // let a request just sent reach the server, however busy the machine
        auto* queue = Controller() ? dynamic_cast<Quor::NetworkRequestHandler*>(Controller()->RequestHandler()) : nullptr;
        if (queue) {
            EXPECT_TRUE(RunUntil([&] { return queue->QueuedCount() == 0; }));
        }
    }
    // The app in the background for a while: no frames run meanwhile.
    void Background(double seconds) {
        Engine::Runtime::Get().SetPaused(true);
        clock.Advance(seconds);
        Engine::Runtime::Get().SetPaused(false);
    }
    // Launches to the menu and returns the clock time of the connect step.
    double LaunchToMenu() {
        StartGame();
        EXPECT_TRUE(RunUntil([&] { return Controller() && Controller()->LoadProgress() >= 2; }));
        const double connectedAt = clock.Now();
        EXPECT_TRUE(RunUntil([&] { return InMenu(); }));
        return connectedAt;
    }
};

TEST_F(LaunchSessionTest, TheHeartbeatGoesOutEverySixtySecondsOfRealTime) {
    const double connectedAt = LaunchToMenu();
    RunSeconds(connectedAt + 58.5 - clock.Now());
    EXPECT_EQ(Count(kHeartbeat), 0);
    RunSeconds(2.0);
    EXPECT_EQ(Count(kHeartbeat), 1);
    RunSeconds(60.0);
    EXPECT_EQ(Count(kHeartbeat), 2);
    EXPECT_TRUE(Controller()->IsHeartbeatRunning());
}

TEST_F(LaunchSessionTest, AResumeWithinTheSessionSendsExactlyOneHeartbeat) {
    LaunchToMenu();
    RunSeconds(10.0);
    const std::size_t before = Requests().size();
    Background(100.0);  // past the loop's 60 s, within the 270 s window
    RunSeconds(5.0);
    EXPECT_EQ(Count(kHeartbeat), 1) << "the resume's heartbeat stands for the loop's";
    EXPECT_EQ(Requests().size(), before + 1);
    EXPECT_TRUE(InMenu());
    RunSeconds(50.0);
    EXPECT_EQ(Count(kHeartbeat), 1);
    RunSeconds(10.0);
    EXPECT_EQ(Count(kHeartbeat), 2) << "the loop counts from the resume's heartbeat";
}

TEST_F(LaunchSessionTest, AResumeAfterTheSessionWindowRelaunches) {
    LaunchToMenu();
    Background(300.0);
    EXPECT_TRUE(Logged(Level::Info, "Relaunching the game"));
    EXPECT_EQ(Controller()->CurrentGameState(), Quor::GameController::GameState::Launching);
    EXPECT_FALSE(Controller()->IsAuthenticated());
    const std::size_t before = Requests().size();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    const auto log = Requests();
    EXPECT_EQ(log[before], "game/auth/authenticate");
    EXPECT_EQ(Count(kHeartbeat), 0);
}

TEST_F(LaunchSessionTest, OnlyOneHeartbeatRunsAfterRestarts) {
    Fail("game/auth/user-data", FailureKind::Fail, 2);
    LaunchToMenu();
    EXPECT_EQ(Controller()->LaunchAttempts(), 3);
    // Every restart started the loop again from its own connect. The last
    // connect came before the menu, so its loop has sent one heartbeat 75 s
    // later; a loop left over from an earlier attempt would have sent another.
    // (How much clock time the restarts take depends on the machine's load.)
    RunSeconds(75.0);
    EXPECT_EQ(Count(kHeartbeat), 1);
}

}  // namespace
}  // namespace LaunchTesting
