#pragma once
// DamageDelegator: a bare damageable part (a weak spot, a body part) that
// scales each hit and hands it to a Health elsewhere.

#include "combat/i_damageable.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace Quor::Combat {

class Health;

class DamageDelegator : public Engine::Component, public IDamageable {
public:
    // Multiplies the hit's multiplier (changing the hit) and forwards it;
    // nothing without a target Health.
    void TakeDamage(CombatDamage& hit) override;
    void SetTarget(Health* target, float multiplier) {
        health = target;
        damageMultiplier = multiplier;
    }

    static void Describe(Engine::Content::TypeBuilder<DamageDelegator>& type);

protected:
    void Start() override;

private:
    Engine::Ref<Health> health;
    float damageMultiplier = 1.0f;
};

}  // namespace Quor::Combat
