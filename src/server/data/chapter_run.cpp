/*
 * Reads the records of chapter attempts from JSON and writes a run's progress back.
 * ChapterModeProgression reads the open ChapterRun, which in turn reads its ChapterProgress, so
 * the loot filter in the progress overload also covers a run restored from the top. Only
 * ChapterProgress and AbilityState have a to_json here. The keys of both directions have to agree,
 * or a saved value is not found on the next load.
 */
#include "server/data/chapter_run.h"

#include "server/data/json_fields.h"

#include "engine/log/log.h"

#include <algorithm>
#include <iterator>

using Quor::GameApi::DataObjects::JsonFields::Field;
using Json = nlohmann::ordered_json;

namespace Quor::GameApi::DataObjects::Abilities {
void from_json(const Json& j, AbilityState& value) {
    Field(j, "id", value.id);
    Field(j, "bonus", value.bonus);
}
// Each inner pair starts with a string, so nlohmann builds an object here and not an array of
// arrays.
void to_json(Json& j, const AbilityState& value) { j = Json{{"id", value.id}, {"bonus", value.bonus}}; }
}  // namespace Quor::GameApi::DataObjects::Abilities

namespace Quor::GameApi::DataObjects::Chapters {

namespace {

// Saved loot that reads as no model (a resource the catalogue no longer
// defines, or a value its kind cannot hold) would be written back as null by
// every later save, which the server refuses; it leaves the save here, once.
void DropUnreadableLoot(std::vector<ResourceModelPtr>& loot) {
    // remove moves the readable entries forward in their order and returns their new end; the
    // vector shrinks only at erase. From [A, null, B] it makes A, B and one leftover place, so
    // dropped is 1.
    const auto unreadable = std::remove(loot.begin(), loot.end(), nullptr);
    const auto dropped = std::distance(unreadable, loot.end());
    if (dropped == 0) return;
    loot.erase(unreadable, loot.end());
    Engine::Log::Warning("Dropped {0} saved loot entries that name no known resource from the run's save", dropped);
}

}  // namespace

void from_json(const Json& j, ChapterProgress& value) {
    Field(j, "state", value.State);
    Field(j, "stage", value.StageCompleted);
    Field(j, "loot", value.Loot);
    // Has to come after loot is read, so that neither the code that uses this progress nor a later
    // to_json meets a null entry from the save.
    DropUnreadableLoot(value.Loot);
    Field(j, "brakk_level", value.BrakkLevel);
    Field(j, "brakk_xp", value.BrakkExperience);
    Field(j, "abilities", value.Abilities);
    Field(j, "rest_choices", value.RestChoices);
    Field(j, "revives", value.Revives);
    Field(j, "play_time", value.PlayTime);
    Field(j, "damage_dealt", value.DamageDealt);
    Field(j, "damage_taken", value.DamageTaken);
    Field(j, "kills", value.Kills);
    Field(j, "health", value.Health);
    Field(j, "armor", value.Armor);
    Field(j, "stat_mods", value.StatModifiers);
    Field(j, "fenwo_kills", value.FenwoKills);
    Field(j, "fenwo_kill_points", value.FenwoKillPoints);
    Field(j, "ultimate_points", value.UltimatePoints);
}

// The keys match those of from_json above, so a new saved member needs a line in both functions.
void to_json(Json& j, const ChapterProgress& value) {
    // Set to an array because a default Json is null; a run without loot is thus written as [].
    Json loot = Json::array();
    for (const auto& model : value.Loot) loot.push_back(model);
    Json abilities = Json::array();
    for (const auto& ability : value.Abilities) abilities.push_back(ability);
    Json statMods = Json::array();
    for (const auto& modifier : value.StatModifiers) statMods.push_back(modifier);
    j = Json::object();
    // Saved as the enum's number, so a won run is written as 1.
    j["state"] = static_cast<int>(value.State);
    j["stage"] = value.StageCompleted;
    j["loot"] = std::move(loot);
    j["brakk_level"] = value.BrakkLevel;
    j["brakk_xp"] = value.BrakkExperience;
    j["abilities"] = std::move(abilities);
    j["rest_choices"] = value.RestChoices;
    j["revives"] = value.Revives;
    j["play_time"] = value.PlayTime;
    j["damage_dealt"] = value.DamageDealt;
    j["damage_taken"] = value.DamageTaken;
    j["kills"] = value.Kills;
    j["health"] = value.Health;
    j["armor"] = value.Armor;
    j["stat_mods"] = std::move(statMods);
    j["fenwo_kills"] = value.FenwoKills;
    j["fenwo_kill_points"] = value.FenwoKillPoints;
    j["ultimate_points"] = value.UltimatePoints;
}

void from_json(const Json& j, ChapterRun& value) {
    Field(j, "chapter", value.ChapterId);
    Field(j, "attempt_id", value.AttemptId);
    Field(j, "seed", value.Seed);
    Field(j, "start_time", value.StartTime);
    Field(j, "gear", value.Gear);
    Field(j, "weapons", value.Weapons);
    // Unlike the progress loot, this list does not pass through DropUnreadableLoot, so a reader
    // has to allow for null entries.
    Field(j, "max_loot", value.MaxLoot);
    Field(j, "progress", value.Progress);
}

void from_json(const Json& j, ChapterStats& value) {
    Field(j, "chapter", value.ChapterId);
    Field(j, "highest_stage", value.HighestStageCompleted);
    Field(j, "attempts", value.Attempts);
    Field(j, "wins", value.Wins);
    Field(j, "highest_reward", value.HighestStageRewardClaimed);
}

void from_json(const Json& j, ChapterModeProgression& value) {
    Field(j, "chapters", value.Chapters);
    Field(j, "current_run", value.CurrentRun);
}

}  // namespace Quor::GameApi::DataObjects::Chapters
