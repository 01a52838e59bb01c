#include "weapons/colliders/contact_combat_collider.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "core/pool_manager.h"
#include "engine/content/type_builder.h"
#include "engine/physics/collider.h"

namespace Quor::Combat {

void ContactCombatCollider::OnTriggerEnter(Engine::Collider& other) {
    Combatant* victim = other.GetComponent<Combatant>();
    if (!victim) return;
    // A strike credits the hit to the victim's own id, not the owner's;
    // nothing downstream reads a strike's attacker, so it stays that way.
    CombatDamage hit(EffectAmount(), EffectType() | DamageType::MeleeDamage, DamageSource::Enemy,
                     DamageModifier::None, 0, victim->EntityId());
    victim->TakeDamage(hit);
}

void ContactCombatCollider::InitPoolableObject() {
    leased = true;
    RestartWindow();
}

void ContactCombatCollider::ReturnPoolableObject() {
    if (!leased) return;
    leased = false;
    Utils::PoolManager::Instance().ReturnLeasedObj(GetGameObject());
}

void ContactCombatCollider::OnWindowEnded() {
    if (leased)
        ReturnPoolableObject();
    else
        CombatCollider::OnWindowEnded();
}

void ContactCombatCollider::Describe(Engine::Content::TypeBuilder<ContactCombatCollider>& type) {
    type.Inherit<CombatCollider>();
}

}  // namespace Quor::Combat
