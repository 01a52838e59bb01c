#pragma once
// CombatDamage: one hit on its way from an attacker to the target's
// IDamageable. CombatDamageResult: what the hit did, carried by the target's
// Health events.

#include "combat/damage_type.h"
#include "combat/damage_source.h"

#include <initializer_list>

namespace Quor::Combat {

class CombatDamage {
public:
    CombatDamage() = default;
    // Stores the values as given, with multiplier 1. It does not mark a
    // critical part itself: a caller passing one passes CriticalDamage too.
    CombatDamage(int baseDamage, DamageType type, DamageSource source, DamageModifier modifiers, int criticalDamage,
                 int entityId)
        : entityId(entityId), baseDamage(baseDamage), criticalDamage(criticalDamage), effectType(type),
          source(source), modifiers(modifiers) {}

    int EntityId() const { return entityId; }
    // round(multiplier × float(base + critical)), halves away from zero.
    int Damage() const;
    DamageType EffectType() const { return effectType; }
    DamageSource Source() const { return source; }
    DamageModifier Modifiers() const { return modifiers; }
    int BaseDamage() const { return baseDamage; }
    int CriticalDamage() const { return criticalDamage; }
    float DamageMultiplier() const { return damageMultiplier; }

    // ORs in each flag not yet present, in order.
    void AddModifiers(std::initializer_list<DamageModifier> flags);
    void AddDamageMultiplier(float multiplier) { damageMultiplier *= multiplier; }

private:
    int entityId = 0;
    int baseDamage = 0;
    float damageMultiplier = 1.0f;
    int criticalDamage = 0;
    DamageType effectType = DamageType::None;
    DamageSource source = DamageSource::None;
    DamageModifier modifiers = DamageModifier::None;
};

class CombatDamageResult {
public:
    CombatDamageResult(int damage, int trueDamage, DamageModifier modifiers, DamageSource source)
        : damage(damage), modifiers(modifiers), source(source), trueDamage(trueDamage) {}

    DamageModifier Modifiers() const { return modifiers; }
    DamageSource Source() const { return source; }
    // Health actually lost, at most the health before the hit.
    int TrueDamage() const { return trueDamage; }
    // The damage after resistances and armor; 0 for a dodged hit.
    int GetTotalDamage() const { return HasFlag(modifiers, DamageModifier::HasDodged) ? 0 : damage; }

private:
    int damage;
    DamageModifier modifiers;
    DamageSource source;
    int trueDamage;
};

}  // namespace Quor::Combat
