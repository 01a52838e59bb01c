// The telemetry records of a chapter run: each payload's keys, order, types
// and values, the gear and weapon lists resolved through the inventory, and
// nothing sent while the account kit is off.

#include "services/analytics/attempt_event_data.h"
#include "services/analytics/room_info_event_data.h"
#include "services/analytics/run_telemetry.h"
#include "services/analytics/telemetry.h"

#include "engine/runtime/runtime.h"
#include "server/data/resource_models.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Quor::Analytics {
namespace {

using GameApi::DataObjects::Chapters::ChapterProgress;
using GameApi::DataObjects::Chapters::ChapterRun;
using ChapterState = ChapterProgress::ChapterState;

class RecordingSink final : public ITelemetrySink {
public:
    // Stores the text at the time of the call, so a test can check key order as well as values,
    // and later changes to the parameters do not show.
    void SendLogEvent(const std::string& eventName, const LogParams& parameters) override {
        sent.emplace_back(eventName, parameters.dump());
    }
    std::vector<std::pair<std::string, std::string>> sent;
};

class RunTelemetryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The telemetry sink is global; the reset makes each test start without one.
        Engine::Runtime::Get().Reset();
        services = std::make_unique<QuorTest::Services>(QuorTest::ParseSmallCatalogue());
        inventory = services->MakeInventory();
        using namespace GameApi::DataObjects;
        // Weapons 4 and 6 are primary weapons, 5 a secondary; 100 a helmet,
        // 40 a launcher, 50 an ultimate.
        inventory->AddResource(QuorTest::Gear<WeaponResourceModel>(4, 1, 1, 1));
        // The first number is the resource id and the second the uid. A run lists uids while the
        // payloads carry resource ids, so uid 2 in a run comes out as weapon 5.
        inventory->AddResource(QuorTest::Gear<WeaponResourceModel>(5, 2, 1, 1));
        inventory->AddResource(QuorTest::Gear<WeaponResourceModel>(6, 3, 1, 1));
        inventory->AddResource(QuorTest::Gear<EquipmentResourceModel>(100, 11, 1, 1));
        inventory->AddResource(QuorTest::Gear<LauncherResourceModel>(40, 12, 1, 1));
        inventory->AddResource(QuorTest::Gear<UltimateResourceModel>(50, 13, 1, 1));
    }
    void TearDown() override { Engine::Runtime::Get().Reset(); }

    static ChapterRun Run() {
        ChapterRun run;
        run.ChapterId = 2;
        // Larger than 32 bits can hold, so a payload that narrowed the id would show a different
        // number.
        run.AttemptId = 9000000001;
        run.StartTime = 1767000000;
        // Deliberately out of slot order. The expected list is [100,0,0,0,40,50]: uid 11 fills the
        // first place, 12 the fifth and 13 the sixth, and the two unsuitable uids leave no trace.
        run.Gear = {13, 11, 99, 1, 12};  // 99 is not held, 1 is a weapon
        run.Weapons = {2, 1};  // the secondary, then the primary
        run.Progress.StageCompleted = 4;
        run.Progress.PlayTime = 321;
        // The end record reports the last entry, here 2, and not the number of revives.
        run.Progress.Revives = {1, 2};
        run.Progress.DamageDealt = 5000;
        run.Progress.DamageTaken = 700;
        run.Progress.Kills = 41;
        run.Progress.FenwoKills = 3;
        // The payload takes the first number of each pair, giving abilities_picked [8,18].
        run.Progress.Abilities = {{8, 0}, {18, 2}};
        run.Progress.RestChoices = {1, 0};
        return run;
    }

    // Declared before the inventory it made, so it is destroyed after it.
    std::unique_ptr<QuorTest::Services> services;
    std::unique_ptr<Inventory> inventory;
};

TEST_F(RunTelemetryTest, EachPayloadHoldsItsKeysInOrderWithTheirValues) {
    const ChapterRun run = Run();
    // Copies the run's progress into the record; the four fields set next are the ones this test
    // supplies itself. The duration stays at the saved play time of 321, although the two
    // timestamps lie 400 seconds apart.
    AttemptEndEventData end(run, inventory.get());
    end.endTimestamp = 1767000400;
    end.endReason = AttemptEndEventData::EndReason::Won;
    end.deathCause = 2;
    end.killerId = 77;
    // The level and the mode are left unset and appear as -1 in the payload, so a reader can tell
    // them from a real 0.
    RoomInfoEventData room;
    room.chapterId = 2;
    room.stageId = 3;
    room.infoType = RoomInfoEventData::InfoType::RoomEnd;
    // Both scales have an exact binary form and print as written. A value such as 0.1f has none
    // and could print with extra digits.
    room.chapterScale = 1.5f;
    room.stageScale = 0.25f;
    room.attemptId = run.AttemptId;
    // The members come in primary and secondary pairs: swaps 3 and 1, kills 12 and 4, shots 250
    // and 90. The payload groups them by weapon instead, so a swapped pair would show up in the
    // text.
    const GameplayAnalytics::WeaponStats stats{3, 1, 12, 4, 250, 90};

    const struct {
        // Labels the case in a failure message; the names under which events are really sent are
        // checked in the last test of this suite.
        const char* name;
        LogParams params;
        const char* json;
    } cases[] = {
        {"attempt_start", AttemptStartEventData(run, inventory.get()).ToLogParams(),
         R"({"attempt_id":9000000001,"chapter_id":2,"difficulty_type":1,"level_id":0,"start_timestamp":1767000000,)"
         R"("basic_equipment":[100,0,0,0,40,50],"weapons_equipped":[4,5],"item_equip_id":0,"character_power_level":0})"},
        {"attempt_end", end.ToLogParams(),
         R"({"attempt_id":9000000001,"chapter_id":2,"difficulty_type":1,"stage_id":4,"level_id":0,)"
         R"("start_timestamp":1767000000,"end_timestamp":1767000400,"duration_seconds":321,"stage_success":1,)"
         R"("revive":2,"death_by":2,"killer_id":77,"player_damage_dealt":5000,"player_damage_taken":700,)"
         R"("enemies_killed":41,"fenwo_kills":3,"basic_equipment":[100,0,0,0,40,50],"weapons_equipped":[4,5],)"
         R"("item_equip_id":0,"abilities_picked":[8,18],"rest_choice":[1,0],"character_power_level":0})"},
        {"room_info", room.ToLogParams(),
         R"({"chapter_id":2,"stage_id":3,"level_id":-1,"mode_type":-1,"info_type":2,"chapter_scale":1.5,)"
         R"("stage_scale":0.25,"attempt_id":9000000001})"},
        {"weapon_statistics", RunTelemetry::WeaponStatisticsParams(4, 0, stats),
         R"({"mode_id":0,"primary_weapon_id":4,"secondary_weapon_id":0,"primary_number_swaps":3,)"
         R"("primary_shots_fired":250,"primary_enemies_killed":12,"secondary_number_swaps":1,)"
         R"("secondary_shots_fired":90,"secondary_enemies_killed":4})"},
        {"ftue_initial_rooms", RunTelemetry::FtueInitialRoomsParams(2), R"({"chapter_id":0,"room_id":2})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the dumped text, not the parsed values, also fixes key order and number types:
        // 1 and 1.0 would differ.
        EXPECT_EQ(c.params.dump(), c.json);
    }
}

TEST_F(RunTelemetryTest, TheGearListsTakeTheLaterItemOfATypeAndSkipWhatTheInventoryLacks) {
    const struct {
        const char* name;
        std::vector<std::int64_t> weapons;
        std::array<std::int32_t, 2> expected;
    } cases[] = {
        {"two primaries: the later one", {1, 3}, {6, 0}},
        {"a secondary and an unknown uid", {2, 404}, {0, 5}},
        {"none", {}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Uids 1 and 3 are weapons 4 and 6, both primary, so the second overwrites the first and
        // gives {6, 0}. In the next case uid 2 fills the secondary place, and the unknown 404
        // leaves the primary at 0.
        EXPECT_EQ(RunWeapons(c.weapons, inventory.get()), c.expected);
    }
    // A repeated uid writes the same helmet into the same place twice, so it changes nothing.
    EXPECT_EQ(BasicEquipment({11, 11, 12}, inventory.get()), (std::array<std::int32_t, 6>{100, 0, 0, 0, 40, 0}));
    // Without an inventory nothing resolves.
    EXPECT_EQ(BasicEquipment({11}, nullptr), (std::array<std::int32_t, 6>{}));
    // A null inventory is allowed and gives an array of the usual length, all zeros.
    EXPECT_EQ(RunWeapons({1}, nullptr), (std::array<std::int32_t, 2>{}));
}

TEST_F(RunTelemetryTest, TheEndRecordTakesTheSavedProgressAndItsLastRevive) {
    ChapterRun run = Run();
    EXPECT_EQ(AttemptEndEventData(run, inventory.get()).reviveType, 2);
    // With no revives there is no last entry to read, and the type must fall back to 0.
    run.Progress.Revives.clear();
    const AttemptEndEventData noRevive(run, inventory.get());
    EXPECT_EQ(noRevive.reviveType, 0);
    EXPECT_EQ(noRevive.activeDuration, 321);
    EXPECT_EQ(noRevive.numEnemiesKilled, 41);
    EXPECT_EQ(noRevive.stageId, 4);
    // The default record leaves its lists empty.
    const AttemptEndEventData empty;
    EXPECT_TRUE(empty.abilitiesPicked.empty() && empty.restChoices.empty());
    // An empty list has to be written as an array and not as null.
    EXPECT_EQ(empty.ToLogParams()["abilities_picked"].dump(), "[]");

    using EndReason = AttemptEndEventData::EndReason;
    // Abandoned maps to Quit. A run still in progress has no end reason, and a number outside the
    // enumeration, such as 17, must land on Unknown too.
    const std::pair<ChapterState, EndReason> reasons[] = {
        {ChapterState::Won, EndReason::Won},
        {ChapterState::Lost, EndReason::Lost},
        {ChapterState::Abandoned, EndReason::Quit},
        {ChapterState::InProgress, EndReason::Unknown},
        {static_cast<ChapterState>(17), EndReason::Unknown},
    };
    for (const auto& [state, reason] : reasons)
        EXPECT_EQ(AttemptEndEventData::ChapterStateToEndReason(state), reason) << static_cast<int>(state);
}

TEST_F(RunTelemetryTest, WithoutTheAccountKitNothingIsSentAndWithItEachEventGoesOnce) {
    const ChapterRun run = Run();
    RoomInfoEventData room;
    room.infoType = RoomInfoEventData::InfoType::RoomStart;
    // A braced list is evaluated from left to right, so the events go out in the order written.
    // The comparison of names below depends on that.
    const auto sendAll = [&] {
        return std::vector<bool>{AttemptStartEventData::SendLog(AttemptStartEventData(run, inventory.get())),
                                 AttemptEndEventData::SendLog(AttemptEndEventData(run, inventory.get())),
                                 room.SendLog(), RunTelemetry::SendWeaponStatistics(4, 5, {}),
                                 RunTelemetry::SendFtueInitialRooms(0)};
    };
    // No sink is installed yet, so each of the five calls must report false.
    EXPECT_EQ(sendAll(), std::vector<bool>(5, false));

    RecordingSink sink;
    // The sink is a local variable known by its address. It has to be uninstalled before this test
    // body ends, because TearDown runs after the locals are gone.
    Telemetry::Install(&sink);
    EXPECT_EQ(sendAll(), std::vector<bool>(5, true));
    std::vector<std::string> names;
    for (const auto& [name, json] : sink.sent) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"attempt_start", "attempt_end", "room_info", "weapon_statistics",
                                               "ftue_initial_rooms"}));
    // Index 2 is the room event. RoomStart is written as 1, where the RoomEnd of the payload test
    // gives 2.
    EXPECT_NE(sink.sent[2].second.find("\"info_type\":1"), std::string::npos);

    // The reset uninstalls a test's sink.
    Engine::Runtime::Get().Reset();
    EXPECT_EQ(Telemetry::Sink(), nullptr);
}

}  // namespace
}  // namespace Quor::Analytics
