/*
 * Reads the chapter list and the costs of starting and reviving from JSON; ChapterModeInfo reads
 * its chapters through the ChapterInfo overload, which reads its rewards through the StageReward
 * one.
 */
#include "server/data/chapter_mode_info.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects::Chapters {

using JsonFields::Field;
using JsonFields::Json;

void from_json(const Json& j, StageReward& value) {
    Field(j, "stage", value.stage);
    Field(j, "resources", value.resources);
}

void from_json(const Json& j, ChapterInfo& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "chapter_scaling", value.chapterScaling);
    Field(j, "stage_scaling", value.stageScaling);
    // The list starts at run level 1: with [100, 150], going from level 1 to 2 takes 100 and from
    // 2 to 3 takes 150.
    Field(j, "ability_xp", value.experiencePerAbility);
    Field(j, "loot_rolls", value.lootRolls);
    Field(j, "stage_rewards", value.stageRewards);
}

void from_json(const Json& j, ChapterModeInfo& value) {
    Field(j, "chapters", value.chapters);
    Field(j, "energy_cost_id", value.energyCostId);
    Field(j, "energy_cost_amount", value.energyCostAmount);
    Field(j, "revive_cost_gems", value.reviveCostGems);
    Field(j, "revive_cost_voucher", value.reviveCostVoucher);
}

}  // namespace Quor::GameApi::DataObjects::Chapters
