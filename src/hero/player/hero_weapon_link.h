#pragma once
// What the hero reads of and asks of its weapon instances, in one place: the
// toggle and overheat kinds, reload state and shot-cooldown fraction, the
// swap timings, and the equip, stow, show and hide steps.

#include <memory>

namespace Quor::Weapons {
class PlayerWeaponItem;
class Weapon;
}  // namespace Quor::Weapons

namespace Quor::HeroWeapon {

bool IsToggle(const Weapons::Weapon& weapon);
bool CanOverheat(const Weapons::Weapon& weapon);
bool IsReloading(const Weapons::Weapon& weapon);
// The shot timer's elapsed fraction, 0..1.
float ShotCooldownPercent(const Weapons::Weapon& weapon);
float ReloadAnimationEndTiming(const Weapons::Weapon& weapon);
float StowTime(const Weapons::Weapon& weapon);
float EquipTime(const Weapons::Weapon& weapon);
float AutoSwapDelay(const Weapons::Weapon& weapon);
void ApplyPlayerWeaponValues(Weapons::Weapon& weapon, const Weapons::PlayerWeaponItem& item);
void OnEquipped(Weapons::Weapon& weapon);
void OnStowed(Weapons::Weapon& weapon);
void Show(Weapons::Weapon& weapon);
void Hide(Weapons::Weapon& weapon);
// Ends a toggle weapon's continuous fire.
void StopFiring(Weapons::Weapon& weapon);

}  // namespace Quor::HeroWeapon
