/*
 * Turns a chapter run's server record into the parameter sets of the two attempt events. The
 * constructors copy the run's fields and resolve its gear and weapon uids to resource ids through
 * the inventory; values the run does not supply keep their defaults until someone fills them.
 * SendLog builds the parameters with ToLogParams and hands them to Telemetry, so the fields must
 * be final before that call.
 */
#include "services/analytics/attempt_event_data.h"

#include "server/equipment/gear_types.h"
#include "server/equipment/i_equippable.h"
#include "server/inventory/inventory.h"

namespace Quor::Analytics {

namespace {

using Equipment::GearType;
using GameApi::DataObjects::Chapters::ChapterRun;

// The basic-equipment index of a gear type; -1 for the types it leaves out.
int BasicEquipmentIndex(GearType type) {
    // The indices are positions in the sent basic_equipment array, so readers of the event depend
    // on this order; one more type would need a new index and an array longer than 6.
    switch (type) {
        case GearType::Helmet: return 0;
        case GearType::Torso: return 1;
        case GearType::Boots: return 2;
        case GearType::Gloves: return 3;
        case GearType::Launcher: return 4;
        case GearType::Ultimate: return 5;
        default: return -1;
    }
}

nlohmann::ordered_json IntArray(const auto& values) {
    // Made an array explicitly: a default json value is null, so an empty list, such as no
    // abilities picked, would otherwise be sent as null instead of [].
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (auto value : values) array.push_back(value);
    return array;
}

}  // namespace

std::array<std::int32_t, 6> BasicEquipment(const std::vector<std::int64_t>& gearUids, const Inventory* inventory) {
    std::array<std::int32_t, 6> equipment{};
    if (!inventory) return equipment;
    for (std::int64_t uid : gearUids) {
        const Inventory::GearPtr gear = inventory->GetGear(uid);
        if (!gear) continue;
        const int index = BasicEquipmentIndex(gear->GearType());
        // Helmets of Rid 501 and then 502 with no other gear give {502, 0, 0, 0, 0, 0}. The check
        // keeps -1 from becoming a huge index in the cast.
        if (index >= 0) equipment[static_cast<std::size_t>(index)] = gear->Rid();
    }
    return equipment;
}

std::array<std::int32_t, 2> RunWeapons(const std::vector<std::int64_t>& weaponUids, const Inventory* inventory) {
    std::array<std::int32_t, 2> weapons{};
    if (!inventory) return weapons;
    for (std::int64_t uid : weaponUids) {
        const Inventory::GearPtr weapon = inventory->GetGear(uid);
        if (!weapon) continue;
        // The order of the uids does not matter between the two sides: a secondary weapon of Rid
        // 77 listed before a primary of Rid 40 still gives {40, 77}. Of two weapons on one side
        // the later one stays.
        weapons[weapon->GearType() == GearType::PrimaryWeapon ? 0 : 1] = weapon->Rid();
    }
    return weapons;
}

// --- Attempt start --------------------------------------------------------------------

AttemptStartEventData::AttemptStartEventData(const ChapterRun& run, const Inventory* inventory)
    : attemptId(run.AttemptId),
      chapterId(run.ChapterId),
      startTimestamp(run.StartTime),
      equipment(BasicEquipment(run.Gear, inventory)),
      weapons(RunWeapons(run.Weapons, inventory)) {}

LogParams AttemptStartEventData::ToLogParams() const {
    LogParams params = LogParams::object();
    params["attempt_id"] = attemptId;
    params["chapter_id"] = chapterId;
    params["difficulty_type"] = difficultyType;
    params["level_id"] = levelId;
    params["start_timestamp"] = startTimestamp;
    params["basic_equipment"] = IntArray(equipment);
    params["weapons_equipped"] = IntArray(weapons);
    params["item_equip_id"] = itemEquipId;
    params["character_power_level"] = powerLevel;
    return params;
}

bool AttemptStartEventData::SendLog(const AttemptStartEventData& data) {
    // Checked first so that no parameters are built when there is nowhere to send them.
    if (!Telemetry::Sink()) return false;
    return Telemetry::Send(EventName, data.ToLogParams());
}

// --- Attempt end ----------------------------------------------------------------------

AttemptEndEventData::AttemptEndEventData(const ChapterRun& run, const Inventory* inventory)
    : attemptId(run.AttemptId),
      chapterId(run.ChapterId),
      stageId(run.Progress.StageCompleted),
      startTimestamp(run.StartTime),
      activeDuration(run.Progress.PlayTime),
      reviveType(run.Progress.Revives.empty() ? 0 : run.Progress.Revives.back()),
      damageDealt(run.Progress.DamageDealt),
      damageTaken(run.Progress.DamageTaken),
      numEnemiesKilled(run.Progress.Kills),
      numFenwoKills(run.Progress.FenwoKills),
      equipment(BasicEquipment(run.Gear, inventory)),
      weapons(RunWeapons(run.Weapons, inventory)),
      restChoices(run.Progress.RestChoices.begin(), run.Progress.RestChoices.end()) {
    // Only the id of each ability is kept, in the order of the run's list.
    for (const auto& ability : run.Progress.Abilities) abilitiesPicked.push_back(ability.id);
}

AttemptEndEventData::EndReason AttemptEndEventData::ChapterStateToEndReason(ChapterState state) {
    switch (state) {
        case ChapterState::Won: return EndReason::Won;
        case ChapterState::Lost: return EndReason::Lost;
        case ChapterState::Abandoned: return EndReason::Quit;
        default: return EndReason::Unknown;
    }
}

LogParams AttemptEndEventData::ToLogParams() const {
    LogParams params = LogParams::object();
    params["attempt_id"] = attemptId;
    params["chapter_id"] = chapterId;
    params["difficulty_type"] = difficultyType;
    params["stage_id"] = stageId;
    params["level_id"] = levelId;
    params["start_timestamp"] = startTimestamp;
    params["end_timestamp"] = endTimestamp;
    // The run's play time, not the difference of the timestamps: with start 1000, end 1600 and 420
    // seconds played, 420 is sent.
    params["duration_seconds"] = activeDuration;
    // A number and not a boolean, despite the key: a won run sends 1, a lost one 0, an abandoned
    // one 2 and an unset reason 3.
    params["stage_success"] = static_cast<std::int32_t>(endReason);
    params["revive"] = reviveType;
    params["death_by"] = deathCause;
    params["killer_id"] = killerId;
    params["player_damage_dealt"] = damageDealt;
    params["player_damage_taken"] = damageTaken;
    params["enemies_killed"] = numEnemiesKilled;
    params["fenwo_kills"] = numFenwoKills;
    params["basic_equipment"] = IntArray(equipment);
    params["weapons_equipped"] = IntArray(weapons);
    params["item_equip_id"] = itemEquipId;
    params["abilities_picked"] = IntArray(abilitiesPicked);
    params["rest_choice"] = IntArray(restChoices);
    params["character_power_level"] = powerLevel;
    return params;
}

bool AttemptEndEventData::SendLog(const AttemptEndEventData& data) {
    if (!Telemetry::Sink()) return false;
    return Telemetry::Send(EventName, data.ToLogParams());
}

}  // namespace Quor::Analytics
