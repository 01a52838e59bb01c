/*
 * Plain value records, each with a from_json that fills it; they hold data and check nothing. A
 * config record owns its entries through a vector. Numbers start at 0, lists empty and the pointer
 * null, so a default-built record is a defined empty state. Only the forward declaration of the
 * JSON type is included here, so code that does a conversion also needs the full nlohmann header.
 */
#pragma once
// Smaller catalogue records: platforms, equip slots, talents, adverts, server
// properties, tutorial dependencies and idle rewards.

#include "server/data/resource_models.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::Platforms {
struct Platform {
    int id = 0;
    std::string tag;
    std::string storeUrl;
};
struct PlatformConfig {
    std::vector<Platform> platforms;
};
// Declared beside the type because nlohmann looks the overload up in the type's own namespace.
void from_json(const nlohmann::ordered_json& j, Platform& value);
void from_json(const nlohmann::ordered_json& j, PlatformConfig& value);
}  // namespace Quor::GameApi::DataObjects::Platforms

namespace Quor::GameApi::DataObjects::Inventories {
struct InventorySlot {
    int id = 0;    // the slot's GearSlotType, used by the equip call
    int type = 0;  // the GearType the slot takes
};
struct InventoryInfo {
    std::vector<InventorySlot> slots;
};
void from_json(const nlohmann::ordered_json& j, InventorySlot& value);
void from_json(const nlohmann::ordered_json& j, InventoryInfo& value);
}  // namespace Quor::GameApi::DataObjects::Inventories

namespace Quor::GameApi::DataObjects::Talents {
struct TalentInfo {
    int id = 0;
    std::string tag;
    int maxLevel = 0;
};
struct TalentCost {
    int amount = 0;
};
// One price list serves all talents: a price entry carries no talent id, so the price follows from
// the number of purchases. After three purchases the next price is costAmounts[3].
struct TalentConfig {
    std::vector<TalentInfo> talents;
    int talentCurrencyId = 0;
    std::vector<TalentCost> costAmounts;  // entry n: price of purchase n+1
};
void from_json(const nlohmann::ordered_json& j, TalentInfo& value);
void from_json(const nlohmann::ordered_json& j, TalentCost& value);
void from_json(const nlohmann::ordered_json& j, TalentConfig& value);
}  // namespace Quor::GameApi::DataObjects::Talents

namespace Quor::GameApi::DataObjects::Ads {
// nlohmann reads an enum as its number by default, so these values belong to the data format and
// must not be renumbered.
enum class AdRewardType : int { None = 0, Revive = 1, IdleRewardBoost = 2, StoreItemCrate = 3, StoreItemGold = 4 };
struct AdRewardAmount {
    AdRewardType rewardType = AdRewardType::None;
    int amount = 0;
};
struct AdRewardConfig {
    // The hour alone; no time zone is kept with it.
    int resetHour = 0;
    std::vector<AdRewardAmount> rewards;
};
void from_json(const nlohmann::ordered_json& j, AdRewardAmount& value);
void from_json(const nlohmann::ordered_json& j, AdRewardConfig& value);
}  // namespace Quor::GameApi::DataObjects::Ads

namespace Quor::GameApi::DataObjects::IdleRewards {
// The counts are in minutes, so they have to be multiplied by 60 before they are compared with
// Unix seconds.
struct IdleRewardConfig {
    std::int64_t idleCooldownMinutes = 0;
    std::int64_t idleLimitMinutes = 0;
    std::int64_t boostTimeMinutes = 0;
    std::int64_t boostPeriodMinutes = 0;
    std::shared_ptr<CurrencyResourceModel> boostCost;  // absent unless given
};
void from_json(const nlohmann::ordered_json& j, IdleRewardConfig& value);
}  // namespace Quor::GameApi::DataObjects::IdleRewards

namespace Quor::GameApi::DataObjects {
struct ServerProperties {
    int starterBundleId = 0;
};
struct TutorialState {
    int id = 0;
    std::vector<int> dependencies;  // states that must be completed first
    std::string tag;
};
struct Tutorial {
    std::vector<TutorialState> States;
};
void from_json(const nlohmann::ordered_json& j, ServerProperties& value);
void from_json(const nlohmann::ordered_json& j, TutorialState& value);
void from_json(const nlohmann::ordered_json& j, Tutorial& value);
}  // namespace Quor::GameApi::DataObjects
