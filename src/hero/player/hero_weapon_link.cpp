/*
 * Forwards each hero request to the weapon instance and returns its answer unchanged. The header
 * only forward-declares the weapon types, so callers can use these functions without including the
 * full weapon class.
 */
#include "hero/player/hero_weapon_link.h"

#include "combat/combatant.h"
#include "server/gear/player_weapon_item.h"
#include "weapons/weapon/weapon.h"

namespace Quor::HeroWeapon {

bool IsToggle(const Weapons::Weapon& weapon) { return weapon.IsToggle(); }
bool CanOverheat(const Weapons::Weapon& weapon) { return weapon.CanOverheat(); }
bool IsReloading(const Weapons::Weapon& weapon) { return weapon.IsReloading(); }
// The cast lets callers holding a const reference reach a member that is not callable on a const
// weapon. It is valid only while the weapon object itself was not defined const, should that
// member write to it.
float ShotCooldownPercent(const Weapons::Weapon& weapon) { return const_cast<Weapons::Weapon&>(weapon).ShotCooldownPercent(); }
float ReloadAnimationEndTiming(const Weapons::Weapon& weapon) { return weapon.ReloadAnimationEndTiming(); }
float StowTime(const Weapons::Weapon& weapon) { return weapon.StowTime(); }
float EquipTime(const Weapons::Weapon& weapon) { return weapon.EquipTime(); }
float AutoSwapDelay(const Weapons::Weapon& weapon) { return weapon.AutoSwapDelay(); }
void ApplyPlayerWeaponValues(Weapons::Weapon& weapon, const Weapons::PlayerWeaponItem& item) {
    weapon.ApplyPlayerWeaponValues(item);
}
void OnEquipped(Weapons::Weapon& weapon) { weapon.OnEquipped(); }
void OnStowed(Weapons::Weapon& weapon) { weapon.OnStowed(); }
void Show(Weapons::Weapon& weapon) { weapon.Show(); }
void Hide(Weapons::Weapon& weapon) { weapon.Hide(); }
void StopFiring(Weapons::Weapon& weapon) { weapon.StopFiring(); }

}  // namespace Quor::HeroWeapon
