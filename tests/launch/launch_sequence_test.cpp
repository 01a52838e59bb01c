/*
 * Launches the game against the local server and checks the requests sent, the logged progress and
 * the state the launch ends in. One test runs two processes in a row, so the second starts from
 * the credentials and accepted terms the first left behind. The others cover launches that must
 * wait, for the loading screen's minimum time or for the terms.
 */
#include "launch_fixture.h"
#include <filesystem>
#include <algorithm>
#include "engine/storage/data_folder.h"
#include "services/analytics/ftue_events.h"

#include "launch/credential_store.h"
#include "server/inventory/inventory.h"

#include <gtest/gtest.h>

namespace LaunchTesting {
namespace {

using Engine::Log::Level;
using Quor::CredentialStore;
using GameState = Quor::GameController::GameState;

// Takes head by value, so the extended copy can be returned. It joins the login requests, which
// differ between the runs, to the shared DataSteps().
std::vector<std::string> Concat(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class LaunchSequenceTest : public LaunchFixture {};

TEST_F(LaunchSequenceTest, AFirstRunRegistersAndASecondRunAuthenticatesWithTheStoredCredentials) {
    // A brand-new installation: no first-play record.
    std::filesystem::remove(Engine::Storage::DataFolder() / Quor::Analytics::FtueEvents::FileName);
    StartGame();
    // The first play goes from the launch straight into the first chapter's start.
    ASSERT_TRUE(RunUntil([&] { return InState(GameState::InLevel) && Count("game/chapters/start") == 1; }));
    std::vector<std::string> launched = Requests();
    // By now the list also holds the chapter start, so it is cut to the launch's first ten: five
    // login requests, then DataSteps(). The min keeps resize from padding a shorter list with
    // empty strings.
    launched.resize(std::min<std::size_t>(launched.size(), 10));
    EXPECT_EQ(launched, Concat({"game/auth/register", "game/auth/game-data-token", "game-data", "game/auth/user-data",
                                "game/auth/update-legal"},
                               DataSteps()));
    for (int step = 1; step <= 13; ++step)
        EXPECT_TRUE(Logged(Level::Info, "Launch progress " + std::to_string(step) + "/13")) << step;
    EXPECT_EQ(Controller()->LoadProgress(), 13);
    EXPECT_EQ(Controller()->LaunchAttempts(), 1);
    EXPECT_TRUE(Controller()->IsAuthenticated());
    ASSERT_NE(Controller()->GetInventory(), nullptr);
    EXPECT_FALSE(Controller()->GetInventory()->GetAllWeapons().empty());
    // A brand-new player is on a first play: the completion takes the tutorial branch.
    EXPECT_TRUE(Logged(Level::Info, "First play: starting chapter"));
    EXPECT_TRUE(Logged(Level::Info, "Game state changed to InLevel"));
    EXPECT_FALSE(Logged(Level::Info, "Game state changed to InMenu"));
    const auto stored = CredentialStore::Load();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->UserId, Controller()->UserId());

    // The first run logged the two lines denied below, so the sink is emptied before the second
    // process starts.
    sink->Clear();
    RestartProcess();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    // The terms were accepted on the first run, so no update-legal this time.
    EXPECT_EQ(Requests(), Concat({"game/auth/authenticate", "game/auth/game-data-token", "game-data",
                                  "game/auth/user-data"},
                                 DataSteps()));
    EXPECT_EQ(Controller()->UserId(), stored->UserId);
    EXPECT_FALSE(Logged(Level::Info, "First play: starting chapter")) << "the intro step is recorded";
    EXPECT_FALSE(Logged(Level::Info, "Game state changed to InLevel"));
}

TEST_F(LaunchSequenceTest, TheLoadingScreenHoldsTheMenuForItsMinimumTime) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Controller() && Controller()->LoadProgress() == 13; }));
    // All thirteen steps are done, yet the state must not change until the minimum time has passed
    // as well.
    EXPECT_EQ(Controller()->CurrentGameState(), GameState::Launching);
    ASSERT_TRUE(RunUntil([&] { return !InState(GameState::Launching); }));
    EXPECT_GE(clock.Now(), 4.0);
    EXPECT_TRUE(Controller()->PastMinLaunchTime());
}

TEST_F(LaunchSequenceTest, WithoutTheTermsAcceptedTheLaunchWaitsAtFiveOfThirteen) {
    StartGame(/*acceptTerms=*/false);
    ASSERT_TRUE(RunUntil([&] { return Count("game/auth/user-data") == 1; }));
    // A missing step cannot be waited for, so the launch gets 600 frames in which it could wrongly
    // move on.
    RunFrames(600);
    EXPECT_EQ(Controller()->LoadProgress(), 5);
    EXPECT_EQ(Controller()->CurrentGameState(), GameState::Launching);
    EXPECT_EQ(Count("game/store/get-items"), 0);
}

}  // namespace
}  // namespace LaunchTesting
