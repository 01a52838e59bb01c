/*
 * Draws a random target from the gameplay controller's enemies, drawing again without replacement
 * until one is targetable and not staggered. The result goes to the base through SetTarget or
 * SetNoTarget.
 */
#include "weapons/launcher/random_targeting.h"

#include "combat/i_combat_enemy.h"
#include "engine/content/type_builder.h"
#include "engine/random/random.h"
#include "gameplay/gameplay_controller.h"

#include <algorithm>
#include <vector>

namespace Quor::Weapons::Launchers {

void RandomTargeting::Describe(Engine::Content::TypeBuilder<RandomTargeting>& type) {
    type.Inherit<LauncherTargeting>().Field("canSelectSameTarget", &RandomTargeting::canSelectSameTarget);
}

void RandomTargeting::SelectTarget() {
    GameplayController* gameplay = GameplayController::Instance();
    std::vector<Combat::ICombatEnemy*> candidates;
    if (gameplay) {
        candidates.reserve(gameplay->CombatEnemyCount());
        for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i)
            if (Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i)) candidates.push_back(enemy);
    }
    // If the current target is the sole enemy, this leaves none and the target is cleared; the
    // next draw may then pick it again.
    if (!canSelectSameTarget && TargetSet())
        if (Combat::ICombatEnemy* current = Target()) std::erase(candidates, current);
    while (!candidates.empty()) {
        const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
        Combat::ICombatEnemy* drawn = candidates[static_cast<std::size_t>(index)];
        if (drawn->IsTargetable() && !drawn->IsStaggered()) {
            SetTarget(*drawn);
            return;
        }
        // Removing the rejected enemy shortens the list each round, so the loop ends.
        candidates.erase(candidates.begin() + index);
    }
    SetNoTarget();
}

}  // namespace Quor::Weapons::Launchers
