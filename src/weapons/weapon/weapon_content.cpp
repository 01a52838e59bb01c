/*
 * Puts the two weapon component classes into the registry the caller passes in, each under its own
 * string name.
 */
#include "weapons/weapon/weapon_content.h"

#include "engine/content/registry.h"
#include "weapons/weapon/weapon.h"
#include "weapons/weapon/weapon_model.h"

namespace Quor::Weapons {

void RegisterWeaponContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<Weapon>("Weapon");
    registry.RegisterComponent<WeaponModel>("WeaponModel");
}

}  // namespace Quor::Weapons
