#pragma once
// The catalogue: every resource, gear definition, enemy, chapter, upgrade
// table, store catalogue and reward configuration, downloaded at each launch.

#include "server/data/catalogue_settings.h"
#include "server/data/chapter_mode_info.h"
#include "server/data/drop_tables.h"
#include "server/data/entities.h"
#include "server/data/gear_upgrades.h"
#include "server/data/resource_models.h"
#include "server/data/resources.h"
#include "server/data/reward_configs.h"
#include "server/data/store_catalogs.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quor::GameApi::DataObjects {

class GameData {
public:
    std::vector<Resources::ResourceData> Resources;
    std::vector<Resources::CurrencyResource> Currencies;
    std::vector<Resources::WeaponResource> Weapons;
    std::vector<Resources::EquipmentResource> Equipment;
    std::vector<Resources::LauncherResource> Launchers;
    std::vector<Resources::EnergyResource> Energies;
    std::vector<Resources::UltimateResource> Ultimates;
    std::vector<Entities::EntityData> Entities;
    std::vector<Entities::EnemyEntity> Enemies;
    std::vector<Entities::LevelPieceEntity> LevelPieces;
    Chapters::ChapterModeInfo ChapterMode;
    DataObjects::GearUpgrades GearUpgrades;
    Platforms::PlatformConfig PlatformConfig;
    std::optional<Inventories::InventoryInfo> Inventory;  // no default
    Talents::TalentConfig TalentConfig;
    Ads::AdRewardConfig AdRewardConfig;
    DailyRewards::DailyRewardConfig DailyRewardConfig;
    Players::PlayerLevelConfig PlayerLevelConfig;
    DataObjects::ServerProperties ServerProperties;
    std::vector<ResourceBundle> Bundles;
    std::vector<DropTables::DropTable> DropTables;
    Tutorial TutorialStates;
    std::vector<Stores::StoreCatalog> StoreCatalogs;
    IdleRewards::IdleRewardConfig IdleRewardConfig;

    // Two passes: the kind-free resource and entity lists fill the static maps,
    // then the whole document is read with every resource model typed by them.
    // None when the text is not JSON, a value does not fit, or "resources" or
    // "entities" is missing (the maps keep what the first pass stored).
    static std::shared_ptr<GameData> ConstructFromJson(std::string_view json);

    // Process-wide, only growing: the category of every catalogue resource and
    // the kind-free entity list.
    static std::unordered_map<int, Resources::ResourceData>& ResourceMap();
    static std::unordered_map<int, Entities::EntityData>& EntityMap();
};

void from_json(const nlohmann::ordered_json& j, GameData& value);

}  // namespace Quor::GameApi::DataObjects
