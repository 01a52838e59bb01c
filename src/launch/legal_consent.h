#pragma once
// LegalConsent: the legal gate of the launch and the player's two consents.
// It owns the data-use and personalised-offer opt-ins and whether the terms
// are current (set once, for the life of the process), sends the acceptance
// to the server, and switches the install attribution with the data-use
// consent. The document versions are the owner's authored values.

#include <functional>

namespace Engine {
class Component;
}
namespace Quor::GameApi {
class IRequestHandler;
}
namespace Quor::GameApi::DataObjects {
struct LegalData;
}

namespace Quor {

class LegalConsent {
public:
    struct Versions {
        int tos = 1;
        int pp = 1;
        int eula = 1;
    };
    struct Hooks {
        // The current document versions, read at each use.
        std::function<Versions()> currentVersions;
        // Raises GameController's DataUseOptInStatusChanged.
        std::function<void(bool)> raiseDataUseChanged;
    };

    // owner: the component whose lifetime bounds a late reply and whose
    // BuildConfig gives the attribution mode.
    LegalConsent(Engine::Component& owner, Hooks hooks);

    // The request queue; none when the build names no server.
    void Init(GameApi::IRequestHandler* queue);

    bool DataUseOptIn() const { return dataUseOptIn; }
    bool PersonalizedOfferOptIn() const { return personalizedOfferOptIn; }
    // Set once the legal state is current; the launch's player-record step waits for it.
    bool TermsOfServiceAccepted() const { return termsOfServiceAccepted; }
    // The gate, while the player record is applied: an outdated acceptance
    // prompts for the terms, a current one applies the recorded consents.
    void ApplyLegalGate(const GameApi::DataObjects::LegalData& legal);
    // Automated runs without a player: the prompt accepts the terms at once
    // with both consents off.
    void SetAcceptTermsHeadless(bool accept) { acceptTermsHeadless = accept; }
    void PromptTermsOfService();
    // Sends the acceptance; the consents are kept once the server confirms.
    void AcceptTermsOfService(bool dataUseOptIn, bool personalizedOfferOptIn);
    void SetLegalData(bool dataUseOptIn, bool personalizedOfferOptIn);
    void SendTosAcceptanceLogEvent(bool accepted, int tosVersion);

private:
    Engine::Component& owner;
    Hooks hooks;
    GameApi::IRequestHandler* queue = nullptr;
    bool dataUseOptIn = false;
    bool personalizedOfferOptIn = false;
    bool termsOfServiceAccepted = false;
    bool acceptTermsHeadless = false;
};

}  // namespace Quor
