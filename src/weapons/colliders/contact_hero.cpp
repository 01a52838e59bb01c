/*
 * Looks up the hero's fighter and the finisher state of the hero or of an enemy, keeping no state
 * of its own. The hero lookups go through GameplayController on each call, so a missing
 * controller, hero or component gives nullptr or false. The enemy check asks the enemy itself
 * first and turns to the controller's list only when the enemy is no IFinisherTarget.
 */
#include "weapons/colliders/contact_hero.h"

#include "combat/combatant.h"
#include "combat/i_combat_enemy.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_enemy_reader.h"
#include "weapons/colliders/i_finisher_target.h"

namespace Quor::Combat {

Combatant* ContactHero::Fighter() {
    GameplayController* controller = GameplayController::Instance();
    Engine::GameObject* hero = controller ? controller->PlayerObject() : nullptr;
    return hero ? hero->GetComponent<Combatant>() : nullptr;
}

// The level's hero wins whatever was touched, so a caller must first make sure the collider is the
// player's, as ContactDamage does by tag.
Combatant* ContactHero::FighterOf(const Engine::Collider& touched) {
    if (Combatant* hero = Fighter()) return hero;
    return touched.GetComponent<Combatant>();
}

bool ContactHero::InFinisher() {
    GameplayController* controller = GameplayController::Instance();
    Engine::GameObject* hero = controller ? controller->PlayerObject() : nullptr;
    const auto* finisher = hero ? hero->GetComponent<IFinisherTarget>() : nullptr;
    return finisher && finisher->IsFenwoKill();
}

bool ContactHero::InFinisher(const ICombatEnemy& enemy) {
    if (const auto* own = dynamic_cast<const IFinisherTarget*>(&enemy)) return own->IsFenwoKill();
    // Otherwise through the flow's reader of the enemies it lists (a listed
    // enemy means the reader is installed).
    GameplayController* controller = GameplayController::Instance();
    if (!controller) return false;
    for (std::size_t i = 0; i < controller->CombatEnemyCount(); ++i) {
        // Enemies are matched by address and the same index is then used in Enemies(), so both
        // lists must keep the same order.
        if (controller->CombatEnemyAt(i) != &enemy) continue;
        if (AI::EnemyController* listed = controller->Enemies()[i].Get())
            return GameplayController::EnemyReader().IsFenwoKill(*listed);
    }
    return false;
}

}  // namespace Quor::Combat
