/*
 * Runs the launch as a coroutine: connect by registering or authenticating the device, start the
 * heartbeat, run the server data steps, then wait out the minimum launch time and call the
 * callback. Each connect request is wrapped in a step whose reply handler calls done to let the
 * launch go on. A failure does not travel back through the coroutine; its error handler stops the
 * routine and starts a new attempt, or shows a popup when no retry is left. Init must come before
 * LaunchGame, and MarkAppOpen before completion, which reports the time since it.
 */
#include "launch/launch_sequence.h"

#include "core/local_config/local_config.h"
#include "core/local_config/local_data.h"
#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "launch/app_state_machine.h"
#include "launch/app_version.h"
#include "launch/component_part.h"
#include "launch/credential_store.h"
#include "launch/launch_step.h"
#include "launch/legal_consent.h"
#include "launch/server_session.h"
#include "launch/startup_options.h"
#include "presentation/localization/localizer.h"
#include "server/api/methods/auth_api.h"
#include "server/api/network_request_handler.h"
#include "server/api/request.h"
#include "server/api/response.h"
#include "server/attributes/brakk_attributes.h"
#include "services/attribution/apps_flyer_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/framework/global_popup.h"

#include <chrono>
#include <utility>

namespace Quor {

using GameApi::ErrorHandlerResult;
using GameApi::ResponseCode;
using GameApi::Methods::AuthApi;
using Localization::Localizer;

namespace {

std::int64_t UnixSecondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A connect reply that says success but lacks what the step keeps is worth no
// more than no reply: the step's error handler gets it as not received, as
// the queue hands on a reply that does not fit, and nothing is stored.
GameApi::Response NotReceivedReply() {
    return {ResponseCode::NotReceived, Localizer::GetLocalizedString("ui_error_unableToConnectToGameServer")};
}

}  // namespace

// The parameter is emptied by the move, so serverData's hooks are copied from this->hooks. That
// requires the hooks member to be declared before serverData, as members are initialised in
// declaration order. The lambdas capture this, so the object has to stay at one address.
LaunchSequence::LaunchSequence(Engine::Component& owner, Parts parts, Hooks hooks)
    : owner(owner),
      parts(parts),
      hooks(std::move(hooks)),
      serverData(owner, parts.state,
                 {.listAssets = this->hooks.listAssets,
                  .localConfig = this->hooks.localConfig,
                  .countStep = [this] { IncrementLoadProgress(); },
                  .restartLaunch = [this](const GameApi::Request& request, const GameApi::Response& reply) {
                      return RestartConnectionHandler(request, reply);
                  },
                  .promptToResume = this->hooks.promptToResume}) {}

// A null queue is accepted here; the launch then ends in HaltWithoutServer when it tries to
// connect.
void LaunchSequence::Init(NetworkRequestHandler* requestQueue, std::string updateUrl) {
    queue = requestQueue;
    appUpdateUrl = std::move(updateUrl);
    serverData.Init(queue);
}

void LaunchSequence::MarkAppOpen() { appOpenTimeStamp = UnixSecondsNow(); }

void LaunchSequence::LaunchGame(Callback callback) {
    // The count rises when PerformLaunch starts and stays up after the launch completes, so a
    // second launch has to go through Relaunch, which sets it back to 0.
    if (launchAttempts != 0) {
        Engine::Log::Warning("Cannot launch the game while running");
        return;
    }
    loadProgress = 0;
    parts.appState.SetLaunching();
    AdvanceLaunchSequence(PerformLaunch(std::move(callback)));
}

// Starts over from a running or a finished launch, with the full number of attempts and the
// minimum launch time to wait out again.
void LaunchSequence::Relaunch() {
    launchAttempts = 0;
    pastMinLaunchTime = false;
    parts.state.attributes.ResetAllValues();
    parts.appState.SetLaunching();
    parts.state.session.SetIsAuthenticated(false);
    if (queue) queue->Reset();
    // Has to come before the next line, which overwrites the handle; the old routine could not be
    // stopped through it afterwards.
    StopRoutineIfRunning(owner, launchRoutine);
    AdvanceLaunchSequence(PerformLaunch(hooks.enterFirstScreen));
}

void LaunchSequence::Stop() { StopRoutineIfRunning(owner, launchRoutine); }

// launchRoutine names the one current routine, which is what Stop and the error handlers act on.
void LaunchSequence::AdvanceLaunchSequence(Engine::Routine step) { launchRoutine = owner.StartRoutine(std::move(step)); }

void LaunchSequence::IncrementLoadProgress() {
    ++loadProgress;
    Engine::Log::Info("Launch progress {0}/{1}", loadProgress, hooks.loadProgressStepsTotal());
}

float LaunchSequence::GetLoadProgress() const {
    const int total = hooks.loadProgressStepsTotal();
    // Avoids dividing by zero: with no steps to count, loading reads as complete. Otherwise 3
    // steps of 12 give 0.25.
    if (total <= 0) return 1.0f;
    return static_cast<float>(loadProgress) / static_cast<float>(total);
}

Engine::Routine LaunchSequence::PerformLaunch(Callback callback) {
    ++launchAttempts;
    Engine::Log::Info("Launch started (attempt {0} of {1})", launchAttempts, MaxLaunchTries);
    parts.state.legal.SetAcceptTermsHeadless(CurrentStartupOptions().acceptTerms);
    co_await ConnectToServer();
    co_await serverData.Run();
    CompleteLaunch(std::move(callback));
}

// Connect: the stored device credentials authenticate; without them the
// device registers. Then the heartbeat starts.
Engine::Routine LaunchSequence::ConnectToServer() {
    std::optional<CredentialStore> credentials = CredentialStore::Load();
    IncrementLoadProgress();
    if (credentials) co_await AuthenticateUserAccount(std::move(*credentials));
    else co_await RegisterUserAccount();
    // Both branches call done only after StartSession, so a session exists by the time the
    // heartbeat starts.
    parts.state.session.StartHeartbeat();
    IncrementLoadProgress();
}

// Must not return to its caller: both account routines dereference the queue right after awaiting
// it. Launch::Halt is what holds the routine here.
Engine::Routine LaunchSequence::HaltWithoutServer() {
    Engine::Log::Error("The launch cannot reach the game server without server info");
    ShowUnableToConnectPopup();
    co_await Launch::Halt();
}

Engine::Routine LaunchSequence::RegisterUserAccount() {
    Engine::Log::Info("Registering a new device account");
    if (!queue) co_await HaltWithoutServer();
    Launch::Send sendRegister = [this](Launch::Done done) {
        auto sent = AuthApi::Register(PlatformId, std::string(ApplicationVersion()));
        // Copied now because sent is gone when the reply arrives, and the error handler needs the
        // address to name the failed step in the log.
        const std::string address = sent.GetRequest().Address();
        sent.SetCallback([this, done, address](const AuthApi::RegisterResponse& reply) {
            if (!reply.HasAccount()) {
                Engine::Log::Warning("The register reply names no complete account; taken as not received");
                RegisterErrorHandler(GameApi::Request(address), NotReceivedReply());
                return;
            }
            parts.state.session.SetUserId(reply.userId);
            // A failed save does not fail the launch, since the session below is opened from the
            // reply and not from the stored copy.
            if (!CredentialStore(reply.userId, reply.deviceId, reply.password).Save())
                Engine::Log::Warning("The new device account could not be stored; the next launch registers again");
            parts.state.session.StartSession(reply.token, reply.sessionId);
            // Comes last, because the launch moves on from here and the following steps need the
            // user id and session.
            done();
        });
        sent.SetErrorHandler([this](const GameApi::Request& request, const GameApi::Response& reply) {
            return RegisterErrorHandler(request, reply);
        });
        sent.Send(*queue);
    };
    co_await Launch::Step(std::move(sendRegister));
}

// Taken by value so that the credentials live in the coroutine's frame; sendAuthenticate refers to
// them there while the step is awaited.
Engine::Routine LaunchSequence::AuthenticateUserAccount(CredentialStore credentials) {
    Engine::Log::Info("Authenticating device account {0}", credentials.UserId);
    if (!queue) co_await HaltWithoutServer();
    Launch::Send sendAuthenticate = [this, &credentials](Launch::Done done) {
        // A copy for the reply handler, which takes the user id from the stored account and not
        // from the reply.
        const std::int64_t storedUserId = credentials.UserId;
        auto sent = AuthApi::Authenticate(credentials.UserId, credentials.DeviceId, credentials.Password, PlatformId,
                                          std::string(ApplicationVersion()));
        const std::string address = sent.GetRequest().Address();
        sent.SetCallback([this, done, storedUserId, address](const AuthApi::AuthenticateResponse& reply) {
            if (!reply.HasSession()) {
                Engine::Log::Warning("The authenticate reply carries no session token; taken as not received");
                AuthenticateErrorHandler(GameApi::Request(address), NotReceivedReply());
                return;
            }
            parts.state.session.StartSession(reply.token, reply.sessionId);
            parts.state.session.SetUserId(storedUserId);
            done();
        });
        sent.SetErrorHandler([this](const GameApi::Request& request, const GameApi::Response& reply) {
            return AuthenticateErrorHandler(request, reply);
        });
        sent.Send(*queue);
    };
    co_await Launch::Step(std::move(sendAuthenticate));
}

void LaunchSequence::CompleteLaunch(Callback callback) {
    IncrementLoadProgress();
    // Replaces the handle while PerformLaunch is on its last statement. That routine ends by
    // itself, so it is not stopped first.
    AdvanceLaunchSequence(CompleteLaunchRoutine(std::move(callback)));
}

Engine::Routine LaunchSequence::CompleteLaunchRoutine(Callback callback) {
    // A retry after a failed step leaves this flag alone, so time already waited out is not waited
    // for again.
    co_await Engine::Until{[this] { return pastMinLaunchTime; }};
    // The routine forgets its own handle before the callback runs, so a Stop or Relaunch made from
    // there does not try to stop the routine that is calling it.
    launchRoutine = {};
    appLoadCompleteTimeStamp = UnixSecondsNow();
    // In whole seconds: opened at 100 and complete at 107 reports 7.
    AppsFlyerController::AppLoad(static_cast<float>(appLoadCompleteTimeStamp - appOpenTimeStamp));
    LocalConfig& settings = hooks.localConfig();
    // The new version is saved after the event, so the next launch of the same version finds them
    // equal and reports no update.
    if (settings.Data().clientVersion != ApplicationVersion()) {
        AppsFlyerController::AppUpdate(std::string(ApplicationVersion()));
        settings.Data().clientVersion = std::string(ApplicationVersion());
        settings.Save();
    }
    Engine::Log::Info("Launch complete");
    if (callback) callback();
}

// What a failed launch step leads to: a restart of the launch (at most three
// attempts), the quit-only popup, the update popup, or a fresh registration
// after refused credentials.

ErrorHandlerResult LaunchSequence::RegisterErrorHandler(const GameApi::Request& request, const GameApi::Response& reply) {
    // Trying again cannot help a client the server no longer supports, so the launch stops here
    // whatever attempts remain. AuthenticateErrorHandler sends the same code this way.
    if (reply.responseCode == ResponseCode::ClientVersionNotSupported) {
        StopRoutineIfRunning(owner, launchRoutine);
        ShowUnsupportedClientPopup();
        return ErrorHandlerResult::Handled;
    }
    return RestartConnectionHandler(request, reply);
}

ErrorHandlerResult LaunchSequence::AuthenticateErrorHandler(const GameApi::Request& request,
                                                            const GameApi::Response& reply) {
    if (reply.responseCode == ResponseCode::ClientVersionNotSupported) return RegisterErrorHandler(request, reply);
    if (reply.responseCode == ResponseCode::InvalidCredentials) {
        Engine::Log::Warning("The server refused the stored device credentials; registering a new account");
        // Deleting comes before the restart: the next attempt's CredentialStore::Load then finds
        // no account, and ConnectToServer registers one. The refused attempt still counts towards
        // the limit.
        DeleteLocalUserData();
    }
    return RestartConnectionHandler(request, reply);
}

ErrorHandlerResult LaunchSequence::RestartConnectionHandler(const GameApi::Request& request,
                                                            const GameApi::Response& reply) {
    Engine::Log::Warning("Launch step {0} failed with code {1}: {2}", request.Address(),
                         static_cast<int>(reply.responseCode), reply.message);
    StopRoutineIfRunning(owner, launchRoutine);
    // A failing data step finds the heartbeat already running, since ConnectToServer starts it
    // before those steps. The next attempt starts it again once connected.
    parts.state.session.StopHeartbeat();
    // The count already includes the attempt that failed: with a limit of 3, failures 1 and 2
    // restart and failure 3 shows the popup.
    if (launchAttempts < MaxLaunchTries) {
        Engine::Log::Info("Restarting the launch routine");
        // The callback given to LaunchGame belonged to the stopped routine, so a retried launch
        // ends in the enterFirstScreen hook instead.
        AdvanceLaunchSequence(PerformLaunch(hooks.enterFirstScreen));
    } else {
        Engine::Log::Error("Failed to launch after {0} attempts. Aborting.", launchAttempts);
        ShowUnableToConnectPopup();
    }
    return ErrorHandlerResult::Handled;
}

void LaunchSequence::ShowUnableToConnectPopup() {
    UI::UiController::SpawnGlobalPopupWarningAnywhere(
        Localizer::GetLocalizedString("ui_error_networkErrorHeader"),
        Localizer::GetLocalizedString("ui_error_unableToConnectToGameServer"),
        {UI::PopupButtonConfig{Localizer::GetLocalizedString("ui_popup_closeButton"), UI::ButtonColor::Red,
                               [] { Engine::Application::Quit(); }}},
        false);
}

void LaunchSequence::ShowUnsupportedClientPopup() {
    // A local copy for the button's lambda to capture, so that a later press does not depend on
    // this object.
    std::string updateUrl = appUpdateUrl;
    UI::UiController::SpawnGlobalPopupWarningAnywhere(
        Localizer::GetLocalizedString("ui_error_updateClientHeader"),
        Localizer::GetLocalizedString("ui_error_updateClientBody"),
        {UI::PopupButtonConfig{Localizer::GetLocalizedString("ui_error_updateClientButtonText"), UI::ButtonColor::Green,
                               [updateUrl] {
                                   // Headless builds have no browser to hand it to.
                                   if (!updateUrl.empty()) Engine::Log::Info("Open in the browser: {0}", updateUrl);
                                   Engine::Application::Quit();
                               }}},
        false);
    if (UI::UiController* ui = UI::UiController::Instance()) ui->HideLoadingScreen();
}

void LaunchSequence::DeleteLocalUserData() {
    CredentialStore::Delete();
    LocalConfig::Delete();
}

}  // namespace Quor
