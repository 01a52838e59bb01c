#pragma once
// ContactHero: how contact damage finds the hero it touched and asks whether
// a finisher plays on it or on an enemy.

namespace Engine {
class Collider;
}

namespace Quor::Combat {

class Combatant;
class ICombatEnemy;

class ContactHero {
public:
    ContactHero() = delete;
    // The level's hero fighter; without one (outside a level), the touched
    // collider's own fighter, or nullptr.
    static Combatant* FighterOf(const Engine::Collider& touched);
    // The level's hero fighter, or nullptr.
    static Combatant* Fighter();
    // A finisher move plays on the hero.
    static bool InFinisher();
    // A finisher move plays on the enemy.
    static bool InFinisher(const ICombatEnemy& enemy);
};

}  // namespace Quor::Combat
