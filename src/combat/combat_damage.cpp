#include "combat/combat_damage.h"

#include "core/quor_math.h"

namespace Quor::Combat {

int CombatDamage::Damage() const {
    // The integer sum goes to single precision before the product.
    return Utils::QuorMath::RoundToInt(damageMultiplier * static_cast<float>(baseDamage + criticalDamage));
}

void CombatDamage::AddModifiers(std::initializer_list<DamageModifier> flags) {
    for (DamageModifier flag : flags)
        if (!HasFlag(modifiers, flag)) modifiers = modifiers | flag;
}

}  // namespace Quor::Combat
