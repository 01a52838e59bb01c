// GameController: the legal gate of the launch and the player's two consents.

#include "core/game_controller.h"

#include "core/launch/build_config.h"
#include "engine/log/log.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/auth_api.h"
#include "services/analytics/ftue_events.h"
#include "services/attribution/apps_flyer_controller.h"

namespace Quor {

using GameApi::Methods::AuthApi;

void GameController::ApplyLegalGate(const GameApi::DataObjects::LegalData& legal) {
    if (legal.eulaVersionAccepted < eulaVersion || legal.ppVersionAccepted < ppVersion ||
        legal.tosVersionAccepted < tosVersion) {
        PromptTermsOfService();
        return;
    }
    SetLegalData(legal.allowThirdPartySharing, legal.allowPersonalization);
}

void GameController::PromptTermsOfService() {
    if (acceptTermsHeadless) {
        Engine::Log::Info("Accepting the terms of service for an automated run");
        AcceptTermsOfService(false, false);
        return;
    }
    // The terms popup belongs to the menu screens; until the UI root has a
    // template for it nothing is shown and the launch waits here.
    Engine::Log::Info("Waiting for the terms of service to be accepted");
}

void GameController::AcceptTermsOfService(bool dataUse, bool personalizedOffers) {
    SendTosAcceptanceLogEvent(true, tosVersion);
    GameApi::IRequestHandler* handler = RequestHandler();
    if (!handler) {
        Engine::Log::Error("Cannot send the legal update without a request handler");
        return;
    }
    Engine::Ref<GameController> self(this);
    // The consents are kept only once the server has them.
    AuthApi::UpdateLegal(tosVersion, ppVersion, eulaVersion, personalizedOffers, dataUse)
        .SetCallback([self, dataUse, personalizedOffers](const AuthApi::UpdateLegalResponse&) {
            if (GameController* controller = self.Get()) controller->SetLegalData(dataUse, personalizedOffers);
        })
        .SetErrorHandler([](const GameApi::Request&, const GameApi::Response&) {
            return GameApi::ErrorHandlerResult::Unhandled;
        })
        .Send(*handler);
}

void GameController::SetLegalData(bool dataUse, bool personalizedOffers) {
    dataUseOptIn = dataUse;
    personalizedOfferOptIn = personalizedOffers;
    DataUseOptInStatusChanged.Raise(dataUse);
    if (dataUse) {
        const BuildConfig* buildConfig = GetComponent<BuildConfig>();
        AppsFlyerController::StartAppsflyerSdk(buildConfig ? buildConfig->AppsflyerMode()
                                                           : AppsFlyerController::AppsflyerMode::Disabled);
    } else {
        AppsFlyerController::StopAppsflyerSdk();
    }
    termsOfServiceAccepted = true;
}

void GameController::SendTosAcceptanceLogEvent(bool accepted, int version) {
    Analytics::FtueEvents::SendCompletedTosPopupEvent();
    // The "tos_acceptance" telemetry goes through the account kit, which this
    // build runs without; there is no controller to send it.
    static_cast<void>(accepted);
    static_cast<void>(version);
}

}  // namespace Quor
