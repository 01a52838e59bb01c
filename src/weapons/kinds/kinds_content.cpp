/*
 * Binds weapon component classes to the string names under which content can refer to them. Every
 * entry pairs a class with its own spelled-out name, so renaming a class here without keeping its
 * string would break content that uses the old name.
 */
#include "weapons/kinds/kinds_content.h"

#include "engine/content/registry.h"
#include "weapons/kinds/chain_gun_model.h"
#include "weapons/kinds/chain_gun_weapon.h"
#include "weapons/kinds/grenade_weapon.h"
#include "weapons/kinds/weapon_kinds.h"

namespace Quor::Weapons {

void RegisterWeaponKindsContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<AssaultRifleWeapon>("AssaultRifleWeapon");
    registry.RegisterComponent<HarvexWeapon>("HarvexWeapon");
    registry.RegisterComponent<ShotgunWeapon>("ShotgunWeapon");
    registry.RegisterComponent<RocketLauncherWeapon>("RocketLauncherWeapon");
    registry.RegisterComponent<SimpleWeapon>("SimpleWeapon");
    registry.RegisterComponent<GrenadeWeapon>("GrenadeWeapon");
    registry.RegisterComponent<ChainGunWeapon>("ChainGunWeapon");
    registry.RegisterComponent<ChainGunModel>("ChainGunModel");
}

}  // namespace Quor::Weapons
