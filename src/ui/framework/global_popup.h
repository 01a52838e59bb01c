#pragma once
// GlobalPopup: the popup any caller opens through the UI root: a header, a
// body (beside a picture or alone), coloured buttons built from their
// descriptions in order, and a close button. Every button runs its callback
// and then closes the popup. The texts are already localised when it opens.
// GlobalPopupButton is one such button: its toolkit button and its text.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/framework/i_popup.h"
#include "ui/framework/popup_button_config.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI

namespace Quor::UI {

class GlobalPopup;

class GlobalPopupButton : public Engine::Component {
public:
    // The description's callback first, then the popup's Close; the text is
    // the description's.
    void Init(const PopupButtonConfig& config, GlobalPopup& popup);
    // The text, then the callback (the missing-currency offers' buttons).
    void Init(std::string text, std::function<void()> callback);
    Engine::UI::Button* Button() const;
    std::string Text() const;

    static void Describe(Engine::Content::TypeBuilder<GlobalPopupButton>& type);

protected:
    void Awake() override;

private:
    void AddListener(std::function<void()> listener);

    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::TextLabel> text;
    std::vector<Engine::Subscription> listeners;
};

class GlobalPopup : public Engine::Component, public IPopup {
public:
    // Raised when the popup closes, before the UI root destroys it.
    Engine::MulticastEvent<> Closing;

    // Fills the popup. Without buttons and without the close button it warns
    // and shows the close button anyway, so the popup can always be left. An
    // empty picture shows the body alone. Logs its header and body, as a
    // headless run has no one to read the screen.
    void Init(std::string header, std::string body, std::vector<PopupButtonConfig> buttons, std::string picture,
              bool showCloseButton);
    // The button template of that colour; nullptr for another value.
    const Engine::TemplateRef* GetButtonTemplate(ButtonColor color) const;

    const std::string& Header() const { return header; }
    const std::string& Body() const { return body; }
    // The descriptions the buttons were built from, in order.
    const std::vector<PopupButtonConfig>& Buttons() const { return buttons; }
    // The first description; an empty one without buttons.
    const PopupButtonConfig& Button() const;
    // The spawned buttons, in order (a description without a template has none).
    std::vector<GlobalPopupButton*> ButtonObjects() const;
    bool ShowsCloseButton() const { return showCloseButton; }
    bool IsClosed() const { return closed; }
    bool IsAnimatingIn() const { return isAnimatingIn; }
    // Clicks the spawned button at index, as a tap would; nothing once
    // closed or past the last button.
    void PressButton(std::size_t index = 0);

    // IPopup: Closing, then the UI root closes this popup's object.
    void Close() override;
    void Destroy() override;
    Engine::Component& PopupComponent() override { return *this; }

    static void Describe(Engine::Content::TypeBuilder<GlobalPopup>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::TemplateRef redButtonTemplateRef;
    Engine::TemplateRef greenButtonTemplateRef;
    Engine::TemplateRef blueButtonTemplateRef;
    Engine::TemplateRef tealButtonTemplateRef;
    Engine::Ref<Engine::GameObject> buttonGroupTransform;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::TextLabel> bodyTextNoImage;
    Engine::Ref<Engine::UI::TextLabel> bodyTextWithImage;
    Engine::Ref<Engine::UI::TextLabel> headerText;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::RectTransform> scrollRectTransform;
    bool isAnimatingIn = false;

    std::string header;
    std::string body;
    std::vector<PopupButtonConfig> buttons;
    std::vector<Engine::Ref<GlobalPopupButton>> buttonObjects;
    bool showCloseButton = false;
    bool closed = false;
    Engine::Subscription closeClick;
};

}  // namespace Quor::UI
