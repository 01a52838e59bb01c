/*
 * Builds the player's record from the server's JSON. The reader for UserData passes each section
 * to Field, and the overloads here cover the inventory, talents, daily reward brief, legal and
 * level sections. The level details reuse the PlayerLevel reader that also fills the account level
 * table. No writer is defined.
 */
#include "server/data/user_data.h"

#include "server/data/json_fields.h"

using Quor::GameApi::DataObjects::JsonFields::Field;
using Json = nlohmann::ordered_json;

namespace Quor::GameApi::DataObjects::Inventories {
// The key "item" holds the uid of an owned item, not a catalogue id: {"id": 2, "item": 907} puts
// the item with uid 907 in slot 2.
void from_json(const Json& j, InventorySlotModel& value) {
    Field(j, "id", value.id);
    Field(j, "item", value.itemUid);
}
// Slots refer to gear by uid and are stored as read; they are not matched here against the weapon,
// equipment or launcher lists.
void from_json(const Json& j, InventoryModel& value) {
    Field(j, "currencies", value.currencies);
    Field(j, "weapons", value.weapons);
    Field(j, "equipment", value.equipment);
    Field(j, "launchers", value.launchers);
    Field(j, "slots", value.slots);
    Field(j, "energies", value.energies);
    Field(j, "ultimates", value.ultimates);
}
}  // namespace Quor::GameApi::DataObjects::Inventories

namespace Quor::GameApi::DataObjects::Talents {
void from_json(const Json& j, TalentModel& value) {
    Field(j, "id", value.Id);
    Field(j, "level", value.Level);
}
// The talent list is wrapped in an object, so the section reads as {"talents": [...]} and not as a
// bare array.
void from_json(const Json& j, TalentProgression& value) { Field(j, "talents", value.Talents); }
}  // namespace Quor::GameApi::DataObjects::Talents

namespace Quor::GameApi::DataObjects::DailyRewards {
void from_json(const Json& j, DailyRewardBrief& value) {
    Field(j, "day_start", value.dayStartEpoch);
    Field(j, "day_end", value.dayEndEpoch);
    Field(j, "day", value.day);
    Field(j, "last_claim", value.lastClaim);
}
}  // namespace Quor::GameApi::DataObjects::DailyRewards

namespace Quor::GameApi::DataObjects {

void from_json(const Json& j, VoskData& value) {
    Field(j, "zanit", value.Zanit);
    Field(j, "analytics_id", value.AnalyticsId);
}

void from_json(const Json& j, LegalData& value) {
    Field(j, "tos_version", value.tosVersionAccepted);
    Field(j, "pp_version", value.ppVersionAccepted);
    Field(j, "eula_version", value.eulaVersionAccepted);
    Field(j, "allow_personalization", value.allowPersonalization);
    Field(j, "allow_sharing", value.allowThirdPartySharing);
}

// Both detail records have the same layout as a row of the account level table, so a key changed
// in the PlayerLevel reader changes here too.
void from_json(const Json& j, LevelData& value) {
    Field(j, "current", value.current);
    Field(j, "max", value.max);
    Field(j, "details_current", value.detailsCurrent);
    Field(j, "details_next", value.detailsNext);
}

// The level is nested one step down: {"player": {"level": {"current": 4}}} ends up in
// Player.level.current as 4.
void from_json(const Json& j, PlayerData& value) { Field(j, "level", value.level); }

void from_json(const Json& j, UserData& value) {
    Field(j, "vosk", value.Vosk);
    Field(j, "legal", value.Legal);
    Field(j, "inventory", value.Inventory);
    Field(j, "chapter_progression", value.ChapterProgression);
    Field(j, "talent_progression", value.TalentProgression);
    Field(j, "daily_reward_brief", value.DailyRewardBrief);
    // Tutorial progression and account age are plain integers, unlike the chapter and talent
    // progressions, which are objects of their own.
    Field(j, "tutorial_progression", value.TutorialProgression);
    Field(j, "account_age", value.AccountAge);
    Field(j, "player", value.Player);
}

}  // namespace Quor::GameApi::DataObjects
