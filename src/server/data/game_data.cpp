/*
 * Loads the catalogue in two passes over one parsed document. The first pass reads the plain
 * resource and entity lists into process-wide maps; the second fills a GameData member by member.
 * The order matters because resource models met in the second pass look up their kind in
 * ResourceMap. A misfit in either pass rejects the result, but the maps are not rolled back.
 */
#include "server/data/game_data.h"

#include "engine/log/log.h"
#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects {

using JsonFields::Field;
using JsonFields::Json;

// Built on the first call and handed out as a mutable reference, so every caller sees the same
// map.
std::unordered_map<int, Resources::ResourceData>& GameData::ResourceMap() {
    static std::unordered_map<int, Resources::ResourceData> map;
    return map;
}

std::unordered_map<int, Entities::EntityData>& GameData::EntityMap() {
    static std::unordered_map<int, Entities::EntityData> map;
    return map;
}

std::shared_ptr<GameData> GameData::ConstructFromJson(std::string_view text) {
    auto parsed = Engine::Json::Parse(text, "Game data");
    if (!parsed) return nullptr;
    const Json& document = *parsed;
    if (!document.is_object()) {
        Engine::Log::Error("Game data is not a JSON object");
        return nullptr;
    }
    // Opened before the first pass so that its misfits count too.
    JsonFields::ReadScope scope;

    // First pass: only the kind-free lists, both required.
    std::vector<Resources::ResourceData> resources;
    std::vector<Entities::EntityData> entities;
    auto resourcesIt = document.find("resources");
    auto entitiesIt = document.find("entities");
    // The null test makes an explicit null list count as missing, whatever Read makes of it.
    bool haveResources = resourcesIt != document.end() && JsonFields::Read(*resourcesIt, resources) && !resourcesIt->is_null();
    if (haveResources) {
        // Assignment by id: a repeated id keeps its last entry, and ids from an earlier load stay
        // unless this one redefines them.
        for (const auto& entry : resources) ResourceMap()[entry.id] = entry;
    }
    bool haveEntities = entitiesIt != document.end() && JsonFields::Read(*entitiesIt, entities) && !entitiesIt->is_null();
    if (haveEntities) {
        for (const auto& entry : entities) EntityMap()[entry.id] = entry;
    }
    // Tested only after both lists were tried, so a document with entities but no resources still
    // fills EntityMap before it is refused.
    if (!haveResources || !haveEntities) {
        Engine::Log::Error("Game data lacks its resource or entity list");
        return nullptr;
    }

    // Second pass: the whole document.
    auto gameData = std::make_shared<GameData>();
    from_json(document, *gameData);
    if (scope.Misfits() > 0) {
        Engine::Log::Error("Game data has {0} values that do not fit the catalogue", scope.Misfits());
        return nullptr;
    }
    return gameData;
}

// Keys are independent of each other here. The two plain lists are read again and keep document
// order and repeated ids, unlike the maps.
void from_json(const Json& j, GameData& value) {
    Field(j, "resources", value.Resources);
    Field(j, "currencies", value.Currencies);
    Field(j, "weapons", value.Weapons);
    Field(j, "equipment", value.Equipment);
    Field(j, "launchers", value.Launchers);
    Field(j, "energies", value.Energies);
    Field(j, "ultimates", value.Ultimates);
    Field(j, "entities", value.Entities);
    Field(j, "enemies", value.Enemies);
    Field(j, "level_pieces", value.LevelPieces);
    Field(j, "chapter_mode", value.ChapterMode);
    Field(j, "gear_upgrades", value.GearUpgrades);
    Field(j, "platforms", value.PlatformConfig);
    Field(j, "inventory", value.Inventory);
    Field(j, "talents", value.TalentConfig);
    Field(j, "ads", value.AdRewardConfig);
    Field(j, "daily_reward", value.DailyRewardConfig);
    Field(j, "player_level", value.PlayerLevelConfig);
    Field(j, "server_properties", value.ServerProperties);
    Field(j, "bundles", value.Bundles);
    Field(j, "drop_tables", value.DropTables);
    Field(j, "tutorial", value.TutorialStates);
    Field(j, "store_catalogs", value.StoreCatalogs);
    Field(j, "idle_reward", value.IdleRewardConfig);
}

}  // namespace Quor::GameApi::DataObjects
