#pragma once
// WeaponButtonsController: the HUD's weapon buttons. Of them the swap button
// group is shown only while the hero holds two weapons it can swap between;
// level pieces (the swap-button trigger) ask for that check when the hero
// reaches them.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/framework/i_hud.h"

namespace Engine {
class GameObject;
}

namespace Quor::UI {

class WeaponButtonsController : public Engine::Component, public IWeaponButtons {
public:
    // Shows the swap group exactly when the gameplay controller's hero can
    // swap weapons; hides it otherwise (also without a hero).
    void TryEnableWeaponSwapButton() override;

    Engine::GameObject* WeaponSwapGroup() const { return weaponSwapGroup.Get(); }
    void SetWeaponSwapGroup(Engine::GameObject* group) { weaponSwapGroup = group; }

    static void Describe(Engine::Content::TypeBuilder<WeaponButtonsController>& type);

private:
    Engine::Ref<Engine::GameObject> weaponSwapGroup;
};

}  // namespace Quor::UI
