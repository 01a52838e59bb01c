#include "launch/legal_consent.h"

#include "engine/log/log.h"
#include "launch/build_config.h"
#include "launch/component_part.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/auth_api.h"
#include "server/data/user_data.h"
#include "services/analytics/ftue_events.h"
#include "services/attribution/apps_flyer_controller.h"

#include <utility>

namespace Quor {

using GameApi::Methods::AuthApi;

LegalConsent::LegalConsent(Engine::Component& owner, Hooks hooks) : owner(owner), hooks(std::move(hooks)) {}

void LegalConsent::Init(GameApi::IRequestHandler* requestQueue) { queue = requestQueue; }

void LegalConsent::ApplyLegalGate(const GameApi::DataObjects::LegalData& legal) {
    const Versions current = hooks.currentVersions();
    if (legal.eulaVersionAccepted < current.eula || legal.ppVersionAccepted < current.pp ||
        legal.tosVersionAccepted < current.tos) {
        PromptTermsOfService();
        return;
    }
    SetLegalData(legal.allowThirdPartySharing, legal.allowPersonalization);
}

void LegalConsent::PromptTermsOfService() {
    if (acceptTermsHeadless) {
        Engine::Log::Info("Accepting the terms of service for an automated run");
        AcceptTermsOfService(false, false);
        return;
    }
    // The terms popup belongs to the menu screens; until the UI root has a
    // template for it nothing is shown and the launch waits here, so the log
    // says how to go on.
    Engine::Log::Info("Waiting for the terms of service to be accepted: nothing here can show them; "
                      "start quor with --accept-terms to accept them");
}

void LegalConsent::AcceptTermsOfService(bool dataUse, bool personalizedOffers) {
    const Versions current = hooks.currentVersions();
    SendTosAcceptanceLogEvent(true, current.tos);
    if (!queue) {
        Engine::Log::Error("Cannot send the legal update without a request handler");
        return;
    }
    PartRef<LegalConsent> self(owner, *this);
    // The consents are kept only once the server has them.
    AuthApi::UpdateLegal(current.tos, current.pp, current.eula, personalizedOffers, dataUse)
        .SetCallback([self, dataUse, personalizedOffers](const AuthApi::UpdateLegalResponse&) {
            if (LegalConsent* consent = self.Get()) consent->SetLegalData(dataUse, personalizedOffers);
        })
        .SetErrorHandler([](const GameApi::Request&, const GameApi::Response&) {
            return GameApi::ErrorHandlerResult::Unhandled;
        })
        .Send(*queue);
}

void LegalConsent::SetLegalData(bool dataUse, bool personalizedOffers) {
    dataUseOptIn = dataUse;
    personalizedOfferOptIn = personalizedOffers;
    hooks.raiseDataUseChanged(dataUse);
    if (dataUse) {
        const BuildConfig* buildConfig = owner.GetComponent<BuildConfig>();
        AppsFlyerController::StartAppsflyerSdk(buildConfig ? buildConfig->AppsflyerMode()
                                                           : AppsFlyerController::AppsflyerMode::Disabled);
    } else {
        AppsFlyerController::StopAppsflyerSdk();
    }
    termsOfServiceAccepted = true;
}

void LegalConsent::SendTosAcceptanceLogEvent(bool accepted, int version) {
    Analytics::FtueEvents::SendCompletedTosPopupEvent();
    // The "tos_acceptance" telemetry goes through the account kit, which this
    // build runs without; there is no controller to send it.
    static_cast<void>(accepted);
    static_cast<void>(version);
}

}  // namespace Quor
