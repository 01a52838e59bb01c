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
    Engine::GameObject& object = Engine::GameObject::Create("WarningPopup", layer);
    WarningPopup& popup = object.AddComponent<WarningPopup>();
    popup.header = std::move(header);
    popup.body = std::move(body);
    popup.button = std::move(button);
    popup.showCloseButton = showCloseButton;
    // Headless runs have nobody to read the screen, so the popup is logged as well.
    Engine::Log::Warning("Popup \"{0}\": {1}", popup.header, popup.body);
    if (ui) {
        ui->RegisterPopup(popup);
        popup.registered = true;
    }
    return popup;
}

void WarningPopup::PressButton() {
    if (closed) return;
    std::function<void()> action = button.callback;
    if (action) action();
    // The action may have closed every popup already (a relaunch does).
    if (!closed) Close();
}

void WarningPopup::Close() {
    if (closed) return;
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
