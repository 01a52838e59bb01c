#pragma once
// ProximityAttackController: a damage aura. While the state is current it
// pulses once per weapon attack period (the attack animation and an effect)
// and hurts the hero directly when the hero is within weapon range; the
// period restarts after every pulse, in range or not. The state lasts until
// the hero leaves the attack range.

#include "enemies/controllers/attack_controller.h"

namespace Quor::Combat {
class Health;
}

namespace Quor::AI::Controllers {

class ProximityAttackController : public AttackController {
public:
    // Seconds since the state was entered or the last pulse.
    float ElapsedTime() const { return sequencer.Timer(); }
    // For enemies built in code.
    void SetAttackEffectPrefab(Engine::TemplateRef prefab) { attackEffectPrefab = std::move(prefab); }

    static void Describe(Engine::Content::TypeBuilder<ProximityAttackController>& type);

protected:
    void OnAwake() override;
    void AttackStart() override;
    void AttackUpdate() override { sequencer.Update(); }
    void AttackStop() override {}

private:
    float TimePerAttack() const;
    void Pulse();

    Engine::TemplateRef attackEffectPrefab;
    Engine::Ref<Combat::Health> targetHealth;
};

}  // namespace Quor::AI::Controllers
