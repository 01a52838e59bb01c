#pragma once
// The catalogue's chapter list and chapter-start settings.

#include "server/data/drop_tables.h"
#include "server/data/resource_models.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::Chapters {

struct StageReward {
    int stage = 0;  // stage that unlocks the reward
    std::vector<ResourceModelPtr> resources;
};

struct ChapterInfo {
    int id = 0;
    std::string tag;
    float chapterScaling = 0.0f;
    float stageScaling = 0.0f;  // multiplied by the stage number
    // Entry n: run experience from run level n+1 to n+2.
    std::vector<int> experiencePerAbility;
    std::vector<DropTables::DropTableRoll> lootRolls;
    std::vector<StageReward> stageRewards;
};

struct ChapterModeInfo {
    std::vector<ChapterInfo> chapters;
    int energyCostId = 0;  // the energy a chapter start costs
    int energyCostAmount = 0;
    std::shared_ptr<CurrencyResourceModel> reviveCostGems;     // absent unless given
    std::shared_ptr<CurrencyResourceModel> reviveCostVoucher;  // absent unless given
};

void from_json(const nlohmann::ordered_json& j, StageReward& value);
void from_json(const nlohmann::ordered_json& j, ChapterInfo& value);
void from_json(const nlohmann::ordered_json& j, ChapterModeInfo& value);

}  // namespace Quor::GameApi::DataObjects::Chapters
