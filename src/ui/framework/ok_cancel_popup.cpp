/*
 * Implements two popups that close through UiController. In the two-button popup a click goes
 * through Choose, which records the choice, runs the callback and then calls Close; a Close from
 * elsewhere runs the cancel callback first if nothing was chosen. Two flags keep this re-entrant:
 * optionChosen stops a second callback and closed stops a second ClosePopup. The message popup has
 * neither callbacks nor flags.
 */
#include "ui/framework/ok_cancel_popup.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "ui/framework/ui_controller.h"

namespace Quor::UI {

void OkCancelPopup::Describe(Engine::Content::TypeBuilder<OkCancelPopup>& type) {
    type.Field("headerText", &OkCancelPopup::headerText)
        .Field("messageText", &OkCancelPopup::messageText)
        .Field("okButton", &OkCancelPopup::okButton)
        .Field("cancelButton", &OkCancelPopup::cancelButton);
}

void OkCancelPopup::Awake() {
    if (!messageText) Engine::Log::Error("Missing message text, assign in the inspector");
    if (Engine::UI::Button* ok = okButton.Get()) {
        okClick = ok->OnClick.Subscribe([this] { OnOkClicked(); });
        // The button labels are not described fields, so they are looked up beneath the buttons
        // here. Until Awake has run they are null, and the Init that takes button texts would skip
        // them.
        okButtonText = ok->GetGameObject().GetComponentInChildren<Engine::UI::TextLabel>(true);
    } else {
        Engine::Log::Error("Missing ok button, assign in the inspector");
    }
    if (Engine::UI::Button* cancel = cancelButton.Get()) {
        cancelClick = cancel->OnClick.Subscribe([this] { OnCancelClicked(); });
        cancelButtonText = cancel->GetGameObject().GetComponentInChildren<Engine::UI::TextLabel>(true);
    } else {
        Engine::Log::Error("Missing cancel button, assign in the inspector");
    }
}

// Neither flag is reset, so calling Init again after a choice does not make the popup usable a
// second time.
void OkCancelPopup::Init(std::string header, std::string message, Callback ok, Callback cancel) {
    if (Engine::UI::TextLabel* label = headerText.Get()) label->SetText(std::move(header));
    if (Engine::UI::TextLabel* label = messageText.Get()) label->SetText(std::move(message));
    okCallback = std::move(ok);
    cancelCallback = std::move(cancel);
}

void OkCancelPopup::Init(std::string header, Callback ok, Callback cancel) {
    // The empty message overwrites whatever text the message label was authored with.
    Init(std::move(header), std::string{}, std::move(ok), std::move(cancel));
}

void OkCancelPopup::Init(std::string header, std::string message, std::string okBtnText, std::string cancelBtnText,
                         Callback ok, Callback cancel) {
    Init(std::move(header), std::move(message), std::move(ok), std::move(cancel));
    if (Engine::UI::TextLabel* label = okButtonText.Get()) label->SetText(std::move(okBtnText));
    if (Engine::UI::TextLabel* label = cancelButtonText.Get()) label->SetText(std::move(cancelBtnText));
}

void OkCancelPopup::Choose(const Callback& chosen) {
    if (optionChosen) return;
    // Set before the callback so that a Close made from inside it does not also run the cancel
    // callback.
    optionChosen = true;
    // A copy: the callback may close this popup and destroy it with its callbacks.
    if (Callback call = chosen) call();
    // Returns at once if the callback already closed the popup.
    Close();
}

void OkCancelPopup::OnOkClicked() { Choose(okCallback); }

void OkCancelPopup::OnCancelClicked() { Choose(cancelCallback); }

void OkCancelPopup::Close() {
    if (closed) return;
    if (!optionChosen) {
        // Marked before the call, so a nested Close from the cancel callback skips this block and
        // goes straight on to close.
        optionChosen = true;
        if (Callback call = cancelCallback) call();
    }
    if (closed) return;  // the cancel callback closed every popup already
    // Set before ClosePopup, so a Close that comes back during that call does nothing.
    closed = true;
    if (UiController* ui = UiController::Instance()) ui->ClosePopup(*this);
}

void OkCancelPopup::Destroy() {
    // Destroying runs no callback, and the flag keeps a later Close from running cancel or
    // reaching the UI root.
    closed = true;
    Engine::Destroy(GetGameObject());
}

void MessagePopup::Describe(Engine::Content::TypeBuilder<MessagePopup>& type) {
    type.Field("title", &MessagePopup::title).Field("message", &MessagePopup::message);
}

// The two labels are independent: a missing one logs a warning and the other is still written.
void MessagePopup::SetMessage(std::string titleValue, std::string messageValue) {
    if (Engine::UI::TextLabel* label = title.Get()) label->SetText(std::move(titleValue));
    else Engine::Log::Warning("Title ref is null.");
    if (Engine::UI::TextLabel* label = message.Get()) label->SetText(std::move(messageValue));
    else Engine::Log::Warning("Message ref is null.");
}

void MessagePopup::Close() {
    // Without a UI root nothing else would remove the popup, so it destroys itself.
    if (UiController* ui = UiController::Instance()) ui->ClosePopup(*this);
    else Destroy();
}

void MessagePopup::Destroy() { Engine::Destroy(GetGameObject()); }

}  // namespace Quor::UI
