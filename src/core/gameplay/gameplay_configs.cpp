// Content fields of the gameplay controller's crit tuning asset.

#include "core/gameplay/crit_config.h"
#include "engine/content/type_builder.h"

namespace Quor {

void CritConfig::Describe(Engine::Content::TypeBuilder<CritConfig>& type) {
    type.Field("minDamageChanceWeight", &CritConfig::minDamageChanceWeight)
        .Field("midDamageChanceWeight", &CritConfig::midDamageChanceWeight)
        .Field("maxDamageChanceWeight", &CritConfig::maxDamageChanceWeight);
}

}  // namespace Quor
