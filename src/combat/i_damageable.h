#pragma once
// IDamageable: the one operation through which every attacker delivers a hit.

namespace Quor::Combat {

class CombatDamage;

class IDamageable {
public:
    virtual ~IDamageable() = default;
    // The hit object may be changed on its way (multipliers, modifiers).
    virtual void TakeDamage(CombatDamage& hit) = 0;
};

}  // namespace Quor::Combat
