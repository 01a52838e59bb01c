/*
 * Binds the weight rows, the per-chapter lists and the unlock asset to their content field names.
 * The three types nest: the asset lists chapters, and a chapter lists its rows.
 */
#include "gameplay/chapter_ability_unlock_data.h"

#include "engine/content/type_builder.h"
#include "gameplay/gameplay_controller.h"

namespace Quor {

// The strings are the keys that authored content uses, so renaming a member leaves content valid
// only while its string stays the same.
void AbilityWeightData::Describe(Engine::Content::TypeBuilder<AbilityWeightData>& type) {
    type.Field("ability", &AbilityWeightData::ability)
        .Field("isWeaponAbility", &AbilityWeightData::isWeaponAbility)
        .Field("starterAbilityWeight", &AbilityWeightData::starterAbilityWeight)
        .Field("levelUpWeight", &AbilityWeightData::levelUpWeight)
        .Field("devilWeight", &AbilityWeightData::devilWeight)
        .Field("angelWeight", &AbilityWeightData::angelWeight)
        .Field("gizmetMinorWeight", &AbilityWeightData::gizmetMinorWeight)
        .Field("gizmetMajorWeight", &AbilityWeightData::gizmetMajorWeight);
}

void ChapterAbilityWeightData::Describe(Engine::Content::TypeBuilder<ChapterAbilityWeightData>& type) {
    type.Field("chapterAbilities", &ChapterAbilityWeightData::chapterAbilities);
}

void ChapterAbilityUnlockData::Describe(Engine::Content::TypeBuilder<ChapterAbilityUnlockData>& type) {
    type.Field("unlockedAbilities", &ChapterAbilityUnlockData::unlockedAbilities);
}

// The scene-set fields of the gameplay controller.
}  // namespace Quor
