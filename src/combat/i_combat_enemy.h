#pragma once
// ICombatEnemy: what the combat model and the hero see of an enemy. The
// enemies area implements it (EnemyController), so the hero and the combat
// model stay below it. Hold one across frames as
// Engine::InterfaceRef<ICombatEnemy>::Of(enemy).

#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quor::Combat {

class Combatant;
class Health;

class ICombatEnemy {
public:
    virtual ~ICombatEnemy() = default;
    // The enemy's fighter component, or nullptr when it has none.
    virtual Combatant* GetCombatant() const = 0;
    // The enemy's health component, or nullptr when it has none.
    virtual Health* GetHealth() const = 0;
    virtual bool IsStaggered() const = 0;
    // Whether the hero may choose the enemy as its target.
    virtual bool IsTargetable() const = 0;
    // Shows (true) or hides the enemy's target marker.
    virtual void TargetEnemy(bool isTargeted) = 0;
    virtual glm::vec3 CombatPosition() const = 0;
    virtual Engine::GameObject& EnemyObject() const = 0;
    virtual Engine::Transform& EnemyTransform() const = 0;
    // Distance to the hero as last refreshed.
    virtual float DistanceToPlayer() const = 0;
    // Pushes the enemy (when its body takes knockback) and idles it briefly
    // unless staggered.
    virtual void HitWithShockwave(glm::vec3 force, bool quickRecover) = 0;
    // Measures the distance to the hero again (after the hero jumped somewhere).
    virtual void UpdatePlayerDistance() {}
};

}  // namespace Quor::Combat
