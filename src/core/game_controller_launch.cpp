// GameController: the launch routine, its connect step, the session with its
// heartbeat, and the completion into the first screen.

#include "core/game_controller.h"

#include "core/launch/app_version.h"
#include "core/launch/startup_options.h"
#include "core/launch/credential_store.h"
#include "core/launch/launch_waits.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "server/api/methods/auth_api.h"
#include "server/api/network_request_handler.h"
#include "server/local_config/local_config.h"
#include "server/local_config/local_data.h"
#include "server/registries/entity_list_assets.h"
#include "services/attribution/apps_flyer_controller.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/ui_controller.h"

#include <chrono>
#include <memory>

namespace Quor {

using GameApi::Methods::AuthApi;

// Ties the loading screen to the launch. The screen takes this object as its progress provider and
// reports the end of the minimum time through OnLoadScreenComplete, the flag CompleteLaunchRoutine
// waits for. The "Launcher" object is destroyed even when LaunchGame refuses to start.
void GameController::AppOpenLaunch(UI::LoadingScreen* loadingScreen, Callback callback) {
    UI::UiController* ui = UI::UiController::Instance();
    if (ui && loadingScreen) ui->SetLoadingScreen(*loadingScreen);
    if (loadingScreen) loadingScreen->ResetProgress(minLaunchTime, [this] { OnLoadScreenComplete(); }, this);
    // No screen to wait for: the minimum time has nothing to hold up.
    else OnLoadScreenComplete();
    LaunchGame(std::move(callback));
    if (Engine::GameObject* launcher = Engine::GameObject::Find("Launcher")) Engine::Destroy(*launcher);
}

// Starts a launch only while launchAttempts is 0; otherwise it logs a warning and drops the
// callback without calling it. The state is assigned directly instead of through ChangeGameState,
// so nothing here raises GameStateChanging or GameStateChanged for Launching.
void GameController::LaunchGame(Callback callback) {
    if (launchAttempts != 0) {
        Engine::Log::Warning("Cannot launch the game while running");
        return;
    }
    loadProgress = 0;
    currentGameState = GameState::Launching;
    Engine::Log::Info("Game state set to Launching");
    AdvanceLaunchSequence(PerformLaunch(std::move(callback)));
}

// launchRoutine holds just the step started last, so IsLaunchRunning answers for that step.
void GameController::AdvanceLaunchSequence(Engine::Routine step) { launchRoutine = StartRoutine(std::move(step)); }

void GameController::IncrementLoadProgress() {
    ++loadProgress;
    Engine::Log::Info("Launch progress {0}/{1}", loadProgress, loadProgressStepsTotal);
}

// Runs the steps strictly in order: a step that stays waiting after a failure also holds back
// everything after it, including the callback.
Engine::Routine GameController::PerformLaunch(Callback callback) {
    ++launchAttempts;
    Engine::Log::Info("Launch started (attempt {0} of {1})", launchAttempts, MaxLaunchTries);
    // Set before the server steps, since the terms prompt can come up while the player record is
    // applied.
    SetAcceptTermsHeadless(CurrentStartupOptions().acceptTerms);
    co_await ConnectToServer();
    co_await GetServerData();
    CompleteLaunch(std::move(callback));
}

// Connect: the stored device credentials authenticate; without them the
// device registers. Then the heartbeat starts.
Engine::Routine GameController::ConnectToServer() {
    std::optional<CredentialStore> credentials = CredentialStore::Load();
    IncrementLoadProgress();
    if (credentials) co_await AuthenticateUserAccount(std::move(*credentials));
    else co_await RegisterUserAccount();
    // A repeated connect may find the loop of the previous session still running; without this
    // stop two loops would send heartbeats.
    StopRoutineIfRunning(heartbeatRoutine);
    // The first heartbeat is due a full interval after connecting: connected at 12.5 s, it goes
    // out at about 72.5 s.
    lastHeartbeatTime = Engine::Time::RealtimeSinceStartup();
    heartbeatRoutine = StartRoutine(DoHeartbeat());
    IncrementLoadProgress();
}

Engine::Routine GameController::RegisterUserAccount() {
    Engine::Log::Info("Registering a new device account");
    // The reply callback holds its own copy of this handle and lowers the flag through it. In this
    // function only a successful reply does so, which keeps the routine waiting after an error.
    Launch::Flag waiting = Launch::RaisedFlag();
    if (!networkRequestHandler) {
        // Nothing can reach the server: as a failed register.
        // Retrying cannot help: the quit-only popup at once.
        Engine::Log::Error("The launch cannot reach the game server without server info");
        // Nothing lowers the flag on this path, so the routine stays at the wait below and never
        // reaches the send, which dereferences the missing handler.
        ShowUnableToConnectPopup();
        co_await Launch::WhileRaised(waiting);
    }
    AuthApi::Register(GetPlatformId(), std::string(ApplicationVersion()))
        .SetCallback([this, waiting](const AuthApi::RegisterResponse& reply) {
            userId = reply.userId;
            // A failed save does not stop the launch: the session still starts with the account
            // just registered.
            if (!CredentialStore(reply.userId, reply.deviceId, reply.password).Save())
                Engine::Log::Warning("The new device account could not be stored; the next launch registers again");
            StartSession(reply.token, reply.sessionId);
            *waiting = false;
        })
        .SetErrorHandler([this](const GameApi::Request& request, const GameApi::Response& reply) {
            return RegisterErrorHandler(request, reply);
        })
        .Send(*networkRequestHandler);
    co_await Launch::WhileRaised(waiting);
}

Engine::Routine GameController::AuthenticateUserAccount(CredentialStore credentials) {
    Engine::Log::Info("Authenticating device account {0}", credentials.UserId);
    Launch::Flag waiting = Launch::RaisedFlag();
    if (!networkRequestHandler) {
        // Retrying cannot help: the quit-only popup at once.
        Engine::Log::Error("The launch cannot reach the game server without server info");
        ShowUnableToConnectPopup();
        co_await Launch::WhileRaised(waiting);
    }
    // Copied so that the callback carries the id by value. The user id comes from the stored
    // credentials here, whereas registering takes it from the reply.
    const std::int64_t storedUserId = credentials.UserId;
    AuthApi::Authenticate(credentials.UserId, credentials.DeviceId, credentials.Password, GetPlatformId(),
                          std::string(ApplicationVersion()))
        .SetCallback([this, waiting, storedUserId](const AuthApi::AuthenticateResponse& reply) {
            StartSession(reply.token, reply.sessionId);
            userId = storedUserId;
            *waiting = false;
        })
        .SetErrorHandler([this](const GameApi::Request& request, const GameApi::Response& reply) {
            return AuthenticateErrorHandler(request, reply);
        })
        .Send(*networkRequestHandler);
    co_await Launch::WhileRaised(waiting);
}

void GameController::StartSession(std::string token, std::int64_t sessionId) {
    // The token is moved into the member first, so the handler below must be given sessionToken
    // and not the emptied parameter.
    sessionToken = std::move(token);
    quorSessionId = sessionId;
    isAuthenticated = true;
    if (networkRequestHandler) networkRequestHandler->SetSessionToken(sessionToken);
    Engine::Log::Info("Session {0} started", sessionId);
}

// Every 60 s of real time, counted from the last heartbeat sent (the resume
// heartbeat included), so two never go out together.
Engine::Routine GameController::DoHeartbeat() {
    while (true) {
        // Recomputed on every pass because SendHeartbeat can also be called from outside the loop.
        // With the last one sent at 100 s, the loop sleeps until 160 s; if another goes out at 150
        // s, it wakes at 160 s, finds 210 s due and sleeps 50 s more.
        const double due = lastHeartbeatTime + HeartbeatIntervalSeconds;
        const double now = Engine::Time::RealtimeSinceStartup();
        if (now < due) {
            co_await Engine::RealSeconds{static_cast<float>(due - now)};
            continue;
        }
        SendHeartbeat();
        co_await Engine::NextFrame{};
    }
}

void GameController::SendHeartbeat() {
    // Stamped before the handler check, so that without a handler the loop still sleeps a full
    // interval instead of coming back every frame.
    lastHeartbeatTime = Engine::Time::RealtimeSinceStartup();
    if (!networkRequestHandler) return;
    AuthApi::Heartbeat().SetCallback([](const AuthApi::HeartbeatResponse&) {}).Send(*networkRequestHandler);
}

// Hands over from PerformLaunch to a separate routine, which becomes the one launchRoutine tracks.
void GameController::CompleteLaunch(Callback callback) {
    IncrementLoadProgress();
    AdvanceLaunchSequence(CompleteLaunchRoutine(std::move(callback)));
}

Engine::Routine GameController::CompleteLaunchRoutine(Callback callback) {
    // Data that arrives early waits here for the minimum screen time; a launch without a loading
    // screen has the flag set already.
    co_await Engine::Until{[this] { return pastMinLaunchTime; }};
    // Cleared before the callback, so that code run from it no longer finds this routine recorded
    // as the current launch step.
    launchRoutine = {};
    using namespace std::chrono;
    // Whole seconds since the Unix epoch; opened at 1000 and loaded at 1007, the reported load
    // time is 7.
    appLoadCompleteTimeStamp = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    AppsFlyerController::AppLoad(static_cast<float>(appLoadCompleteTimeStamp - appOpenTimeStamp));
    LocalConfig& settings = GetLocalConfig();
    // Any difference counts, a downgrade included. Storing the new version keeps the next start
    // from reporting the same update again.
    if (settings.Data().clientVersion != ApplicationVersion()) {
        AppsFlyerController::AppUpdate(std::string(ApplicationVersion()));
        settings.Data().clientVersion = std::string(ApplicationVersion());
        settings.Save();
    }
    Engine::Log::Info("Launch complete");
    if (callback) callback();
}

// The end of every launch: a new player's first play goes straight into the
// first chapter, everyone else to the main menu.
void GameController::EnterFtueOrMainMenu() {
    // First play means bit 0 of tutorialProgression is clear: 0 and 2 qualify, 1 and 3 do not.
    // Even then, an intro already recorded leads to the menu.
    if (!IsFirstPlay() || FirstPlayIntroRecorded()) {
        ChangeGameState(GameState::InMenu);
        return;
    }
    RecordFirstPlayIntro();
    StartFtue();
}

void GameController::StartFtue() {
    // Guards the front() call below, which is undefined on an empty list.
    if (chapters.empty()) {
        Engine::Log::Error("No chapter to start the first play with; entering the main menu");
        ChangeGameState(GameState::InMenu);
        return;
    }
    selectedChapter = chapters.front();
    Engine::Log::Info("First play: starting chapter {0}", selectedChapter->id);
    // StartChapterMode is passed as the callback of the state change, so it runs as part of
    // completing the change to InLevel, which follows the fade.
    ChangeGameState(GameState::InLevel, [this] { StartChapterMode(); });
}

void GameController::StartChapterMode() {
    // The chapter run is not part of this build yet.
    Engine::Log::Warning("The chapter is not available yet; entering the main menu instead");
    ChangeGameState(GameState::InMenu);
}

}  // namespace Quor
