/*
 * Makes single launch requests fail on the local server and checks how the start-up recovers or
 * stops. Most tests prepare stored credentials or a failure rule first, start the game, run frames
 * until the menu or a popup appears, and then compare the request log, the attempt count and the
 * credentials file with what is expected. Failures during the connect or catalogue steps restart
 * the launch, up to three attempts, while an unsupported client stops it at once. Failures in
 * later requests show a popup whose button relaunches. Rules must be set before the request they
 * are meant to hit.
 */
#include "launch_fixture.h"

#include "launch/credential_store.h"
#include "server/api/methods/auth_api.h"
#include "engine/runtime/application.h"
#include "core/local_config/local_config.h"
#include "ui/framework/ui_controller.h"

#include <gtest/gtest.h>

#include <fstream>

namespace LaunchTesting {
namespace {

using Engine::Log::Level;
using Quor::CredentialStore;
using Quor::DevServer::FailureKind;
using GameState = Quor::GameController::GameState;

class LaunchFailuresTest : public LaunchFixture {
protected:
    // Shared by the two unsupported client tests. The 60 frames after the popup give an unwanted
    // restart time to show as a second request. Pressing the button must both log the update
    // address and quit. The assertion on the popup returns only from this helper, not from the
    // calling test.
    void ExpectUpdatePopupAfter(const std::string& path) {
        ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }));
        RunFrames(60);
        EXPECT_EQ(Count(path), 1) << "no restart after 2010";
        EXPECT_EQ(Controller()->LaunchAttempts(), 1);
        EXPECT_FALSE(Controller()->IsLaunchRunning());
        EXPECT_EQ(Popup()->Button().text, Quor::Localization::Localizer::GetLocalizedString("ui_error_updateClientButtonText"));
        EXPECT_FALSE(Quor::UI::UiController::Instance()->LoadingLayer()->ActiveSelf());
        Popup()->PressButton();
        EXPECT_TRUE(Logged(Level::Info, "Open in the browser: " + server->BaseUrl() + "/update/android"));
        EXPECT_TRUE(Engine::Application::IsQuitting());
    }
};

TEST_F(LaunchFailuresTest, RefusedCredentialsAreDeletedWithTheLocalSettingsAndTheDeviceRegistersAnew) {
    // The test's database is new, so the server does not know this account and refuses it. That is
    // what leads from authenticate to register in the log below.
    ASSERT_TRUE(CredentialStore(987654, "unknown-device", "wrong-password").Save());
    std::ofstream(Quor::LocalConfig::LocalSettingsPath()) << "settings";
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    const auto log = Requests();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "game/auth/authenticate");
    EXPECT_EQ(log[1], "game/auth/register");
    // The refused authenticate is attempt one and the registration that reaches the menu is
    // attempt two.
    EXPECT_EQ(Controller()->LaunchAttempts(), 2) << "the restart counts as one more attempt";
    const auto stored = CredentialStore::Load();
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(stored->UserId, 987654);
    EXPECT_TRUE(Logged(Level::Info, "Restarting the launch routine"));
}

TEST_F(LaunchFailuresTest, AnUnusableCredentialsFileIsKeptAsideAndTheDeviceRegistersAnew) {
    // The text breaks off inside the password string, without its closing quote and brace, so it
    // is not valid JSON although the user id in it looks usable.
    const std::string damaged = R"({"version":2,"userId":55,"deviceId":"old-device","password":"secretbox:1:AAAA)";
    std::ofstream(CredentialStore::CredentialsFilePath()) << damaged;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    // No authenticate at all shows that nothing from the damaged file was sent to the server.
    EXPECT_EQ(Count("game/auth/authenticate"), 0);
    EXPECT_EQ(Count("game/auth/register"), 1);
    ASSERT_TRUE(CredentialStore::Load().has_value()) << "the new account is stored";

    std::vector<fs::path> aside;
    // Only the start of the name is fixed, so the folder is searched by prefix. Exactly one match
    // is expected, and its bytes must equal the damaged text.
    for (const auto& entry : fs::directory_iterator(root / "data"))
        if (entry.path().filename().string().starts_with("credentials.unreadable-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
    EXPECT_TRUE(Logged(Level::Warning, aside[0].filename().string()));
}

// A success envelope without the account or session it should carry is no
// reply: the step fails as not received and nothing of it is kept.
TEST_F(LaunchFailuresTest, ARegisterReplyWithoutItsAccountIsNotBelievedAndNothingIsStored) {
    // Without a count the rule applies to every attempt, so the launch uses up all three.
    Fail("game/auth/register", FailureKind::EnvelopeOnly);
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }));
    RunFrames(60);
    // Nothing is stored after a failed registration, so each attempt registers again instead of
    // authenticating, and the whole log is three equal paths.
    EXPECT_EQ(Requests(), std::vector<std::string>(3, "game/auth/register")) << "no step runs past the connect";
    EXPECT_TRUE(Logged(Level::Warning, "Launch step game/auth/register failed with code 0"));
    EXPECT_TRUE(Logged(Level::Error, "Failed to launch after 3 attempts. Aborting."));
    EXPECT_FALSE(fs::exists(CredentialStore::CredentialsFilePath()));
    EXPECT_FALSE(Controller()->IsAuthenticated());
    EXPECT_EQ(Controller()->UserId(), -1) << "never set";
    EXPECT_FALSE(Logged(Level::Info, "Session 0 started"));
    EXPECT_FALSE(Controller()->IsHeartbeatRunning());
    EXPECT_EQ(Popup()->Button().text, Quor::Localization::Localizer::GetLocalizedString("ui_popup_closeButton"));
}

TEST_F(LaunchFailuresTest, AnAuthenticateReplyWithoutASessionTokenIsNotBelievedAndTheLaunchRestarts) {
    // A first, undisturbed launch creates a real account, so the restarted process has valid
    // credentials to authenticate with.
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    const auto stored = CredentialStore::Load();
    ASSERT_TRUE(stored.has_value());
    // The raw bytes are kept so that even a rewrite of the file with the same account would be
    // noticed if it changed anything.
    std::ifstream before(CredentialStore::CredentialsFilePath());
    const std::string storedBytes(std::istreambuf_iterator<char>(before), {});

    // The server outlives RestartProcess, so a rule set now is still waiting for the new process.
    // Its count of 1 spoils the first authenticate and lets the second through.
    Fail("game/auth/authenticate", FailureKind::EnvelopeOnly, 1);
    RestartProcess();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    const auto log = Requests();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "game/auth/authenticate");
    EXPECT_EQ(log[1], "game/auth/authenticate") << "the empty session goes no further than the connect";
    EXPECT_EQ(Count("game/auth/register"), 0) << "the account is kept";
    // The restart cleared the static state, so the count covers only the second process: one
    // failed attempt and one good one.
    EXPECT_EQ(Controller()->LaunchAttempts(), 2);
    EXPECT_TRUE(Logged(Level::Warning, "Launch step game/auth/authenticate failed with code 0"));
    EXPECT_FALSE(Logged(Level::Info, "Session 0 started"));
    EXPECT_EQ(Controller()->UserId(), stored->UserId);
    std::ifstream after(CredentialStore::CredentialsFilePath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), storedBytes);
}

TEST_F(LaunchFailuresTest, ThreeFailedCatalogueTokensEndInThePopupThatOnlyQuits) {
    Fail("game/auth/game-data-token", FailureKind::Fail);
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }));
    RunFrames(60);
    // One token request per attempt. The first attempt connects by registering and the other two
    // by authenticating, which gives the counts of 1 and 2 below.
    EXPECT_EQ(Count("game/auth/game-data-token"), 3);
    EXPECT_EQ(Count("game/auth/register"), 1);
    EXPECT_EQ(Count("game/auth/authenticate"), 2) << "each later attempt connects again, with the stored credentials";
    EXPECT_TRUE(Logged(Level::Error, "Failed to launch after 3 attempts. Aborting."));
    EXPECT_EQ(Controller()->LaunchAttempts(), 3);
    EXPECT_FALSE(Controller()->IsHeartbeatRunning());
    Quor::UI::GlobalPopup* popup = Popup();
    EXPECT_EQ(popup->Button().text, Quor::Localization::Localizer::GetLocalizedString("ui_popup_closeButton"));
    EXPECT_EQ(popup->Button().color, Quor::UI::ButtonColor::Red);
    EXPECT_EQ(popup->Body(), "Unable to connect to the game server. Please try again later.");
    // Checked before and after the press, to show that the button quits the game and not the
    // failure itself.
    EXPECT_FALSE(Engine::Application::IsQuitting());
    popup->PressButton();
    EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST_F(LaunchFailuresTest, AnUnsupportedClientAtRegisterStopsTheLaunchAtTheUpdatePopup) {
    Fail("game/auth/register", FailureKind::ClientVersionNotSupported);
    StartGame();
    ExpectUpdatePopupAfter("game/auth/register");
}

TEST_F(LaunchFailuresTest, AnUnsupportedClientAtAuthenticateStopsTheLaunchAtTheUpdatePopup) {
    // With stored credentials the launch authenticates instead of registering, so the failure rule
    // is reached. The values need not be valid, since the rule decides the answer.
    ASSERT_TRUE(CredentialStore(1, "d", "p").Save());
    Fail("game/auth/authenticate", FailureKind::ClientVersionNotSupported);
    StartGame();
    ExpectUpdatePopupAfter("game/auth/authenticate");
    EXPECT_TRUE(CredentialStore::Load().has_value()) << "2010 keeps the account";
}

TEST_F(LaunchFailuresTest, AFailedCatalogueDownloadRestartsTheLaunch) {
    // Only the first download fails: attempt one stops there and attempt two fetches the catalogue
    // again, hence two attempts and two requests.
    Fail("game-data", FailureKind::Fail, 1);
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    EXPECT_EQ(Controller()->LaunchAttempts(), 2);
    EXPECT_EQ(Count("game-data"), 2);
    EXPECT_TRUE(Logged(Level::Error, "The downloaded catalogue could not be read"));
}

TEST_F(LaunchFailuresTest, AFailedInboxShowsTheNetworkErrorOnceAndItsButtonRelaunches) {
    // The rule is used up by one failure, so the relaunch behind the popup's button can get past
    // the inbox.
    Fail("game/inbox/get-messages", FailureKind::Fail, 1);
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }));
    // A long run of frames, so that a second popup or a launch continuing by itself would have
    // time to appear.
    RunFrames(300);
    EXPECT_EQ(Controller()->CurrentGameState(), GameState::Launching) << "the loading screen stays up";
    // The ads state is requested after the inbox, so a count of zero shows that the sequence
    // stopped at the failure.
    EXPECT_EQ(Count("game/ads/get-state"), 0);
    EXPECT_TRUE(Controller()->IsShowingNetworkError());
    std::vector<Quor::UI::GlobalPopup*> popups;
    Engine::World::Get().FindObjectsOfType(popups);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(Popup()->Body(), "Something went wrong talking to the game server (code 3000): Injected test failure");

    // The relaunch happens in the same process, where Requests() would still include the first
    // launch. The log's length is noted here so that only later entries are examined.
    const std::size_t before = server->RequestLog().size();
    Popup()->PressButton();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    EXPECT_FALSE(Controller()->IsShowingNetworkError());
    const auto log = server->RequestLog();
    const std::vector<std::string> relaunched(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
    ASSERT_FALSE(relaunched.empty());
    EXPECT_EQ(relaunched.front(), "game/auth/authenticate") << "the relaunch runs every step again";
    EXPECT_EQ(std::count(relaunched.begin(), relaunched.end(), "game/inbox/get-messages"), 1);
}

TEST_F(LaunchFailuresTest, TwoUnhandledErrorsShowOnePopupAndAfterItsButtonALaterErrorShowsOneAgain) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    // Heartbeats carry no error handler of their own: their failures reach the default one.
    Fail("game/auth/heartbeat", FailureKind::Fail);
    // Sends the given number of heartbeats and waits until all have failed, which matters because
    // the handlers write to a local counter by reference. The extra frames give a popup time to
    // appear.
    auto failingRequests = [&](int count) {
        int answered = 0;
        for (int i = 0; i < count; ++i)
            Quor::GameApi::Methods::AuthApi::Heartbeat()
                .SetErrorHandler([&](const Quor::GameApi::Request&, const Quor::GameApi::Response&) {
                    ++answered;
                    // Returning Unhandled counts the answer but still passes the error on to the
                    // default handler, which shows the popup.
                    return Quor::GameApi::ErrorHandlerResult::Unhandled;
                })
                .Send(*Controller()->RequestHandler());
        ASSERT_TRUE(RunUntil([&] { return answered == count; }));
        RunFrames(5);
    };
    auto popups = [] {
        std::vector<Quor::UI::GlobalPopup*> found;
        Engine::World::Get().FindObjectsOfType(found);
        return found.size();
    };

    // An assertion inside the lambda ends only the lambda, so this wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(failingRequests(2));
    EXPECT_EQ(popups(), 1u);
    EXPECT_TRUE(Controller()->IsShowingNetworkError());

    Popup()->PressButton();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    EXPECT_EQ(popups(), 0u);
    EXPECT_FALSE(Controller()->IsShowingNetworkError());

    // The heartbeat rule has no count and is still in force after the relaunch, so this request
    // fails too. One popup now shows that the earlier one did not suppress later errors for good.
    ASSERT_NO_FATAL_FAILURE(failingRequests(1));
    EXPECT_EQ(popups(), 1u) << "the relaunch let the next failure show its popup";
    EXPECT_TRUE(Controller()->IsShowingNetworkError());
    EXPECT_EQ(Popup()->Button().text, Quor::Localization::Localizer::GetLocalizedString("ui_popup_okButton"));
}

}  // namespace
}  // namespace LaunchTesting
