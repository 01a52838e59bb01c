#pragma once
// WarningPopup: the global popup with a header, a body and its buttons in
// order, shown on one of the UI root's layers (the notification layer for
// warnings). The texts are already localized when it opens; the UI toolkit
// draws them. Pressing a button runs its action and closes the popup.

#include "engine/object/component.h"
#include "ui/framework/i_popup.h"
#include "ui/framework/popup_button_config.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Quor::UI {

class WarningPopup : public Engine::Component, public IPopup {
public:
    // Opens a popup under the UI root's notification layer (at the scene
    // root when there is no UI root) and registers it among the active
    // popups. header and body are shown as given.
    static WarningPopup& Spawn(std::string header, std::string body, PopupButtonConfig button,
                               bool showCloseButton = false);
    // The same under the given layer (the scene root when none) with the
    // buttons in list order. Without buttons the close button shows whatever
    // showCloseButton says, with a warning, so the popup can always be left.
    static WarningPopup& SpawnOn(Engine::Transform* layer, std::string header, std::string body,
                                 std::vector<PopupButtonConfig> buttons, bool showCloseButton);

    const std::string& Header() const { return header; }
    const std::string& Body() const { return body; }
    const std::vector<PopupButtonConfig>& Buttons() const { return buttons; }
    // The first button; a popup without buttons has an empty one.
    const PopupButtonConfig& Button() const;
    bool ShowsCloseButton() const { return showCloseButton; }
    bool IsClosed() const { return closed; }

    // A button's click: its action, then the popup closes. Nothing once the
    // popup has closed or for an index past the last button.
    void PressButton(std::size_t index = 0);

    // IPopup.
    void Close() override;
    void Destroy() override;
    Engine::Component& PopupComponent() override { return *this; }

private:
    std::string header;
    std::string body;
    std::vector<PopupButtonConfig> buttons;
    bool showCloseButton = false;
    bool registered = false;
    bool closed = false;
};

}  // namespace Quor::UI
