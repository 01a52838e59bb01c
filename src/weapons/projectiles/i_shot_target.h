#pragma once
// What a shot needs of an enemy beyond the combat model's ICombatEnemy: the
// enemies area implements these on its controller and body, so the
// projectiles stay below it. Found on the touched collider's object.

#include "combat/damage_source.h"
#include "combat/damage_type.h"

#include <glm/vec3.hpp>

namespace Quor::Combat {

class IShotTargetEnemy {
public:
    virtual ~IShotTargetEnemy() = default;
    // Kills the enemy at once with these modifiers, type, side and attacker.
    virtual void InstantKill(DamageModifier modifiers, DamageType type, DamageSource source, int attackerId) = 0;
    // The enemy's combat type is Fodder.
    virtual bool IsFodder() const = 0;
};

class IKnockbackTarget {
public:
    virtual ~IKnockbackTarget() = default;
    // Pushes the body by `force` in its coming steps.
    virtual void AddKnockbackForce(glm::vec3 force) = 0;
};

}  // namespace Quor::Combat
