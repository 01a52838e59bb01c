/*
 * Holds the static tables for daily rewards and account levels as plain values filled by the
 * from_json overloads. Tracks do not contain rewards themselves: their entries point by id at
 * pools, and the pools hold the rewards. The level table keeps the cost currency once and an
 * amount per level.
 */
#pragma once
// Daily-reward tracks and pools, and the account level table.

#include "server/data/drop_tables.h"
#include "server/data/resource_models.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::DailyRewards {
struct DailyRewardTrackEntry {
    int pool = 0;  // id of a pool
};
struct DailyRewardTrack {
    int id = 0;
    std::string tag;
    std::vector<DailyRewardTrackEntry> entries;
};
// One reward choice, split by kind into fixed resources, drop table rolls and mystery resources.
// Each list starts empty.
struct DailyRewardPoolEntry {
    std::vector<ResourceModelPtr> resources;
    std::vector<DropTables::DropTableRoll> dropTableRolls;
    std::vector<MysteryResource> mysteryResources;
};
struct DailyRewardPool {
    int id = 0;
    std::string tag;
    std::vector<DailyRewardPoolEntry> entries;
};
// Because tracks refer to pools by id, one pool can serve many entries: a track with pools 1, 2, 1
// uses pool 1 twice without copying it.
struct DailyRewardConfig {
    int resetHour = 0;
    std::vector<DailyRewardTrack> tracks;
    std::vector<DailyRewardPool> pools;
};
void from_json(const nlohmann::ordered_json& j, DailyRewardTrackEntry& value);
void from_json(const nlohmann::ordered_json& j, DailyRewardTrack& value);
void from_json(const nlohmann::ordered_json& j, DailyRewardPoolEntry& value);
void from_json(const nlohmann::ordered_json& j, DailyRewardPool& value);
void from_json(const nlohmann::ordered_json& j, DailyRewardConfig& value);
}  // namespace Quor::GameApi::DataObjects::DailyRewards

namespace Quor::GameApi::DataObjects::Players {
struct PlayerLevel {
    std::int64_t costAmount = 0;  // amount needed for the level-up
    std::vector<ResourceModelPtr> levelRewardResources;
    int maxTalents = 0;
    // Typed as currency models, unlike the reward list above, so other resource kinds do not fit
    // here.
    std::vector<std::shared_ptr<CurrencyResourceModel>> idleGenerationPerMinute;
};
struct PlayerLevelConfig {
    // Applies to the whole table; the amounts in the levels do not name a currency of their own.
    int levelCostCurrencyRid = 0;
    std::vector<PlayerLevel> levels;
    std::int64_t maxLevelRewardCostAmount = 0;
    std::vector<ResourceModelPtr> maxLevelRewardResources;
};
void from_json(const nlohmann::ordered_json& j, PlayerLevel& value);
void from_json(const nlohmann::ordered_json& j, PlayerLevelConfig& value);
}  // namespace Quor::GameApi::DataObjects::Players
