#pragma once
// PersistentCombatCollider: an area that burns or saps whoever stands in it.
// One damage-over-time effect serves the whole area: every physics step,
// each fighter inside points the effect at itself and advances it by the
// step, so the ticks land on whoever was processed last and two fighters
// inside run through the count twice as fast. The window lasts as long as
// the effect's ticks.

#include "weapons/colliders/combat_collider.h"

#include <memory>

namespace Quor::Combat {

class TickingEffect;

class PersistentCombatCollider : public CombatCollider {
public:
    PersistentCombatCollider();
    ~PersistentCombatCollider() override;

    // The first physics step inside is reported as an enter: it counts as
    // one step inside like every later one.
    void OnTriggerEnter(Engine::Collider& other) override { OnStepInside(other); }
    void OnTriggerStay(Engine::Collider& other) override { OnStepInside(other); }

    int DamagePerSecond() const { return damagePerSecond; }
    float Duration() const { return duration; }
    const TickingEffect* Effect() const { return tickingEffect.get(); }

    // For areas built in code: the values the effect is made from, then
    // makes it anew (as at creation).
    void Configure(int damagePerSecondValue, float durationSeconds);

    static void Describe(Engine::Content::TypeBuilder<PersistentCombatCollider>& type);

protected:
    void Awake() override;

private:
    void CreateEffect();
    void OnStepInside(Engine::Collider& other);

    int damagePerSecond = 50;
    float duration = 1.0f;
    std::unique_ptr<TickingEffect> tickingEffect;
};

}  // namespace Quor::Combat
