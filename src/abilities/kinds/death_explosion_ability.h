#pragma once
// DeathExplosionAbility: plasma hits charge enemies. Its responder rides on
// the owner's shots; each charged hit reaches this ability, which keeps one
// tracker per enemy, and an enemy that loses enough health in one quick
// chain explodes: a splash of the hero's splash damage around it, the blast
// visual, and the enemy is killed outright. A staggered enemy is spared and
// its tracker dropped at the next plasma hit.

#include "combat/base_combat_ability.h"

#include "engine/event/subscription.h"

#include <memory>
#include <vector>

namespace Quor::Combat {

class DeathExplosionTracker;

class DeathExplosionAbility final : public BaseCombatAbility {
public:
    DeathExplosionAbility(CombatAbilityType abilityType, Combatant& combatant);
    ~DeathExplosionAbility() override;

    void Apply() override;
    void Remove() override;

    // One plasma-charged hit on the fighter (the responder's notice).
    void TakeExplosivePlasmaHit(Combatant* combatant);

    const std::vector<std::shared_ptr<DeathExplosionTracker>>& Trackers() const { return trackers; }

private:
    void Explode(DeathExplosionTracker& tracker);

    std::vector<std::shared_ptr<DeathExplosionTracker>> trackers;
    Engine::Subscription plasmaChargeHit;
};

}  // namespace Quor::Combat
