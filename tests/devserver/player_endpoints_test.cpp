// The player record and the endpoints that change it.

#include "devserver/server_fixture.h"
#include "devserver/storage/database.h"
#include "devserver/time_format.h"

namespace Quor::DevServer::Testing {
namespace {

using PlayerEndpointsTest = ServerFixture;

// The energy's regen_epoch is kept in ticks, while the test clock runs in Unix seconds.
constexpr std::int64_t kStartTicks = 638'712'864'000'000'000;  // 2025-01-01T00:00Z

TEST_F(PlayerEndpointsTest, NewPlayerRecordHasTheStartingShape) {
    const std::string token = Login();
    // The clock moves between registration and the read so that account_age has something to show:
    // 125 seconds.
    Advance(125);
    const auto reply = Call("game/auth/user-data", token);
    ASSERT_EQ(reply["code"], 1000);
    const auto& user = reply["user_data"];
    const auto& inventory = user["inventory"];

    ASSERT_EQ(inventory["weapons"].size(), 1u);
    EXPECT_EQ(inventory["weapons"][0], nlohmann::json({{"rid", 4}, {"uid", 1}, {"tier", 1}, {"level", 1}}));
    // A slot names its gear by uid, not by rid. Item 1 is the weapon checked above, whose rid is
    // 4.
    EXPECT_EQ(inventory["slots"], nlohmann::json::parse(R"([{"id":1,"item":1}])"));
    EXPECT_EQ(inventory["energies"],
              nlohmann::json::parse(R"([{"rid":20,"amount":20,"regen_epoch":638712864000000000}])"));
    // Ties the tick literal in the JSON above to the fixture's start time, so that a change to one
    // cannot slip past the other.
    EXPECT_EQ(UnixSecondsToTicks(kStartTime), kStartTicks);
    for (const char* list : {"equipment", "launchers", "ultimates"}) EXPECT_TRUE(inventory[list].empty()) << list;

    // Every catalogue currency, XP included; the starter bundle's amounts on top.
    std::map<int, std::int64_t> currencies;
    // Collecting the amounts by rid makes the comparison independent of their order in the record.
    // Currencies at zero still have to be there.
    for (const auto& c : inventory["currencies"]) currencies[c["rid"]] = c["amount"];
    EXPECT_EQ(currencies, (std::map<int, std::int64_t>{{1, 500}, {2, 0}, {3, 50}, {10, 5}}));

    EXPECT_EQ(user["legal"], nlohmann::json::parse(R"({"tos_version":0,"pp_version":0,"eula_version":0,
        "allow_personalization":false,"allow_sharing":false})"));
    EXPECT_EQ(user["tutorial_progression"], 0);
    EXPECT_EQ(user["account_age"], 125);
    EXPECT_EQ(user["chapter_progression"], nlohmann::json::parse(R"({"chapters":[]})"));
    EXPECT_EQ(user["player"]["level"]["current"], 1);
    EXPECT_EQ(user["player"]["level"]["max"], 3);
    EXPECT_EQ(user["player"]["level"]["details_next"]["cost_amount"], 100);
    EXPECT_EQ(user["vosk"]["zanit"], "");
    EXPECT_EQ(user["vosk"]["analytics_id"].get<std::string>().size(), 36u);
    EXPECT_EQ(user["daily_reward_brief"]["day"], 1);
}

TEST_F(PlayerEndpointsTest, LegalTutorialVoskAndPushTokenAreStored) {
    const std::string token = Login();
    EXPECT_EQ(Call("game/auth/update-legal", token,
                   {{"tos", 3}, {"pp", 2}, {"eula", 1}, {"personalization", true}, {"sharing", false}})["code"],
              1000);
    EXPECT_EQ(Call("game/tutorial/save", token, {{"tutorial_progress", 5}})["code"], 1000);
    // The id is sent in capitals and read back below in lower case, so it is normalised on the way
    // in and not stored as sent.
    EXPECT_EQ(Call("game/auth/link-vosk", token,
                   {{"zanit", "0F8FAD5B-D9CB-469F-A165-70867728950E"}, {"session_token", "kit-session"}})["code"],
              1000);
    // Only the reply code is checked for the push token. The other values are read back from the
    // player record.
    EXPECT_EQ(Call("game/auth/set-push-token", token, {{"push_token", "device-push"}})["code"], 1000);

    const auto user = Call("game/auth/user-data", token)["user_data"];
    EXPECT_EQ(user["legal"], nlohmann::json::parse(R"({"tos_version":3,"pp_version":2,"eula_version":1,
        "allow_personalization":true,"allow_sharing":false})"));
    EXPECT_EQ(user["tutorial_progression"], 5);
    EXPECT_EQ(user["vosk"]["zanit"], "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST_F(PlayerEndpointsTest, OutOfRangeValuesGive2200AndChangeNothing) {
    const std::string token = Login();
    // The bad bodies cover values out of range, a float for an integer, a number for a flag, null
    // for text and missing fields. Slot 10 fails as a value, while slot 9 in the equip test passes
    // this check and gets 2340.
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"game/tutorial/save", {{"tutorial_progress", 8}}},
        {"game/tutorial/save", {{"tutorial_progress", -1}}},
        {"game/tutorial/save", {{"tutorial_progress", 1.0}}},
        {"game/auth/update-legal", {{"tos", -1}, {"pp", 0}, {"eula", 0}, {"personalization", true}, {"sharing", true}}},
        {"game/auth/update-legal", {{"tos", 1}, {"pp", 1}, {"eula", 1}, {"personalization", 1}, {"sharing", true}}},
        {"game/auth/link-vosk", {{"zanit", "not-a-guid"}, {"session_token", "x"}}},
        {"game/auth/link-vosk", {{"zanit", "0f8fad5b-d9cb-469f-a165-70867728950e"}}},
        {"game/auth/set-push-token", {{"push_token", nullptr}}},
        {"game/inventory/equip", {{"slot", 10}, {"item", 1}}},
        {"game/inventory/equip", {{"slot", 1}}},
        {"game/ads/begin-watch", {{"type", 0}}},
        {"game/ads/cancel-watch", {{"token", 5}}},
    };
    for (const auto& [path, body] : cases) EXPECT_EQ(Call(path, token, body)["code"], 2200) << path << body;
    const auto user = Call("game/auth/user-data", token)["user_data"];
    EXPECT_EQ(user["tutorial_progression"], 0);
    // One of the bodies had valid versions of 1 and only a bad personalization flag. The version
    // is still 0, so a body is not stored in part.
    EXPECT_EQ(user["legal"]["tos_version"], 0);
    EXPECT_EQ(user["vosk"]["zanit"], "");
}

// Level 2 costs 100 and level 3 costs 250. With 400 experience both can be paid and 50 is left, so
// the last refusal is about the top level and not the price.
TEST_F(PlayerEndpointsTest, LevelUpChargesExperienceGrantsRewardsAndStopsAtTheTop) {
    const std::string token = Login();
    EXPECT_EQ(Call("game/player/level-up", token)["code"], 2311);  // 0 XP, level 2 costs 100

    // Give the player experience by editing its stored record, as a finished run would.
    {
        // The test opens the server's database file itself. The block closes this connection
        // before the next call.
        Database database(dbPath);
        // The path picks the currency by position: index 1 is the experience entry, rid 2.
        // json_replace changes only a value that exists, and there is no WHERE because this test
        // has one player.
        database.Execute(
            "UPDATE players SET record = json_replace(record, '$.inventory.currencies[1].amount', 400)");
    }
    const auto second = Call("game/player/level-up", token);
    ASSERT_EQ(second["code"], 1000);
    EXPECT_EQ(second["level"]["current"], 2);
    EXPECT_EQ(second["level"]["max"], 3);
    // details_current carries the price that was paid to reach the present level, and details_next
    // the price of the one after it.
    EXPECT_EQ(second["level"]["details_current"]["cost_amount"], 100);
    EXPECT_EQ(second["level"]["details_next"]["cost_amount"], 250);

    const auto third = Call("game/player/level-up", token);
    ASSERT_EQ(third["code"], 1000);
    EXPECT_EQ(third["level"]["current"], 3);
    // At the top level there is no next price, and -1 stands in for it.
    EXPECT_EQ(third["level"]["details_next"]["cost_amount"], -1);
    // Being at the top has its own code, apart from the 2311 given for too little experience.
    EXPECT_EQ(Call("game/player/level-up", token)["code"], 2320);

    const auto user = Call("game/auth/user-data", token)["user_data"];
    EXPECT_EQ(user["player"]["level"], third["level"]);
    std::map<int, std::int64_t> currencies;
    for (const auto& c : user["inventory"]["currencies"]) currencies[c["rid"]] = c["amount"];
    EXPECT_EQ(currencies[2], 400 - 100 - 250);
    // 50 came with the starter bundle, and the two level rewards add 10 and 20.
    EXPECT_EQ(currencies[3], 50 + 10 + 20);
    ASSERT_EQ(user["inventory"]["equipment"].size(), 1u);  // level 3 grants a helmet with a fresh uid
    EXPECT_EQ(user["inventory"]["equipment"][0]["rid"], 100);
    // The starting weapon took uid 1. Uids are counted across all gear lists, so the first piece
    // of equipment gets 2 and not 1.
    EXPECT_EQ(user["inventory"]["equipment"][0]["uid"], 2);
}

TEST_F(PlayerEndpointsTest, EquipChecksSlotOwnershipAndType) {
    const std::string token = Login();
    struct Case {
        const char* name;
        int slot;
        std::int64_t item;
        int code;
    };
    // Each kind of refusal has its own code: 2340 for the slot, 2310 for an item the player does
    // not own, and 2300 for an owned item of the wrong type. Item 0 counts as not owned and does
    // not empty the slot.
    const Case cases[] = {
        {"own primary weapon", 1, 1, 1000},
        {"slot not in the catalogue", 9, 1, 2340},
        {"uid never issued", 1, 77, 2310},
        {"no item", 1, 0, 2310},
        {"primary weapon in the secondary slot", 2, 1, 2300},
        {"primary weapon in the helmet slot", 5, 1, 2300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Call("game/inventory/equip", token, {{"slot", c.slot}, {"item", c.item}})["code"], c.code) << c.name;
}

TEST_F(PlayerEndpointsTest, ForeignGearUidIsRefused) {
    const std::string token = Login();
    const std::string otherToken = Login();
    // Both players own uid 1 of their own; uids are per player, so give the other player a second item.
    {
        Database database(dbPath);
        // [#] appends to the array. next_uid moves on to 3 so that later gear cannot reuse the uid
        // written here. The second Login is the player with user_id 2.
        database.Execute(
            "UPDATE players SET record = json_insert(record, '$.inventory.weapons[#]', "
            "json('{\"rid\":5,\"uid\":2,\"tier\":1,\"level\":1}')), next_uid = 3 WHERE user_id = 2");
    }
    // This must succeed first. It shows that the item exists and fits slot 2, so the refusal below
    // can only be about who owns it.
    EXPECT_EQ(Call("game/inventory/equip", otherToken, {{"slot", 2}, {"item", 2}})["code"], 1000);
    // The first player owns uid 1 alone, and the lookup covers the caller's own gear only.
    EXPECT_EQ(Call("game/inventory/equip", token, {{"slot", 2}, {"item", 2}})["code"], 2310);
}

TEST_F(PlayerEndpointsTest, PrimarySlotRepairIsAccepted) {
    const std::string token = Login();
    // A record whose primary slot names an item the player no longer owns, plus a second primary weapon.
    {
        Database database(dbPath);
        // json_set overwrites the slot's item with 42, a uid that no gear in the record has, and
        // adds a second weapon of the same rid under uid 7.
        database.Execute(
            "UPDATE players SET record = json_set(record, '$.inventory.slots[0].item', 42, "
            "'$.inventory.weapons[#]', json('{\"rid\":4,\"uid\":7,\"tier\":1,\"level\":1}'))");
    }
    const auto before = Call("game/auth/user-data", token)["user_data"]["inventory"];
    // Reading the record hands out the broken slot as it is. The repair comes only with the equip
    // call.
    EXPECT_EQ(before["slots"][0]["item"], 42);
    // The client equips the first owned primary weapon into the slot and reports it.
    EXPECT_EQ(Call("game/inventory/equip", token, {{"slot", 1}, {"item", 1}})["code"], 1000);
    const auto after = Call("game/auth/user-data", token)["user_data"]["inventory"];
    // The slot's entry is replaced in place. A second entry for slot 1 would fail this comparison.
    EXPECT_EQ(after["slots"], nlohmann::json::parse(R"([{"id":1,"item":1}])"));
}

}  // namespace
}  // namespace Quor::DevServer::Testing
