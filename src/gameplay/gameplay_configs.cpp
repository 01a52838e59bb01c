// Content fields of the gameplay controller's crit tuning asset.

#include "engine/content/type_builder.h"
#include "gameplay/crit_config.h"
#include "gameplay/npc_config.h"

namespace Quor {

// The weights are bound as plain integers, and no sum is checked here. The defaults 50, 35 and 15
// add up to 100, so they read as percentages.
void CritConfig::Describe(Engine::Content::TypeBuilder<CritConfig>& type) {
    type.Field("minDamageChanceWeight", &CritConfig::minDamageChanceWeight)
        .Field("midDamageChanceWeight", &CritConfig::midDamageChanceWeight)
        .Field("maxDamageChanceWeight", &CritConfig::maxDamageChanceWeight);
}

// Binds the character tuning. A scene that sets no NpcConfig gets a default-built one in
// GameplayController::Start, without these fields being read from content.
void NpcConfig::Describe(Engine::Content::TypeBuilder<NpcConfig>& type) {
    type.Field("angelNormalizedHealValue", &NpcConfig::angelNormalizedHealValue)
        .Field("devilNormalizedHealthRequirement", &NpcConfig::devilNormalizedHealthRequirement)
        .Field("devilNormalizedHealthCost", &NpcConfig::devilNormalizedHealthCost)
        .Field("gizmetNormalizedHealValue", &NpcConfig::gizmetNormalizedHealValue)
        .Field("gizmetMinorXpNormalized", &NpcConfig::gizmetMinorXpNormalized)
        .Field("gizmetMajorXpNormalized", &NpcConfig::gizmetMajorXpNormalized);
}

}  // namespace Quor
