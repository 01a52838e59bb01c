#pragma once
// HealthPassthrough: a Health that also hands every hit it takes to a second
// Health (a shield part passing hits to its owner), hiding the second
// number unless told otherwise.

#include "combat/health.h"

namespace Quor::Combat {

class HealthPassthrough : public Health {
public:
    void TakeDamage(CombatDamage& hit) override;
    void SetPassthrough(Health* target, bool hideEffect = true) {
        passthrough = target;
        hideEffectOnPassthrough = hideEffect;
    }

    static void Describe(Engine::Content::TypeBuilder<HealthPassthrough>& type);

private:
    Engine::Ref<Health> passthrough;
    bool hideEffectOnPassthrough = true;
};

}  // namespace Quor::Combat
