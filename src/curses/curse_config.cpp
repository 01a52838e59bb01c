/*
 * Binds field names to the members of the curse tuning and of its per-curse display entries,
 * through chained Field calls on a type builder. Each name is a string apart from its member, so
 * renaming a member leaves the name unchanged.
 */
#include "curses/curse_config.h"

#include "engine/content/type_builder.h"
#include "presentation/effects/default_sfx.h"

namespace Quor::Combat::Curses {

void CurseConfig::CurseData::Describe(Engine::Content::TypeBuilder<CurseData>& type) {
    type.Field("type", &CurseData::type)
        .Field("sprite", &CurseData::sprite)
        .Field("nameKey", &CurseData::nameKey)
        .Field("descriptionKey", &CurseData::descriptionKey);
}

// The three templates at the end are the ones CurseController::Init copies over its own, each only
// when set; one left empty here leaves the controller's template in place.
void CurseConfig::Describe(Engine::Content::TypeBuilder<CurseConfig>& type) {
    type.Field("curseDataSet", &CurseConfig::curseDataSet)
        .Field("enemyHpIncrease", &CurseConfig::enemyHpIncrease)
        .Field("enemyHpIncreaseSfx", &CurseConfig::enemyHpIncreaseSfx)
        .Field("enemyDamageIncrease", &CurseConfig::enemyDamageIncrease)
        .Field("enemyDamageIncreaseSfx", &CurseConfig::enemyDamageIncreaseSfx)
        .Field("enemyAttackSpeedIncrease", &CurseConfig::enemyAttackSpeedIncrease)
        .Field("enemyAttackSpeedIncreaseSfx", &CurseConfig::enemyAttackSpeedIncreaseSfx)
        .Field("enemyMovementSpeedIncrease", &CurseConfig::enemyMovementSpeedIncrease)
        .Field("enemyMovementSpeedIncreaseSfx", &CurseConfig::enemyMovementSpeedIncreaseSfx)
        .Field("buffStrikeVfx", &CurseConfig::buffStrikeVfx)
        .Field("curseStrikeVfx", &CurseConfig::curseStrikeVfx)
        .Field("buffIconPrefab", &CurseConfig::buffIconPrefab);
}

}  // namespace Quor::Combat::Curses
