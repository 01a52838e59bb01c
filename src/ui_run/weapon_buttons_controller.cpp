/*
 * Connects the weapon swap and ultimate buttons to the current hero. Clicks are subscribed once in
 * Awake, while the hero's events are bound from Update as soon as a hero with a combatant appears,
 * and again when the hero changes. Bound events and presses then decide when the buttons can be
 * pressed.
 */
#include "ui_run/weapon_buttons_controller.h"

#include "combat/combatant.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "weapons/ultimate/ultimate.h"

namespace Quor::UI {

void WeaponButtonsController::Awake() {
    if (Engine::GameObject* group = weaponSwapGroup.Get()) swapButton = group->GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* swap = swapButton.Get()) swapClicked = swap->OnClick.Subscribe([this] { SwapPlayerWeapon(); });
    if (Engine::UI::Button* ultimate = ultimateButton.Get()) {
        ultimateClicked = ultimate->OnClick.Subscribe([this] { OnUltimateButtonPressed(); });
        // Shown once a hero with an ultimate is bound; pressable once it is charged.
        ultimate->SetInteractable(false);
        ultimate->GetGameObject().SetActive(false);
    }
}

// Forgetting the hero here and in OnDisable makes the next Update bind again, which reads the
// current charge and swap state afresh.
void WeaponButtonsController::OnEnable() { Unbind(); }

void WeaponButtonsController::OnDisable() { Unbind(); }

void WeaponButtonsController::Update() {
    const GameplayController* gameplay = GameplayController::Instance();
    PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    // Does nothing while the hero is unchanged, absent or still without a combatant; in the last
    // case it tries again on the next update.
    if (hero == boundHero.Get() || !hero || !hero->GetCombatant()) return;
    BindHero(*hero);
}

void WeaponButtonsController::BindHero(PlayerController& hero) {
    // Drops the previous hero's subscriptions first, so their events no longer reach these
    // buttons.
    Unbind();
    boundHero = &hero;
    primaryEquipped = true;
    weaponSet = hero.GetCombatant()->WeaponSet.Subscribe([this](Combat::ICombatantWeapon&) { OnWeaponSet(); });
    Weapons::Ultimates::Ultimate* ultimate = hero.GetUltimate();
    if (Engine::UI::Button* button = ultimateButton.Get()) button->GetGameObject().SetActive(ultimate != nullptr);
    if (ultimate) {
        ultimateCharge = ultimate->UltimateChargeUpdate.Subscribe([this](float fraction) { OnUltimateUpdated(fraction); });
        const int most = hero.UltimateMaxCharge();
        // The event reports only later changes, so the present charge is applied by hand: 30 of 60
        // gives 0.5 and enables nothing, 60 of 60 gives 1 and does. A maximum of 0 counts as no
        // charge and avoids the division.
        OnUltimateUpdated(most > 0 ? static_cast<float>(hero.UltimateCharge()) / static_cast<float>(most) : 0.0f);
    }
    TryEnableWeaponSwapButton();
}

// Only the hero's events are released; the click subscriptions from Awake stay.
void WeaponButtonsController::Unbind() {
    weaponSet.Reset();
    ultimateCharge.Reset();
    boundHero = nullptr;
}

void WeaponButtonsController::TryEnableWeaponSwapButton() {
    Engine::GameObject* group = weaponSwapGroup.Get();
    if (!group) return;
    const GameplayController* gameplay = GameplayController::Instance();
    const PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    group->SetActive(hero && hero->CanSwapWeapons());
}

void WeaponButtonsController::SwapPlayerWeapon() {
    const GameplayController* gameplay = GameplayController::Instance();
    if (PlayerController* hero = gameplay ? gameplay->Player() : nullptr) hero->SwapWeapon();
}

void WeaponButtonsController::OnSwap() {
    if (Engine::UI::Button* swap = swapButton.Get()) swap->SetInteractable(false);
    primaryEquipped = !primaryEquipped;
}

void WeaponButtonsController::OnWeaponSet() {
    if (Engine::UI::Button* swap = swapButton.Get()) swap->SetInteractable(true);
}

void WeaponButtonsController::OnUltimateUpdated(float chargeFraction) {
    // Only ever enables; the button is turned off again by a successful press.
    if (Engine::UI::Button* button = ultimateButton.Get(); button && chargeFraction >= 1.0f)
        button->SetInteractable(true);
}

void WeaponButtonsController::OnUltimateButtonPressed() {
    PlayerController* hero = boundHero.Get();
    // If the ultimate does not activate, the button stays pressable for another try.
    if (!hero || !hero->ActivateUltimate()) return;
    if (Engine::UI::Button* button = ultimateButton.Get()) button->SetInteractable(false);
}

void WeaponButtonsController::Describe(Engine::Content::TypeBuilder<WeaponButtonsController>& type) {
    type.Field("weaponSwapGroup", &WeaponButtonsController::weaponSwapGroup);
    type.Field("ultimateButton", &WeaponButtonsController::ultimateButton);
}

}  // namespace Quor::UI
