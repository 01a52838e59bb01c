#pragma once
// Hud: the in-run heads-up display, found by the UI root in the HUD it loads.
// It hands out its weapon buttons.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/framework/i_hud.h"

namespace Quor::UI {

class WeaponButtonsController;

class Hud : public Engine::Component, public IHud {
public:
    IWeaponButtons* WeaponButtons() override;
    WeaponButtonsController* WeaponButtonsControllerOf() const { return weaponButtonsController.Get(); }
    void SetWeaponButtonsController(WeaponButtonsController* controller);

    static void Describe(Engine::Content::TypeBuilder<Hud>& type);

private:
    Engine::Ref<WeaponButtonsController> weaponButtonsController;
};

}  // namespace Quor::UI
