#pragma once
// OkCancelPopup: a header, a message and two buttons; also the purchase
// confirmation (an empty cancel text, no cancel callback). It calls at most
// one of its callbacks, exactly once: a second tap does nothing, and a close
// from outside (CloseAllPopups) counts as cancel.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/framework/i_popup.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Button;
class TextLabel;
}  // namespace Engine::UI

namespace Quor::UI {

class OkCancelPopup : public Engine::Component, public IPopup {
public:
    using Callback = std::function<void()>;

    void Init(std::string header, std::string message, Callback ok, Callback cancel);
    void Init(std::string header, Callback ok, Callback cancel);
    void Init(std::string header, std::string message, std::string okBtnText, std::string cancelBtnText, Callback ok,
              Callback cancel);
    void OnOkClicked();
    void OnCancelClicked();
    bool OptionChosen() const { return optionChosen; }

    // IPopup: cancels when nothing was chosen yet, then closes through the UI root.
    void Close() override;
    void Destroy() override;
    Engine::Component& PopupComponent() override { return *this; }

    static void Describe(Engine::Content::TypeBuilder<OkCancelPopup>& type);

protected:
    void Awake() override;

private:
    void Choose(const Callback& chosen);

    Engine::Ref<Engine::UI::TextLabel> headerText;
    Engine::Ref<Engine::UI::TextLabel> messageText;
    Engine::Ref<Engine::UI::Button> okButton;
    Engine::Ref<Engine::UI::Button> cancelButton;
    Engine::Ref<Engine::UI::TextLabel> okButtonText;
    Engine::Ref<Engine::UI::TextLabel> cancelButtonText;
    Callback okCallback;
    Callback cancelCallback;
    bool optionChosen = false;
    bool closed = false;
    Engine::Subscription okClick;
    Engine::Subscription cancelClick;
};

// MessagePopup: a title and a message.
class MessagePopup : public Engine::Component, public IPopup {
public:
    void SetMessage(std::string title, std::string message);
    void Close() override;
    void Destroy() override;
    Engine::Component& PopupComponent() override { return *this; }

    static void Describe(Engine::Content::TypeBuilder<MessagePopup>& type);

private:
    Engine::Ref<Engine::UI::TextLabel> title;
    Engine::Ref<Engine::UI::TextLabel> message;
};

}  // namespace Quor::UI
