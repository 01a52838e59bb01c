/*
 * Ties the field names used in authored content to the members of the ability, crit and health
 * records. The two configs describe themselves through member functions, while the health types
 * use free functions in their own namespace.
 */
#include "engine/content/type_builder.h"
#include "hero/ability_config.h"
#include "hero/crit_config.h"
#include "hero/health_data.h"

namespace Quor {

void AbilityConfig::Describe(Engine::Content::TypeBuilder<AbilityConfig>& type) {
    type.Field("magicTickLength", &AbilityConfig::magicTickLength)
        .Field("fireTickLength", &AbilityConfig::fireTickLength)
        .Field("damageOverTimeVfxPrefab", &AbilityConfig::damageOverTimeVfxPrefab)
        .Field("fireDamageVfxPrefab", &AbilityConfig::fireDamageVfxPrefab)
        .Field("explosiveDeathKnockback", &AbilityConfig::explosiveDeathKnockback);
}

void CritConfig::Describe(Engine::Content::TypeBuilder<CritConfig>& type) {
    type.Field("minDamageChanceWeight", &CritConfig::minDamageChanceWeight)
        .Field("midDamageChanceWeight", &CritConfig::midDamageChanceWeight)
        .Field("maxDamageChanceWeight", &CritConfig::maxDamageChanceWeight);
}

}  // namespace Quor

namespace Quor::Combat {

// The quoted names are the contract with authored content: changing one cuts existing data off
// from its member, while a member can be renamed as long as its string stays.
void Describe(Engine::Content::TypeBuilder<HealthData>& type) {
    type.Field("maxHealth", &HealthData::maxHealth)
        .Field("maxArmor", &HealthData::maxArmor)
        .Field("initialArmor", &HealthData::initialArmor)
        .Field("damagePercentAbsorbed", &HealthData::damagePercentAbsorbed)
        .Field("staggerRecovery", &HealthData::staggerRecovery)
        .Field("initialHealth", &HealthData::initialHealth)
        .Field("resistances", &HealthData::resistances);
}

// Describes the nested record separately, pairing a damage type with its amount.
void Describe(Engine::Content::TypeBuilder<HealthData::Resistance>& type) {
    type.Field("damageType", &HealthData::Resistance::damageType).Field("amount", &HealthData::Resistance::amount);
}

}  // namespace Quor::Combat
