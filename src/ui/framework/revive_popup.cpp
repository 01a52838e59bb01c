/*
 * Runs a timed revive offer from Init to a single answer. Update counts down and declines at zero,
 * while the gem and advert buttons start asynchronous work that ends in ConfirmRevive or puts the
 * offer back with that button turned off. ShowWaiting and HideWaiting bracket this work, stopping
 * the timer and blocking a second attempt. Asynchronous callbacks hold a Ref to the popup and test
 * it first, since the popup may be gone when they run. Confirming and declining both call Answer
 * before Close.
 */
#include "ui/framework/revive_popup.h"

#include "engine/json/guid.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "presentation/localization/localizer.h"
#include "server/api/methods/chapter_mode_api.h"
#include "server/data/resource_models.h"
#include "services/ads/ad_types.h"
#include "ui/framework/i_revive_services.h"
#include "ui/framework/shown_text.h"
#include "ui/framework/ui_controller.h"

#include <cmath>
#include <string>
#include <utility>

namespace Quor::UI {

using GameApi::ErrorHandlerResult;
using GameApi::Methods::ChapterModeApi;
using Localization::Localizer;

namespace {

// Not owned: whoever sets it must keep the object alive until it is replaced or set to null.
// Callbacks read it again when they run instead of keeping the pointer.
IReviveServices* reviveServices = nullptr;

Engine::UI::Button* ButtonUnder(Engine::GameObject& root, std::string_view name) {
    Engine::Transform* child = root.GetTransform().Find(name);
    return child ? child->GetGameObject().GetComponent<Engine::UI::Button>() : nullptr;
}

}  // namespace

void UseReviveServices(IReviveServices* services) { reviveServices = services; }
IReviveServices* CurrentReviveServices() { return reviveServices; }

void RevivePopup::Awake() { BindButtons(); }

void RevivePopup::BindButtons() {
    // Both Awake and Init call this, so that the buttons are bound whichever runs first. Without
    // this check each click would run its action twice.
    if (!clicks.empty()) return;  // bound already
    Engine::GameObject& root = GetGameObject();
    Engine::Ref<RevivePopup> self(this);
    auto bind = [&](Engine::Ref<Engine::UI::Button>& field, const char* name, void (RevivePopup::*action)()) {
        Engine::UI::Button* button = ButtonUnder(root, name);
        // A missing button leaves its field null, and the setters further down then change just
        // the stored flag.
        if (!button) return;
        field = Engine::Ref<Engine::UI::Button>(button);
        clicks.push_back(button->OnClick.Subscribe([self, action] {
            if (RevivePopup* popup = self.Get()) (popup->*action)();
        }));
    };
    bind(gemButton, "GemReviveButton", &RevivePopup::TryGemRevive);
    bind(adButton, "AdReviveButton", &RevivePopup::TryAdRevive);
    bind(refuseButton, "RefuseReviveButton", &RevivePopup::DeclineRevive);
}

void RevivePopup::Init(ReviveCallback callback) {
    IReviveServices* services = CurrentReviveServices();
    // Without services the cost is null, which shows a price of 0 and turns the gem button off.
    Init(services ? services->ReviveCost() : nullptr, std::move(callback));
}

void RevivePopup::Init(std::shared_ptr<const Cost> costModel, ReviveCallback callback) {
    // Must come before the setters below, which reach the buttons through the fields filled here.
    BindButtons();
    onRevive = std::move(callback);
    cost = std::move(costModel);
    timerRunning = true;
    timer = TimerOutDuration;
    UpdateTimerText();
    headerText = Localizer::GetLocalizedString("ui_popup_reviveHeader");
    bodyText = Localizer::GetLocalizedString("ui_popup_reviveMessage");
    adReviveText = Localizer::GetLocalizedString("ui_popup_adWatchFormat", Localizer::GetLocalizedString("ui_popup_watch"));
    gemReviveText = Localizer::GetLocalizedString("ui_popup_gemPurchaseFormat", cost ? cost->amount : 0);
    ShowTextUnder(GetGameObject(), HeaderLabelPath, headerText);
    ShowTextUnder(GetGameObject(), BodyLabelPath, bodyText);
    ShowTextUnder(GetGameObject(), GemReviveLabelPath, gemReviveText);
    ShowTextUnder(GetGameObject(), AdReviveLabelPath, adReviveText);
    IReviveServices* services = CurrentReviveServices();
    // No price to pay, or nobody to pay it: the gems cannot revive.
    SetGemInteractable(cost && services && services->CanPay(*cost));
    SetAdShown(services && services->ReviveAdAvailable());
    SetAdInteractable(true);
}

void RevivePopup::Update() {
    if (!timerRunning || closed) return;
    // Real time: the game is paused while the offer shows.
    timer -= static_cast<float>(Engine::Time::UnscaledDeltaTime());
    UpdateTimerText();
    // The text is updated first, so it already reads 0 when the offer is declined.
    if (timer <= 0.0f) DeclineRevive();
}

void RevivePopup::UpdateTimerText() {
    // Rounding up keeps a second on show until it is used up: 4.98 shows 5, 4.0 shows 4 and 0.2
    // shows 1. A timer that has run below zero shows 0.
    timerText = std::to_string(static_cast<int>(std::ceil(std::max(timer, 0.0f))));
    ShowTextUnder(GetGameObject(), TimerLabelPath, timerText);
    if (Engine::Transform* ring = GetGameObject().GetTransform().Find(TimerRingPath))
        if (Engine::UI::Image* image = ring->GetGameObject().GetComponent<Engine::UI::Image>())
            image->SetFillAmount(TimerFill());
}

void RevivePopup::DeclineRevive() {
    if (closed) return;
    Answer(false);
    Close();
}

void RevivePopup::ConfirmRevive() {
    if (closed) return;
    Answer(true);
    Close();
}

void RevivePopup::ShowWaiting() {
    processingRevive = true;
    // Stopped so that the offer cannot time out while a request or an advert is under way.
    timerRunning = false;
    if (UiController* ui = UiController::Instance()) ui->AddConnectingOverlay(0.0f);
}

void RevivePopup::HideWaiting() {
    processingRevive = false;
    if (UiController* ui = UiController::Instance()) ui->RemoveConnectingOverlay();
    // The countdown goes on from where it stopped: halted at 3.2, it resumes at 3.2. Once the
    // popup is answered or closed it must stay stopped.
    if (!closed && !answered) timerRunning = true;
}

void RevivePopup::TryGemRevive() {
    if (processingRevive || closed || !gemInteractable) return;
    IReviveServices* services = CurrentReviveServices();
    GameApi::IRequestHandler* queue = services ? services->RequestHandler() : nullptr;
    // Tested before ShowWaiting, because no reply would come to take the overlay down again. The
    // success callback also dereferences cost.
    if (!queue || !cost) return;
    ShowWaiting();
    Engine::Ref<RevivePopup> self(this);
    ChapterModeApi::Revive()
        .SetCallback([self](const ChapterModeApi::ReviveResponse&) {
            RevivePopup* popup = self.Get();
            if (!popup) return;
            // The server has charged the gems; the purse follows.
            if (IReviveServices* paying = CurrentReviveServices()) paying->Pay(*popup->cost);
            popup->HideWaiting();
            popup->ConfirmRevive();
        })
        .SetErrorHandler([self](const GameApi::Request&, const GameApi::Response& reply) {
            RevivePopup* popup = self.Get();
            if (!popup) return ErrorHandlerResult::Handled;
            popup->HideWaiting();
            // The popup stays open after a refusal, so the player can still try the advert or
            // decline in the time left.
            popup->SetGemInteractable(false);
            if (UiController* ui = UiController::Instance()) ui->AddGlobalTextCallout(reply.message);
            return ErrorHandlerResult::Handled;
        })
        .Send(*queue);
}

void RevivePopup::TryAdRevive() {
    if (processingRevive || closed || !adShown || !adInteractable) return;
    IReviveServices* services = CurrentReviveServices();
    if (!services) return;
    // Set up before the advert is requested, so that a callback arriving at once finds the waiting
    // state to end.
    ShowWaiting();
    Engine::Ref<RevivePopup> self(this);
    services->ShowReviveAd([self](Ads::AdShowResult result, const Ads::AdData& data) {
        if (RevivePopup* popup = self.Get()) popup->OnAdViewResponse(result, data);
    });
}

void RevivePopup::OnAdViewResponse(Ads::AdShowResult result, const Ads::AdData& data) {
    // An advert result that comes after the popup has closed is dropped.
    if (closed) return;
    IReviveServices* services = CurrentReviveServices();
    GameApi::IRequestHandler* queue = services ? services->RequestHandler() : nullptr;
    if (result != Ads::AdShowResult::Finished) {
        HideWaiting();
        if (UiController* ui = UiController::Instance())
            ui->AddGlobalTextCallout(Localizer::GetLocalizedString("ui_popup_adServerConnectionError"));
        SetAdInteractable(false);
        return;
    }
    // Empty when the advert brought no token or when its id does not parse as a Guid; both cases
    // take the branch below.
    std::optional<Engine::Guid> token = data.adToken ? Engine::Guid::Parse(data.adToken->id) : std::nullopt;
    if (!queue || !token) {
        // The advert was watched; the hero is revived all the same.
        Engine::Log::Warning("A watched revive advert could not be redeemed: {0}",
                             !queue ? "no request handler" : "no readable reward token");
        if (services && data.adToken) services->CancelToken(*data.adToken);
        HideWaiting();
        ConfirmRevive();
        return;
    }
    // The waiting state begun in TryAdRevive lasts through this request, so the timer stands still
    // from the start of the advert to the server's reply.
    Engine::Ref<RevivePopup> self(this);
    ChapterModeApi::AdRevive(*token)
        .SetCallback([self](const ChapterModeApi::ReviveResponse&) {
            RevivePopup* popup = self.Get();
            if (!popup) return;
            popup->HideWaiting();
            popup->ConfirmRevive();
        })
        .SetErrorHandler([self, given = *data.adToken](const GameApi::Request&, const GameApi::Response&) {
            // Done before the popup is looked up, so the token is given back even if the popup no
            // longer exists.
            if (IReviveServices* giving = CurrentReviveServices()) giving->CancelToken(given);
            RevivePopup* popup = self.Get();
            if (!popup) return ErrorHandlerResult::Handled;
            popup->HideWaiting();
            popup->ConfirmRevive();
            return ErrorHandlerResult::Handled;
        })
        .Send(*queue);
}

void RevivePopup::SetGemInteractable(bool value) {
    // The flag is kept apart from the button, as TryGemRevive checks it and the button may be
    // missing.
    gemInteractable = value;
    if (Engine::UI::Button* button = gemButton.Get()) button->SetInteractable(value);
}

void RevivePopup::SetAdShown(bool value) {
    adShown = value;
    if (Engine::UI::Button* button = adButton.Get()) button->GetGameObject().SetActive(value);
}

void RevivePopup::SetAdInteractable(bool value) {
    adInteractable = value;
    if (Engine::UI::Button* button = adButton.Get()) button->SetInteractable(value);
}

void RevivePopup::Answer(bool revive) {
    if (answered) return;
    // Set before the callback runs, so a callback that leads back here cannot answer a second
    // time.
    answered = true;
    timerRunning = false;
    // The callback may close every popup, this one included.
    ReviveCallback callback = std::move(onRevive);
    // Called through the local, which keeps the function alive while it runs even if the popup's
    // own members go away.
    if (callback) callback(revive);
}

void RevivePopup::Close() {
    if (closed) return;
    // Set before HideWaiting, which would otherwise start the timer again on a popup that was not
    // answered.
    closed = true;
    timerRunning = false;
    // Declining is possible during a request, so the overlay may still be up at this point.
    if (processingRevive) HideWaiting();
    if (UiController* ui = UiController::Instance())
        ui->ClosePopup(*this);
    else
        Destroy();
}

void RevivePopup::Destroy() {
    // Also set here because Destroy can be called without Close; Update and the button actions
    // then do nothing more. No answer is given on this path.
    closed = true;
    Engine::Destroy(GetGameObject());
}

}  // namespace Quor::UI
