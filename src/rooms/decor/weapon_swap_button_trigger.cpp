#include "rooms/decor/weapon_swap_button_trigger.h"

#include "core/object_tags.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "ui/framework/i_hud.h"
#include "ui/framework/ui_controller.h"

namespace Quor::LevelPieces {
namespace {

// The UI root, its HUD or the buttons may already be gone when the room
// goes (a scene change): then there is nothing to ask.
void TryEnableWeaponSwapButton() {
    UI::UiController* root = UI::UiController::Instance();
    UI::IHud* hud = root ? root->Hud() : nullptr;
    UI::IWeaponButtons* buttons = hud ? hud->WeaponButtons() : nullptr;
    if (buttons) buttons->TryEnableWeaponSwapButton();
}

}  // namespace

void WeaponSwapButtonTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.GetGameObject().CompareTag(Tags::Player)) TryEnableWeaponSwapButton();
}

void WeaponSwapButtonTrigger::OnDestroy() { TryEnableWeaponSwapButton(); }

}  // namespace Quor::LevelPieces
