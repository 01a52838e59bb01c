#pragma once
// The run abilities that only hand the weapons something: the shot kinds put
// their kind into the owner's weapon abilities once per tier, the multishot
// kinds once in all, and the responder kinds one hit responder that every
// projectile fired copies.

#include "combat/base_combat_ability.h"
#include "combat/hit_responder_type.h"

namespace Quor::Combat {

// The front, side, diagonal and rear shot kinds: one weapon-ability entry per tier.
class CombatShotAbility : public BaseCombatAbility {
public:
    using BaseCombatAbility::BaseCombatAbility;
    void SetTier(int value) override;
};

// The multishot kinds: one weapon-ability entry, whatever the tier.
class MultishotAbility : public BaseCombatAbility {
public:
    using BaseCombatAbility::BaseCombatAbility;
    void Apply() override;
    void Remove() override;

private:
    bool entryAdded = false;
};

// One hit responder from Apply to Remove; Remove takes back only what Apply
// added, so two kinds granting the same responder never take each other's.
class ResponderAbility : public BaseCombatAbility {
public:
    ResponderAbility(CombatAbilityType abilityType, Combatant& combatant, HitResponderType responder,
                     bool checksRequirements);
    void Apply() override;
    void Remove() override;
    HitResponderType Responder() const { return responder; }

private:
    HitResponderType responder;
    bool checksRequirements;
    bool responderAdded = false;
};

class BounceAbility : public ResponderAbility {
public:
    BounceAbility(CombatAbilityType abilityType, Combatant& combatant)
        : ResponderAbility(abilityType, combatant, HitResponderType::Bounce, true) {}
};

class PierceAbility : public ResponderAbility {
public:
    PierceAbility(CombatAbilityType abilityType, Combatant& combatant)
        : ResponderAbility(abilityType, combatant, HitResponderType::Pierce, true) {}
};

class RicochetAbility : public ResponderAbility {
public:
    RicochetAbility(CombatAbilityType abilityType, Combatant& combatant)
        : ResponderAbility(abilityType, combatant, HitResponderType::Ricochet, true) {}
};

class HeadshotAbility : public ResponderAbility {
public:
    HeadshotAbility(CombatAbilityType abilityType, Combatant& combatant)
        : ResponderAbility(abilityType, combatant, HitResponderType::Headshot, true) {}
};

// Fire damage over time for the fire kinds, magic for the magical one.
class DamageOverTimeAbility : public ResponderAbility {
public:
    DamageOverTimeAbility(CombatAbilityType abilityType, Combatant& combatant)
        : ResponderAbility(abilityType, combatant, ResponderFor(abilityType), true) {}
    HitResponderType HitResponder() const { return Responder(); }

private:
    static HitResponderType ResponderFor(CombatAbilityType abilityType) {
        return abilityType == CombatAbilityType::MagicalDamage ? HitResponderType::MagicDamageEffect
                                                                : HitResponderType::FireDamageEffect;
    }
};

// Granted whatever the weapon: no requirement check.
class ExplosiveDamageAbility : public ResponderAbility {
public:
    ExplosiveDamageAbility(CombatAbilityType abilityType, Combatant& combatant)
        : ResponderAbility(abilityType, combatant, HitResponderType::ExplosiveDamage, false) {}
};

}  // namespace Quor::Combat
