#pragma once
// The stat-change units of the run abilities and the talents: an
// (attribute, mod type, amount) record, and the plus form that a room cleared
// without a hit grants again, up to its cap. Authored in the ability
// configuration and the talent table, applied by the abilities of the combat
// model and by the talents to the hero attribute table.

#include "engine/content/content_fwd.h"
#include "server/data/combatant_attributes.h"

namespace Quor::Combat {

// One stat change of an ability or a talent: (attribute, mod type, amount).
struct AbilityAttributeModifier {
    CombatantAttributes attribute = CombatantAttributes::None;
    CombatantAttributeModType modType = CombatantAttributeModType::Flat;
    float amount = 0.0f;

    AbilityAttributeModifier() = default;
    AbilityAttributeModifier(CombatantAttributes attribute, CombatantAttributeModType modType, float amount)
        : attribute(attribute), modType(modType), amount(amount) {}
    bool operator==(const AbilityAttributeModifier&) const = default;
    static void Describe(Engine::Content::TypeBuilder<AbilityAttributeModifier>& type);
};

// A stat change granted again after each room cleared without a hit, up to rewardCap times.
struct PlusAbilityAttributeModifier {
    CombatantAttributes attribute = CombatantAttributes::None;
    CombatantAttributeModType modType = CombatantAttributeModType::Flat;
    float amount = 0.0f;
    int rewardCap = 0;

    PlusAbilityAttributeModifier() = default;
    PlusAbilityAttributeModifier(CombatantAttributes attribute, CombatantAttributeModType modType, float amount,
                                 int rewardCap)
        : attribute(attribute), modType(modType), amount(amount), rewardCap(rewardCap) {}
    bool operator==(const PlusAbilityAttributeModifier&) const = default;
    static void Describe(Engine::Content::TypeBuilder<PlusAbilityAttributeModifier>& type);
};

}  // namespace Quor::Combat
