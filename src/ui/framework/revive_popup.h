#pragma once
// RevivePopup: the offer to revive a dead hero once. The player has five
// seconds of real time (the game is paused meanwhile) to revive for gems or
// by watching a rewarded advert; the refuse button or the timeout declines.
// Both revives are confirmed by the game server; while one is in progress
// the timer stands still and the connecting overlay shows. The answer goes
// back once through the callback: true revives, false lets the hero die.
//
// The buttons are authored children carrying the toolkit's Button, found by
// their names: "GemReviveButton", "AdReviveButton", "RefuseReviveButton".
// The texts are kept as strings and shown in the labels at the paths below;
// the timer ring's filled image drains with the time left. A popup authored
// without one of them shows the rest.

#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/framework/i_popup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
}
namespace Quor::GameApi::DataObjects {
class CurrencyResourceModel;
}
namespace Quor::Ads {
enum class AdShowResult : int;
struct AdData;
}  // namespace Quor::Ads

namespace Quor::UI {

class RevivePopup : public Engine::Component, public IPopup {
public:
    using ReviveCallback = std::function<void(bool revive)>;
    using Cost = GameApi::DataObjects::CurrencyResourceModel;
    static constexpr float TimerOutDuration = 5.0f;
    static constexpr const char* AnimInName = "GlobalOverlayIn";
    static constexpr const char* HeaderLabelPath = "Panel/Header";
    static constexpr const char* BodyLabelPath = "Panel/Body";
    static constexpr const char* TimerLabelPath = "Panel/Timer";
    static constexpr const char* TimerRingPath = "Panel/TimerRing";
    static constexpr const char* GemReviveLabelPath = "GemReviveButton/Label";
    static constexpr const char* AdReviveLabelPath = "AdReviveButton/Label";

    // Stores the callback, starts the timer, writes the texts, and sets the
    // buttons: gems only when the purse can pay the cost (never without a
    // cost), the advert only while a revive watch is left.
    void Init(std::shared_ptr<const Cost> costModel, ReviveCallback onRevive);
    // The same with the cost the revive services give.
    void Init(ReviveCallback onRevive);

    // The refuse button and the timeout: callback(false), then Close.
    void DeclineRevive();
    // A revive paid and confirmed: callback(true), then Close.
    void ConfirmRevive();
    // The gem button: the server's revive; success pays the cost locally and
    // revives, a refusal turns the gem button off and shows the server's message.
    void TryGemRevive();
    // The advert button: a watched advert always revives (the server's
    // refusal gives the token back); a failed or skipped one turns the
    // advert button off.
    void TryAdRevive();

    float Timer() const { return timer; }
    bool TimerRunning() const { return timerRunning; }
    bool ProcessingRevive() const { return processingRevive; }
    bool GemReviveInteractable() const { return gemInteractable; }
    bool AdReviveShown() const { return adShown; }
    bool AdReviveInteractable() const { return adInteractable; }
    const std::string& HeaderText() const { return headerText; }
    const std::string& BodyText() const { return bodyText; }
    const std::string& GemReviveText() const { return gemReviveText; }
    const std::string& AdReviveText() const { return adReviveText; }
    // The seconds left, rounded up, as the timer text shows them.
    const std::string& TimerText() const { return timerText; }
    float TimerFill() const { return timer / TimerOutDuration; }

    // IPopup.
    void Close() override;
    void Destroy() override;
    Engine::Component& PopupComponent() override { return *this; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Runs the callback once; a popup answers one question.
    void Answer(bool revive);
    void ShowWaiting();
    void HideWaiting();
    void OnAdViewResponse(Ads::AdShowResult result, const Ads::AdData& data);
    void SetGemInteractable(bool value);
    void SetAdShown(bool value);
    void SetAdInteractable(bool value);
    void UpdateTimerText();
    void BindButtons();

    ReviveCallback onRevive;
    std::shared_ptr<const Cost> cost;
    float timer = 0.0f;
    bool timerRunning = false;
    bool processingRevive = false;
    bool answered = false;
    bool closed = false;
    bool gemInteractable = false;
    bool adShown = false;
    bool adInteractable = true;
    std::string headerText;
    std::string bodyText;
    std::string gemReviveText;
    std::string adReviveText;
    std::string timerText;
    Engine::Ref<Engine::UI::Button> gemButton;
    Engine::Ref<Engine::UI::Button> adButton;
    Engine::Ref<Engine::UI::Button> refuseButton;
    std::vector<Engine::Subscription> clicks;
};

}  // namespace Quor::UI
