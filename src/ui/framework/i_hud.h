#pragma once
// IHud and IWeaponButtons: the in-run heads-up display as the UI root and the
// level pieces see it. The display itself lives in the in-run interface
// (ui_run), above the UI framework, so the UI root finds it in the HUD it
// copies by this interface.

namespace Quor::UI {

class IWeaponButtons {
public:
    virtual ~IWeaponButtons() = default;
    // Shows the weapon-swap button group exactly when the hero can swap
    // weapons, and hides it otherwise.
    virtual void TryEnableWeaponSwapButton() = 0;
    // The hero started a swap.
    virtual void OnSwap() = 0;
};

class IHud {
public:
    virtual ~IHud() = default;
    // The display's weapon buttons, or nullptr when it has none.
    virtual IWeaponButtons* WeaponButtons() = 0;
};

}  // namespace Quor::UI
