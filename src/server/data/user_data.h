#pragma once
// The player's record as the game server keeps it; received once per launch
// and never sent back.

#include "server/data/chapter_run.h"
#include "server/data/reward_configs.h"
#include "server/data/resource_models.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::Inventories {
struct InventorySlotModel {
    int id = 0;               // a slot id of the catalogue's InventoryInfo
    std::int64_t itemUid = 0;  // uid of the gear item in that slot
};
struct InventoryModel {
    std::vector<std::shared_ptr<CurrencyResourceModel>> currencies;
    std::vector<std::shared_ptr<WeaponResourceModel>> weapons;
    std::vector<std::shared_ptr<EquipmentResourceModel>> equipment;
    std::vector<std::shared_ptr<LauncherResourceModel>> launchers;
    std::vector<InventorySlotModel> slots;
    std::vector<std::shared_ptr<EnergyResourceModel>> energies;
    std::vector<std::shared_ptr<UltimateResourceModel>> ultimates;
};
void from_json(const nlohmann::ordered_json& j, InventorySlotModel& value);
void from_json(const nlohmann::ordered_json& j, InventoryModel& value);
}  // namespace Quor::GameApi::DataObjects::Inventories

namespace Quor::GameApi::DataObjects::Talents {
struct TalentModel {
    int Id = 0;
    int Level = 0;
};
struct TalentProgression {
    std::vector<TalentModel> Talents;
};
void from_json(const nlohmann::ordered_json& j, TalentModel& value);
void from_json(const nlohmann::ordered_json& j, TalentProgression& value);
}  // namespace Quor::GameApi::DataObjects::Talents

namespace Quor::GameApi::DataObjects::DailyRewards {
struct DailyRewardBrief {
    std::int64_t dayStartEpoch = 0;  // Unix seconds
    std::int64_t dayEndEpoch = 0;
    int day = 0;
    int lastClaim = 0;
};
void from_json(const nlohmann::ordered_json& j, DailyRewardBrief& value);
}  // namespace Quor::GameApi::DataObjects::DailyRewards

namespace Quor::GameApi::DataObjects {

struct VoskData {
    std::string Zanit;  // the linked account-service user id
    std::string AnalyticsId;
};

struct LegalData {
    int tosVersionAccepted = 0;
    int ppVersionAccepted = 0;
    int eulaVersionAccepted = 0;
    bool allowPersonalization = false;
    bool allowThirdPartySharing = false;
};

// The account level; also the reply of the level-up call.
struct LevelData {
    int current = 1;
    int max = 0;
    Players::PlayerLevel detailsCurrent;
    Players::PlayerLevel detailsNext;
};

struct PlayerData {
    LevelData level;
};

class UserData {
public:
    VoskData Vosk;
    LegalData Legal;
    Inventories::InventoryModel Inventory;
    Chapters::ChapterModeProgression ChapterProgression;
    Talents::TalentProgression TalentProgression;
    DailyRewards::DailyRewardBrief DailyRewardBrief;
    int TutorialProgression = 0;
    int AccountAge = 0;
    PlayerData Player;

    // Shortcuts to the inventory's lists (the same lists).
    auto& Currencies() { return Inventory.currencies; }
    auto& Weapons() { return Inventory.weapons; }
    auto& Equipment() { return Inventory.equipment; }
    auto& Launchers() { return Inventory.launchers; }
    auto& Energies() { return Inventory.energies; }
    auto& Ultimates() { return Inventory.ultimates; }
};

void from_json(const nlohmann::ordered_json& j, VoskData& value);
void from_json(const nlohmann::ordered_json& j, LegalData& value);
void from_json(const nlohmann::ordered_json& j, LevelData& value);
void from_json(const nlohmann::ordered_json& j, PlayerData& value);
void from_json(const nlohmann::ordered_json& j, UserData& value);

}  // namespace Quor::GameApi::DataObjects
