#pragma once
// ICombatEnemy: what the splash routine needs of an enemy. The enemies area
// implements it (EnemyController), so the combat model stays below it.

#include <glm/vec3.hpp>

namespace Quor::Combat {

class Combatant;

class ICombatEnemy {
public:
    virtual ~ICombatEnemy() = default;
    // The enemy's fighter component, or nullptr when it has none.
    virtual Combatant* GetCombatant() const = 0;
    virtual bool IsStaggered() const = 0;
    virtual glm::vec3 CombatPosition() const = 0;
    // Distance to the hero as last refreshed.
    virtual float DistanceToPlayer() const = 0;
    // Pushes the enemy (when its body takes knockback) and idles it briefly
    // unless staggered.
    virtual void HitWithShockwave(glm::vec3 force, bool quickRecover) = 0;
    // The hero may pick the enemy as its target.
    virtual bool IsTargetable() const { return true; }
    // Shows or hides the enemy's target marker.
    virtual void TargetEnemy(bool /*targeted*/) {}
    // Measures the distance to the hero again (after the hero jumped somewhere).
    virtual void UpdatePlayerDistance() {}
};

}  // namespace Quor::Combat
