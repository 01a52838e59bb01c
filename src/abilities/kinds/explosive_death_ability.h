#pragma once
// ExplosiveDeathAbility: every enemy death, whoever killed it, splashes the
// enemies around the body with a multiple of the owner's current weapon
// damage (critical when the killing blow was) and shows the blast. Deaths the
// splash causes splash in turn, so a packed room goes up in one chain.

#include "combat/base_combat_ability.h"

#include "engine/event/subscription.h"

namespace Quor::AI {
class EnemyController;
}

namespace Quor::Combat {

class ExplosiveDeathAbility final : public BaseCombatAbility {
public:
    ExplosiveDeathAbility(CombatAbilityType abilityType, Combatant& combatant);

    void Apply() override;
    void Remove() override;

    float Radius() const { return radius; }

private:
    void OnEnemyDeath(AI::EnemyController* enemy);

    float radius = 0.0f;
    Engine::Subscription enemyDeath;
};

}  // namespace Quor::Combat
