/*
 * Keeps the owner's lists of weapon abilities and hit responders in step with the run abilities.
 * Shot kinds adjust the list by the change in tier, while the other kinds use a flag to pair each
 * addition with one removal.
 */
#include "combat/weapon_ability_kinds.h"

#include "combat/combatant.h"

namespace Quor::Combat {

void CombatShotAbility::SetTier(int value) {
    // While suspended the tier is only saved, and the owner's entries stay untouched.
    if (AbilitySuspended()) {
        AddSavedTier(value);
        return;
    }
    // Read before the base class stores the new tier: going from 1 to 3 adds two entries, from 3
    // to 1 removes two.
    const int current = Tier();
    if (Combatant* owner = Owner()) {
        for (int i = current; i < value; ++i) owner->AddWeaponAbility(Type());
        for (int i = value; i < current; ++i) owner->RemoveWeaponAbility(Type());
    }
    BaseCombatAbility::SetTier(value);
}

void MultishotAbility::Apply() {
    BaseCombatAbility::Apply();
    // A repeated Apply adds no second entry.
    if (entryAdded) return;
    if (Combatant* owner = Owner()) {
        owner->AddWeaponAbility(Type());
        entryAdded = true;
    }
}

void MultishotAbility::Remove() {
    BaseCombatAbility::Remove();
    if (!entryAdded) return;
    entryAdded = false;
    if (Combatant* owner = Owner()) owner->RemoveWeaponAbility(Type());
}

ResponderAbility::ResponderAbility(CombatAbilityType abilityType, Combatant& combatant, HitResponderType responder,
                                   bool checksRequirements)
    : BaseCombatAbility(abilityType, combatant), responder(responder), checksRequirements(checksRequirements) {}

void ResponderAbility::Apply() {
    BaseCombatAbility::Apply();
    if (responderAdded) return;
    // A failed check leaves the flag false, so Remove takes nothing back and a later Apply may try
    // again.
    if (checksRequirements && !CheckEquipmentRequirements()) return;
    if (Combatant* owner = Owner()) {
        owner->AddHitResponder(responder);
        responderAdded = true;
    }
}

void ResponderAbility::Remove() {
    BaseCombatAbility::Remove();
    if (!responderAdded) return;
    responderAdded = false;
    if (Combatant* owner = Owner()) owner->RemoveHitResponder(responder);
}

}  // namespace Quor::Combat
