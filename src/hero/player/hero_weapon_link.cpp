#include "hero/player/hero_weapon_link.h"

#include "weapons/gear/player_weapon_item.h"
#include "hero/combatant.h"
#include "weapons/weapon/weapon.h"

namespace Quor::HeroWeapon {

// The weapon kinds with continuous fire, overheating, reloading and swap
// timings come with the weapons themselves; until then every weapon is a
// plain gun that swaps at once.
bool IsToggle(const Weapons::Weapon&) { return false; }
bool CanOverheat(const Weapons::Weapon&) { return false; }
bool IsReloading(const Weapons::Weapon&) { return false; }
float ShotCooldownPercent(const Weapons::Weapon&) { return 0.0f; }
float ReloadAnimationEndTiming(const Weapons::Weapon&) { return 0.0f; }
float StowTime(const Weapons::Weapon&) { return 0.0f; }
float EquipTime(const Weapons::Weapon&) { return 0.0f; }
float AutoSwapDelay(const Weapons::Weapon&) { return 0.0f; }
void ApplyPlayerWeaponValues(Weapons::Weapon&, const Weapons::PlayerWeaponItem&) {}
void OnEquipped(Weapons::Weapon&) {}
void OnStowed(Weapons::Weapon&) {}
void Show(Weapons::Weapon& weapon) { weapon.GetGameObject().SetActive(true); }
void Hide(Weapons::Weapon& weapon) { weapon.GetGameObject().SetActive(false); }
void StopFiring(Weapons::Weapon&) {}

}  // namespace Quor::HeroWeapon
