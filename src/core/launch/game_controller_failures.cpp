// GameController: what a failed launch step or a failed later request leads
// to: a restart of the launch (at most three attempts), the quit-only popup,
// the update popup, a fresh registration after refused credentials, and the
// default network-error popup whose button relaunches.

#include "core/launch/game_controller.h"

#include "core/launch/credential_store.h"
#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "presentation/localization/localizer.h"
#include "server/api/response.h"
#include "server/local_config/local_config.h"
#include "ui/framework/ui_controller.h"
#include "ui/framework/warning_popup.h"

namespace Quor {

using GameApi::ErrorHandlerResult;
using GameApi::ResponseCode;
using Localization::Localizer;

// An unsupported client version cannot be cured by trying again, so the launch stops at the update
// popup. Any other code goes to RestartConnectionHandler and its limit on attempts.
ErrorHandlerResult GameController::RegisterErrorHandler(const GameApi::Request& request,
                                                        const GameApi::Response& reply) {
    if (reply.responseCode == ResponseCode::ClientVersionNotSupported) {
        StopRoutineIfRunning(launchRoutine);
        ShowUnsupportedClientPopup();
        return ErrorHandlerResult::Handled;
    }
    return RestartConnectionHandler(request, reply);
}

ErrorHandlerResult GameController::AuthenticateErrorHandler(const GameApi::Request& request,
                                                            const GameApi::Response& reply) {
    // Returns before the deletion below, so a client that is merely too old keeps its stored
    // account.
    if (reply.responseCode == ResponseCode::ClientVersionNotSupported) return RegisterErrorHandler(request, reply);
    if (reply.responseCode == ResponseCode::InvalidCredentials) {
        Engine::Log::Warning("The server refused the stored device credentials; registering a new account");
        // Must happen before the restart, so that the next attempt finds no credentials and does
        // not offer the refused ones again.
        DeleteLocalUserData();
    }
    return RestartConnectionHandler(request, reply);
}

// Common end of the failed launch steps: logs the failure, stops what is running, then either
// starts over or gives up. The attempt counter is only read here, not raised.
ErrorHandlerResult GameController::RestartConnectionHandler(const GameApi::Request& request,
                                                            const GameApi::Response& reply) {
    Engine::Log::Warning("Launch step {0} failed with code {1}: {2}", request.Address(),
                         static_cast<int>(reply.responseCode), reply.message);
    // Both routines are stopped before a new launch begins; otherwise the old ones would run
    // alongside it.
    StopRoutineIfRunning(launchRoutine);
    StopRoutineIfRunning(heartbeatRoutine);
    // With a limit of three, a failure at launchAttempts 2 starts the launch again and one at 3
    // leads to the popup.
    if (launchAttempts < MaxLaunchTries) {
        Engine::Log::Info("Restarting the launch routine");
        AdvanceLaunchSequence(PerformLaunch([this] { EnterFtueOrMainMenu(); }));
    } else {
        Engine::Log::Error("Failed to launch after {0} attempts. Aborting.", launchAttempts);
        ShowUnableToConnectPopup();
    }
    return ErrorHandlerResult::Handled;
}

void GameController::ShowUnableToConnectPopup() {
    // Header and body are passed as resolved text, while the button is given its localization key.
    // The button's only action is to quit, since the attempts are used up by now.
    UI::WarningPopup::Spawn(
        Localizer::GetLocalizedString("ui_error_networkErrorHeader"),
        Localizer::GetLocalizedString("ui_error_unableToConnectToGameServer"),
        UI::PopupButtonConfig{"ui_popup_closeButton", UI::ButtonColor::Red, [] { Engine::Application::Quit(); }});
}

void GameController::ShowUnsupportedClientPopup() {
    // A local copy for the button's lambda to capture by value, so that pressing the button does
    // not depend on the controller still existing.
    std::string updateUrl = appUpdateUrl;
    UI::WarningPopup::Spawn(Localizer::GetLocalizedString("ui_error_updateClientHeader"),
                            Localizer::GetLocalizedString("ui_error_updateClientBody"),
                            UI::PopupButtonConfig{"ui_error_updateClientButtonText", UI::ButtonColor::Green,
                                                  [updateUrl] {
                                                      // Headless builds have no browser to hand it to.
                                                      if (!updateUrl.empty())
                                                          Engine::Log::Info("Open in the browser: {0}", updateUrl);
                                                      Engine::Application::Quit();
                                                  }});
    // The launch has been stopped and will not go on behind the popup, so the loading screen is
    // taken down here. Instance may be null, and then there is nothing to hide.
    if (UI::UiController* ui = UI::UiController::Instance()) ui->HideLoadingScreen();
}

// Removes the credentials and the local config together, so that the config kept under the refused
// account is not carried over to the next one.
void GameController::DeleteLocalUserData() {
    CredentialStore::Delete();
    LocalConfig::Delete();
}

ErrorHandlerResult GameController::UnhandledNetworkRequestErrorResponseHandler(const GameApi::Request& request,
                                                                               const GameApi::Response& reply) {
    // One popup stands for a whole burst of failures: if three requests fail together, the first
    // is logged and shown, and the other two return here without a log line.
    if (isShowingNetworkError) return ErrorHandlerResult::Handled;
    // Raised before the popup is spawned. Nothing in this method lowers it again; the popup's
    // button goes on to Relaunch.
    isShowingNetworkError = true;
    Engine::Log::Warning("Request {0} failed with code {1}", request.Address(), static_cast<int>(reply.responseCode));
    UI::WarningPopup::Spawn(
        Localizer::GetLocalizedString("ui_error_networkErrorHeader"),
        Localizer::GetLocalizedString("ui_error_networkErrorBody", static_cast<int>(reply.responseCode), reply.message),
        UI::PopupButtonConfig{"ui_popup_okButton", UI::ButtonColor::Green, [this] { Relaunch(); }});
    return ErrorHandlerResult::Handled;
}

}  // namespace Quor
