#pragma once
// ExtraLifeAbility: one revive per tier. When the owner's health runs out it
// takes a death lock (so Dying is held back), reports the revive, and a
// frame later heals the owner, plays the consumed sound, makes it
// invulnerable for a while (quietly), returns the lock and gives up one tier.

#include "combat/base_combat_ability.h"

#include "combat/health.h"
#include "engine/event/subscription.h"

#include <memory>

namespace Engine {
class Routine;
}

namespace Quor::Combat {

class ExtraLifeAbility final : public BaseCombatAbility {
public:
    ExtraLifeAbility(CombatAbilityType abilityType, Combatant& combatant);

    void Apply() override;
    void Remove() override;

private:
    void OnHealthDepleted(Health& depleted);
    // Holds only what it needs by value, so it never reaches back into an
    // ability that may have been disposed during its frame of waiting.
    static Engine::Routine ReviveRoutine(Engine::Ref<Combatant> owner, std::shared_ptr<Health::DeathLock> lock);

    std::shared_ptr<Health::DeathLock> deathLock;
    Engine::Subscription healthDepleted;
};

}  // namespace Quor::Combat
