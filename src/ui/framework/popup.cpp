/*
 * Provides a plain popup that closes through the UI root, and a button component that asks that
 * root to spawn a popup from its template on each click.
 */
#include "ui/framework/popup.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "ui/framework/ui_controller.h"

namespace Quor::UI {

void Popup::Describe(Engine::Content::TypeBuilder<Popup>&) {}

void Popup::Close() {
    // Falls back to destroying its own object when there is no UI root to close it.
    if (UiController* ui = UiController::Instance()) ui->ClosePopup(*this);
    else Destroy();
}

void Popup::Destroy() { Engine::Destroy(GetGameObject()); }

void PopupSpawnButton::Describe(Engine::Content::TypeBuilder<PopupSpawnButton>& type) {
    type.Field("popupTemplate", &PopupSpawnButton::popupTemplate);
}

void PopupSpawnButton::OnEnable() {
    // Needs a Button on the same object; without one nothing is subscribed and no error is logged.
    if (auto* button = GetGameObject().GetComponent<Engine::UI::Button>())
        click = button->OnClick.Subscribe([this] { Spawn(); });
}

// Pairs with OnEnable, so a disabled component spawns nothing.
void PopupSpawnButton::OnDisable() { click.Reset(); }

void PopupSpawnButton::Spawn() {
    if (UiController* ui = UiController::Instance()) ui->SpawnPopup(popupTemplate, false);
}

}  // namespace Quor::UI
