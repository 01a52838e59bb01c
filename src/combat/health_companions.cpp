/*
 * Gives objects their health data and routes hits onward: a passthrough takes the hit itself and
 * then forwards it, while a delegator only scales it and hands it over.
 */
#include "combat/combat_damage.h"
#include "combat/damage_delegator.h"
#include "combat/health_passthrough.h"
#include "combat/prop_health_provider.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"

namespace Quor::Combat {

void PropHealthProvider::Describe(Engine::Content::TypeBuilder<PropHealthProvider>& type) {
    type.Field("healthData", &PropHealthProvider::healthData);
}

void HealthPassthrough::Describe(Engine::Content::TypeBuilder<HealthPassthrough>& type) {
    type.Inherit<Health>()
        .Field("passthrough", &HealthPassthrough::passthrough)
        .Field("hideEffectOnPassthrough", &HealthPassthrough::hideEffectOnPassthrough);
}

void HealthPassthrough::TakeDamage(CombatDamage& hit) {
    // Runs before the modifier is added, so this object's own events do not get HideEffect from
    // it, while the target's do. The target applies its own resistances and armor to the full hit.
    ApplyHit(hit);
    if (hideEffectOnPassthrough) hit.AddModifiers({DamageModifier::HideEffect});
    if (Health* target = passthrough.Get()) target->TakeDamage(hit);
}

void DamageDelegator::Describe(Engine::Content::TypeBuilder<DamageDelegator>& type) {
    type.Field("health", &DamageDelegator::health).Field("damageMultiplier", &DamageDelegator::damageMultiplier);
}

void DamageDelegator::Start() {
    if (!health) Engine::Log::Error("This HealthDelegator has no Health component to delegate to");
}

void DamageDelegator::TakeDamage(CombatDamage& hit) {
    Health* target = health.Get();
    if (!target) return;
    // Must come before forwarding, since the target computes its damage from the hit.
    hit.AddDamageMultiplier(damageMultiplier);
    target->TakeDamage(hit);
}

}  // namespace Quor::Combat
