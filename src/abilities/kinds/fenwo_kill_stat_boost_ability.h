#pragma once
// FenwoKillStatBoostAbility: its modifiers hold only for a while after each
// finisher. A finisher while no boost runs puts the stats on (times the
// tier); any finisher restarts the timer, so overlapping finishers apply the
// stats once. The boost remembers the tier it put on and takes off exactly
// that, so a tier gained or lost during a boost leaves nothing behind.
//
// It is an engine object of its own so the gameplay controller can tick it
// on the physics step and skip it once it is gone.

#include "combat/base_combat_ability.h"

#include "engine/event/subscription.h"
#include "engine/object/object.h"
#include "gameplay/i_fixed_updatable.h"

namespace Quor::AI {
class EnemyController;
}

namespace Quor::Combat {

class FenwoKillStatBoostAbility final : public BaseCombatAbility, public Engine::Object, public IFixedUpdatable {
public:
    FenwoKillStatBoostAbility(CombatAbilityType abilityType, Combatant& combatant);
    ~FenwoKillStatBoostAbility() override;

    void Dispose() override;
    void Apply() override;
    void Remove() override;
    // Replaces the per-tier modifier steps: the stats move only with a boost.
    void SetTier(int value) override;
    void FixedUpdate() override;

    float BoostTimer() const { return fenwoKillBoostTimer; }
    bool BoostActive() const { return boostActive; }
    // The tier whose stats are on now; 0 when none are.
    int AppliedTier() const { return appliedTier; }

private:
    void OnFenwoKillFinished(AI::EnemyController* enemy);
    void StatsOn();
    void StatsOff();

    float fenwoKillBoostTimer = 0.0f;
    bool boostActive = false;
    int appliedTier = 0;
    bool registered = false;
    Engine::Subscription fenwoKillFinished;
};

}  // namespace Quor::Combat
