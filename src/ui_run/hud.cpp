/*
 * Holds a reference to the weapon buttons' controller, filled from content or by the setter, and
 * hands it out through the IWeaponButtons interface.
 */
#include "ui_run/hud.h"

#include "engine/content/type_builder.h"
#include "ui_run/weapon_buttons_controller.h"

namespace Quor::UI {

IWeaponButtons* Hud::WeaponButtons() { return weaponButtonsController.Get(); }

void Hud::SetWeaponButtonsController(WeaponButtonsController* controller) { weaponButtonsController = controller; }

void Hud::Describe(Engine::Content::TypeBuilder<Hud>& type) {
    type.Field("weaponButtonsController", &Hud::weaponButtonsController);
}

}  // namespace Quor::UI
