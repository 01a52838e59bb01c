// The real quor executable resuming a run that a killed process left open on
// its embedded local server. A process stopped in the first chapter room
// leaves the run open; its stored progress is then written as the game would
// have left it at a later point (after the last room's save, or with values
// beyond what the chapter can hold), and the next launch resumes it.

#include "e2e/support/quor_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The one player record of the embedded server's database in a data folder.
class StoredPlayer {
public:
    explicit StoredPlayer(const fs::path& dataFolder) {
        if (sqlite3_open((dataFolder / "devserver.sqlite").c_str(), &db) != SQLITE_OK) ADD_FAILURE() << "no database";
    }
    ~StoredPlayer() { sqlite3_close(db); }
    StoredPlayer(const StoredPlayer&) = delete;
    StoredPlayer& operator=(const StoredPlayer&) = delete;

    nlohmann::json Load() const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT record FROM players", -1, &statement, nullptr);
        nlohmann::json record;
        if (statement && sqlite3_step(statement) == SQLITE_ROW)
            record = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return record;
    }
    void Save(const nlohmann::json& record) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "UPDATE players SET record = ?", -1, &statement, nullptr);
        const std::string text = record.dump();
        sqlite3_bind_text(statement, 1, text.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }

private:
    sqlite3* db = nullptr;
};

std::int64_t CurrencyAmount(const nlohmann::json& record, int rid) {
    for (const auto& currency : record["inventory"]["currencies"])
        if (currency["rid"] == rid) return currency["amount"];
    return 0;
}

// How many owned gear items of any kind carry the uid.
int GearHeld(const nlohmann::json& record, std::int64_t uid) {
    int held = 0;
    for (const char* kind : {"weapons", "equipment", "launchers", "ultimates"})
        for (const auto& item : record["inventory"].value(kind, nlohmann::json::array()))
            if (item["uid"] == uid) ++held;
    return held;
}

class AutoplayResumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() /
               ("quor_resume_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }

    E2eTesting::QuorRun Play(const std::string& script, const std::string& log) {
        const std::vector<std::string> args = {"--autoplay", "--script", script,  "--seed",
                                               "1",          "--data-dir", (root / "data").string()};
        return E2eTesting::RunQuorProcess(QUOR_BINARY, args, root / "config", root / (log + ".log"));
    }

    // The first play, then a menu run stopped in the chapter's first room: the run stays open.
    nlohmann::json LeaveARunOpen() {
        const E2eTesting::QuorRun stopped = Play("stop-in-room-2", "stopped");
        EXPECT_EQ(stopped.exitCode, 0) << stopped.log;
        const nlohmann::json record = StoredPlayer(root / "data").Load();
        EXPECT_TRUE(record["chapter_progression"].contains("current_run")) << record.dump();
        return record;
    }

    // The chapter's rooms, as the stand-in's catalogue counts them.
    static int RoomsOf(const nlohmann::json& run) {
        const nlohmann::json catalogue =
            nlohmann::json::parse(E2eTesting::ReadBytes(QUOR_DEVSERVER_CATALOGUE), nullptr, false);
        for (const auto& chapter : catalogue["chapter_mode"]["chapters"])
            if (chapter["id"] == run["chapter"]) return chapter["rooms"];
        ADD_FAILURE() << "chapter " << run["chapter"] << " is not in the catalogue";
        return 0;
    }

    fs::path root;
};

// Killed between the last room's save and its exit: every room is complete
// and its loot claimed, but the win never reached the server. The next launch
// resumes the run, which ends as won at once with that loot; the server
// grants it once and closes the run, so no later launch can grant it again.
TEST_F(AutoplayResumeTest, ARunKilledBeforeItsLastExitIsWonOnResumeWithItsLootGrantedOnce) {
    nlohmann::json record = LeaveARunOpen();
    nlohmann::json& run = record["chapter_progression"]["current_run"];
    const int rooms = RoomsOf(run);
    ASSERT_GT(rooms, 0);

    // What the last room's save holds: every stage, half of the first
    // currency the run could yield and its first gear item.
    nlohmann::json claimed = nlohmann::json::array();
    int currencyRid = 0;
    std::int64_t currencyClaimed = 0;
    std::int64_t gearUid = 0;
    for (const auto& most : run["max_loot"]) {
        if (most.contains("uid") && gearUid == 0) {
            gearUid = most["uid"];
            claimed.push_back(most);
        } else if (most.contains("amount") && currencyRid == 0 && most["amount"].get<std::int64_t>() >= 2) {
            currencyRid = most["rid"];
            currencyClaimed = most["amount"].get<std::int64_t>() / 2;
            claimed.push_back({{"rid", currencyRid}, {"amount", currencyClaimed}});
        }
    }
    ASSERT_NE(currencyRid, 0) << run.dump();
    ASSERT_NE(gearUid, 0) << run.dump();
    run["progress"]["stage"] = rooms;
    run["progress"]["loot"] = claimed;
    run["progress"]["play_time"] = 300;
    const std::int64_t currencyBefore = CurrencyAmount(record, currencyRid);
    ASSERT_EQ(GearHeld(record, gearUid), 0);
    StoredPlayer(root / "data").Save(record);

    const E2eTesting::QuorRun resumed = Play("resume", "resumed");
    EXPECT_EQ(resumed.exitCode, 0) << resumed.log;
    EXPECT_NE(resumed.log.find("has completed all its rooms; it ends as won"), std::string::npos) << resumed.log;
    EXPECT_NE(resumed.log.find("Autoplay: the server granted the claimed loot"), std::string::npos) << resumed.log;
    EXPECT_NE(resumed.log.find("Autoplay: the server's records equal the client's"), std::string::npos) << resumed.log;

    const nlohmann::json after = StoredPlayer(root / "data").Load();
    EXPECT_FALSE(after["chapter_progression"].contains("current_run")) << "the run is closed";
    EXPECT_EQ(CurrencyAmount(after, currencyRid), currencyBefore + currencyClaimed);
    EXPECT_EQ(GearHeld(after, gearUid), 1);
    std::int64_t wins = 0;
    for (const auto& stats : after["chapter_progression"]["chapters"])
        if (stats["chapter"] == run["chapter"]) wins = stats["wins"];
    EXPECT_EQ(wins, 2) << "the first play's win and this one";
}

// Saved values no run can reach, stored before the server checked them: each
// resume warns once, plays the run to its end with the value held within
// bounds, and runs clean under the sanitizers.
struct StoredValue {
    const char* name;
    std::function<void(nlohmann::json& run)> write;  // the open run, its progress within
    bool outOfBounds;  // false: within the int range, only the run's own sums must not overflow
};

class AutoplayResumeBoundsTest : public AutoplayResumeTest, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(AutoplayResumeBoundsTest, AResumeFromAValueBeyondItsBoundPlaysCleanly) {
    nlohmann::json record = LeaveARunOpen();
    nlohmann::json& run = record["chapter_progression"]["current_run"];
    GetParam().write(run);
    run["progress"]["play_time"] = 30;
    StoredPlayer(root / "data").Save(record);

    const E2eTesting::QuorRun resumed = Play("resume", "resumed");
    EXPECT_EQ(resumed.exitCode, 0) << resumed.log;
    EXPECT_EQ(resumed.log.find("runtime error"), std::string::npos) << resumed.log;
    std::size_t warnings = 0;
    for (std::size_t at = resumed.log.find("holds values out of bounds"); at != std::string::npos;
         at = resumed.log.find("holds values out of bounds", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, GetParam().outOfBounds ? 1u : 0u) << resumed.log;
    EXPECT_NE(resumed.log.find("Autoplay: the server's records equal the client's"), std::string::npos) << resumed.log;
}

constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    StoredValues, AutoplayResumeBoundsTest,
    ::testing::Values(
        StoredValue{"DamageModifier",
                    [](nlohmann::json& run) {
                        run["progress"]["stat_mods"] = {{{"stat_type", 1}, {"mod_type", 3}, {"amount", 3.4e38}}};
                    },
                    true},
        // Held to the chapter's rooms, every room is complete: the run is won
        // at once with what its save claimed (here one unit of its first
        // currency, as a real last room's save would hold loot).
        StoredValue{"Stage",
                    [](nlohmann::json& run) {
                        run["progress"]["stage"] = kMaxInt32;
                        for (const auto& most : run["max_loot"])
                            if (!most.contains("uid")) {
                                run["progress"]["loot"] = {{{"rid", most["rid"]}, {"amount", 1}}};
                                break;
                            }
                    },
                    true},
        StoredValue{"Experience", [](nlohmann::json& run) { run["progress"]["brakk_xp"] = kMaxInt32; }, false},
        StoredValue{"RunLevel", [](nlohmann::json& run) { run["progress"]["brakk_level"] = kMaxInt32; }, true}),
    [](const ::testing::TestParamInfo<StoredValue>& info) { return std::string(info.param.name); });

}  // namespace
