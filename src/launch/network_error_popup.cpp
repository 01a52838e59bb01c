/*
 * Answers Handled for each failure and uses isShowing as a latch, which Show sets and Clear
 * resets.
 */
#include "launch/network_error_popup.h"

#include "engine/log/log.h"
#include "presentation/localization/localizer.h"
#include "server/api/request.h"
#include "server/api/response.h"
#include "ui/framework/ui_controller.h"

#include <utility>

namespace Quor {

using Localization::Localizer;

NetworkErrorPopup::NetworkErrorPopup(std::function<void()> relaunch) : relaunch(std::move(relaunch)) {}

GameApi::ErrorHandlerResult NetworkErrorPopup::Show(const GameApi::Request& request, const GameApi::Response& reply) {
    if (isShowing) return GameApi::ErrorHandlerResult::Handled;
    // Set before the popup is spawned, so a failure reported during the spawn is already held
    // back.
    isShowing = true;
    Engine::Log::Warning("Request {0} failed with code {1}", request.Address(), static_cast<int>(reply.responseCode));
    // The button gets a copy of relaunch, so the member still works for the next popup after
    // Clear.
    UI::UiController::SpawnGlobalPopupWarningAnywhere(
        Localizer::GetLocalizedString("ui_error_networkErrorHeader"),
        Localizer::GetLocalizedString("ui_error_networkErrorBody", static_cast<int>(reply.responseCode), reply.message),
        {UI::PopupButtonConfig{Localizer::GetLocalizedString("ui_popup_okButton"), UI::ButtonColor::Green, relaunch}},
        false);
    return GameApi::ErrorHandlerResult::Handled;
}

}  // namespace Quor
