#pragma once
// WeaponButtonsController: the HUD's weapon buttons. The swap button swaps the
// hero's two weapons; its group is shown only while the hero holds two weapons
// it can swap between (level pieces, the swap-button trigger, ask for that
// check when the hero reaches them). The ultimate button is shown while an
// ultimate is equipped and can be pressed once its charge is full.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/button.h"
#include "hero/player/player_controller.h"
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
    // The hero started a swap: the swap button waits for the next weapon.
    void OnSwap() override;

    // The swap button's click: asks the hero to swap.
    void SwapPlayerWeapon();
    // The ultimate button's click: sets the ultimate off when it is charged.
    void OnUltimateButtonPressed();

    Engine::GameObject* WeaponSwapGroup() const { return weaponSwapGroup.Get(); }
    void SetWeaponSwapGroup(Engine::GameObject* group) { weaponSwapGroup = group; }
    Engine::UI::Button* SwapButton() const { return swapButton.Get(); }
    Engine::UI::Button* UltimateButton() const { return ultimateButton.Get(); }
    bool PrimaryEquipped() const { return primaryEquipped; }

    static void Describe(Engine::Content::TypeBuilder<WeaponButtonsController>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Binds to the level's hero once it has its fighter (and again to a new one).
    void Update() override;

private:
    void BindHero(PlayerController& hero);
    void Unbind();
    void OnWeaponSet();
    void OnUltimateUpdated(float chargeFraction);

    Engine::Ref<Engine::GameObject> weaponSwapGroup;
    Engine::Ref<Engine::UI::Button> swapButton;
    Engine::Ref<Engine::UI::Button> ultimateButton;
    Engine::Ref<PlayerController> boundHero;
    bool primaryEquipped = true;
    Engine::Subscription swapClicked;
    Engine::Subscription ultimateClicked;
    Engine::Subscription weaponSet;
    Engine::Subscription ultimateCharge;
};

}  // namespace Quor::UI
