#include "weapons/colliders/contact_combat_collider.h"

#include "engine/content/type_builder.h"
#include "engine/physics/collider.h"
#include "hero/combat_damage.h"
#include "hero/combatant.h"

namespace Quor::Combat {

void ContactCombatCollider::OnTriggerEnter(Engine::Collider& other) {
    Combatant* victim = other.GetComponent<Combatant>();
    if (!victim) return;
    // The attacker id is the victim's own, not the owner's: the game has
    // always credited strikes that way, and nothing reads it for strikes.
    CombatDamage hit(EffectAmount(), EffectType() | DamageType::MeleeDamage, DamageSource::Enemy,
                     DamageModifier::None, 0, victim->EntityId());
    victim->TakeDamage(hit);
}

void ContactCombatCollider::Describe(Engine::Content::TypeBuilder<ContactCombatCollider>& type) {
    type.Inherit<CombatCollider>();
}

}  // namespace Quor::Combat
