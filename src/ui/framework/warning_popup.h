#pragma once
// WarningPopup: the global warning popup with a header, a body and one
// button, shown on the UI root's notification layer. The texts are already
// localized when it opens; the UI toolkit draws them. Pressing the button
// runs its action and closes the popup.

#include "engine/object/component.h"
#include "ui/framework/i_popup.h"
#include "ui/framework/popup_button_config.h"

#include <string>

namespace Quor::UI {

class WarningPopup : public Engine::Component, public IPopup {
public:
    // Opens a popup under the UI root's notification layer (at the scene
    // root when there is no UI root) and registers it among the active
    // popups. header and body are shown as given.
    static WarningPopup& Spawn(std::string header, std::string body, PopupButtonConfig button,
                               bool showCloseButton = false);

    const std::string& Header() const { return header; }
    const std::string& Body() const { return body; }
    const PopupButtonConfig& Button() const { return button; }
    bool ShowsCloseButton() const { return showCloseButton; }

    // The button's click: its action, then the popup closes.
    void PressButton();

    // IPopup.
    void Close() override;
    void Destroy() override;
    Engine::Component& PopupComponent() override { return *this; }

private:
    std::string header;
    std::string body;
    PopupButtonConfig button;
    bool showCloseButton = false;
    bool registered = false;
    bool closed = false;
};

}  // namespace Quor::UI
