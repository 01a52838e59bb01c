#include "ui_run/weapon_buttons_controller.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"

namespace Quor::UI {

void WeaponButtonsController::TryEnableWeaponSwapButton() {
    Engine::GameObject* group = weaponSwapGroup.Get();
    if (!group) return;
    const GameplayController* gameplay = GameplayController::Instance();
    const PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    group->SetActive(hero && hero->CanSwapWeapons());
}

void WeaponButtonsController::Describe(Engine::Content::TypeBuilder<WeaponButtonsController>& type) {
    type.Field("weaponSwapGroup", &WeaponButtonsController::weaponSwapGroup);
}

}  // namespace Quor::UI
