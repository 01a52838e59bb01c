// Content fields of the gameplay controller's two tuning assets.

#include "core/gameplay/ability_config.h"
#include "core/gameplay/crit_config.h"
#include "engine/content/type_builder.h"

namespace Quor {

void AbilityConfig::Describe(Engine::Content::TypeBuilder<AbilityConfig>& type) {
    type.Field("magicTickLength", &AbilityConfig::magicTickLength)
        .Field("fireTickLength", &AbilityConfig::fireTickLength)
        .Field("damageOverTimeVfxPrefab", &AbilityConfig::damageOverTimeVfxPrefab)
        .Field("fireDamageVfxPrefab", &AbilityConfig::fireDamageVfxPrefab)
        .Field("explosiveDeathKnockback", &AbilityConfig::explosiveDeathKnockback)
        .Field("TimeToMaxPower", &AbilityConfig::TimeToMaxPower)
        .Field("powerShotVfxPrefab", &AbilityConfig::powerShotVfxPrefab)
        .Field("stunVfxPrefab", &AbilityConfig::stunVfxPrefab)
        .Field("reviveInvulnerableTime", &AbilityConfig::reviveInvulnerableTime);
}

void CritConfig::Describe(Engine::Content::TypeBuilder<CritConfig>& type) {
    type.Field("minDamageChanceWeight", &CritConfig::minDamageChanceWeight)
        .Field("midDamageChanceWeight", &CritConfig::midDamageChanceWeight)
        .Field("maxDamageChanceWeight", &CritConfig::maxDamageChanceWeight);
}

}  // namespace Quor
