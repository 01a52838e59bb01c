/*
 * Builds a popup object in code, fills in its texts and buttons, and lists it with the UI root
 * when one exists. Spawn picks the layer and hands over to SpawnOn. A button press runs its action
 * and then Close, which goes through the root for a registered popup and otherwise straight to
 * Destroy. The closed flag, set by both Close and Destroy, keeps a second press or close from
 * acting.
 */
#include "ui/framework/warning_popup.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "ui/framework/ui_controller.h"

namespace Quor::UI {

WarningPopup& WarningPopup::Spawn(std::string header, std::string body, PopupButtonConfig button,
                                  bool showCloseButton) {
    UiController* ui = UiController::Instance();
    Engine::Transform* layer = ui ? ui->GetTransform().Find("NotificationLayer") : nullptr;
    std::vector<PopupButtonConfig> buttons;
    buttons.push_back(std::move(button));
    return SpawnOn(layer, std::move(header), std::move(body), std::move(buttons), showCloseButton);
}

WarningPopup& WarningPopup::SpawnOn(Engine::Transform* layer, std::string header, std::string body,
                                    std::vector<PopupButtonConfig> buttons, bool showCloseButton) {
    UiController* ui = UiController::Instance();
    Engine::GameObject& object = Engine::GameObject::Create("WarningPopup", layer);
    WarningPopup& popup = object.AddComponent<WarningPopup>();
    popup.header = std::move(header);
    popup.body = std::move(body);
    popup.buttons = std::move(buttons);
    // An empty list with showCloseButton false turns the flag to true; one button with false
    // leaves it false.
    if (popup.buttons.empty() && !showCloseButton) {
        Engine::Log::Warning("Invalid configuration. Must have at least one button config or showCloseButton");
        showCloseButton = true;
    }
    popup.showCloseButton = showCloseButton;
    // Headless runs have nobody to read the screen, so the popup is logged as well.
    Engine::Log::Warning("Popup \"{0}\": {1}", popup.header, popup.body);
    if (ui) {
        ui->RegisterPopup(popup);
        // Remembered because Close must choose between the root's list and destroying the popup
        // directly.
        popup.registered = true;
    }
    return popup;
}

const PopupButtonConfig& WarningPopup::Button() const {
    // Static, so the returned reference stays valid after the call.
    static const PopupButtonConfig none;
    return buttons.empty() ? none : buttons.front();
}

void WarningPopup::PressButton(std::size_t index) {
    if (closed || index >= buttons.size()) return;
    // A copy: the action may destroy the popup and its buttons with it.
    std::function<void()> action = buttons[index].callback;
    if (action) action();
    // The action may have closed every popup already (a relaunch does).
    if (!closed) Close();
}

void WarningPopup::Close() {
    if (closed) return;
    // Set before the root is called, so a Close reached again from there returns at once.
    closed = true;
    UiController* ui = UiController::Instance();
    if (registered && ui) ui->ClosePopup(*this);
    else Destroy();
}

void WarningPopup::Destroy() {
    closed = true;
    Engine::Destroy(GetGameObject());
}

}  // namespace Quor::UI
