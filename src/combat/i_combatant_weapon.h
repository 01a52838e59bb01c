#pragma once
// ICombatantWeapon: what a fighter needs of the gun it holds. The weapons
// area implements it (Weapon), so the combat model stays below the weapons.

#include "combat/i_combat_attribute_system.h"
#include "server/gear/weapon_types.h"

#include <glm/vec3.hpp>

namespace Quor::Combat {

class ICombatantWeapon : public Weapons::ICombatAttributeSystem {
public:
    // Mark the weapon its owner's current one / no longer; nothing when
    // already in that state.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual bool ReadyToFire() const = 0;
    // Fires one attack from the point along the direction.
    virtual void Trigger(glm::vec3 spawnPoint, glm::vec3 forwardDirection) = 0;
    // The hero's weapon kind this gun is; None for an enemy's gun.
    virtual Weapons::PlayerWeaponType GetPlayerWeaponType() const { return Weapons::PlayerWeaponType::None; }
};

}  // namespace Quor::Combat
