// The run's weapon counters in "weapon_stats.json": the file's exact form,
// the round trip of a save and a load, and every way the file can be wrong.

#include "services/analytics/gameplay_analytics.h"

#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "scratch_path.h"

namespace Quor::Analytics {
namespace {

using Engine::Log::Level;
using WeaponStats = GameplayAnalytics::WeaponStats;

// All six values differ and none is zero, so two counters swapped, or one dropped, in a save or a
// load shows up as a mismatch. They stand in the order of the keys below: 3 and 1 swaps, 12 and 4
// kills, 250 and 90 shots.
constexpr WeaponStats kCounted{3, 1, 12, 4, 250, 90};
// Compared byte for byte, so a space, a trailing newline or another key order in the file fails
// the tests.
constexpr const char* kCountedText =
    "{\"primaryWeaponSwapCount\":3,\"secondaryWeaponSwapCount\":1,\"primaryWeaponKills\":12,"
    "\"secondaryWeaponKills\":4,\"primaryWeaponFiredCount\":250,\"secondaryWeaponFiredCount\":90}";

class WeaponStatsFileTest : public EngineTesting::EngineFixture {
protected:
    // The folder carries the test's name, which keeps tests apart when they run side by side, and
    // it is emptied first because an aborted run may have left files. It becomes the data folder
    // before the component exists.
    void SetUp() override {
        EngineFixture::SetUp();
        folder = std::filesystem::path(QuorTest::ScratchPath(
                     "weapon_stats_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Storage::SetDataFolder(folder);
        analytics = &Engine::GameObject::Create("Gameplay").AddComponent<GameplayAnalytics>();
    }
    // The injected write failure is global to the process, so it is lifted here for every test,
    // even after one that stopped at an ASSERT.
    void TearDown() override {
        Engine::Storage::Testing::FailAtomicWritesAt(std::nullopt);
        EngineFixture::TearDown();
        Engine::Storage::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path File() const { return folder / GameplayAnalytics::WeaponStatsFileName; }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load.
    void Write(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    // A file that can't be opened reads as the empty string, the same as an empty file.
    std::string Read() const {
        std::stringstream text;
        text << std::ifstream(File(), std::ios::binary).rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
    GameplayAnalytics* analytics = nullptr;
    // Built with the fixture, before SetUp, so messages from adding the component count too.
    Engine::Log::CaptureSink sink;
};

TEST_F(WeaponStatsFileTest, ASaveWritesTheSixCountersCompactlyInOrderAndALoadRestoresThem) {
    EXPECT_EQ(GameplayAnalytics::WeaponStatsSavePath(), File());
    analytics->weaponStats = kCounted;
    ASSERT_TRUE(analytics->SaveWeaponStats());
    EXPECT_EQ(Read(), kCountedText);

    // A second save replaces the whole file.
    analytics->weaponStats.primaryWeaponKills = 13;
    ASSERT_TRUE(analytics->SaveWeaponStats());
    EXPECT_NE(Read().find("\"primaryWeaponKills\":13,"), std::string::npos);

    // A resumed run continues from the file's values.
    auto& resumed = Engine::GameObject::Create("Resumed").AddComponent<GameplayAnalytics>();
    // This component has not been given any counters, so the 13 it ends with can only come from
    // the second save.
    resumed.LoadWeaponStats();
    EXPECT_EQ(resumed.weaponStats, (WeaponStats{3, 1, 13, 4, 250, 90}));
    EXPECT_FALSE(sink.Contains(Level::Error, "weapon statistics"));
}

TEST_F(WeaponStatsFileTest, AMissingFileChangesNothingSilentlyAndClearingTwiceIsHarmless) {
    analytics->weaponStats = kCounted;
    // The counters are set but never saved: a load that reset the record would lose them here.
    analytics->LoadWeaponStats();
    EXPECT_EQ(analytics->weaponStats, kCounted);
    EXPECT_TRUE(sink.Lines().empty());

    ASSERT_TRUE(analytics->SaveWeaponStats());
    GameplayAnalytics::ClearWeaponStats();
    EXPECT_FALSE(std::filesystem::exists(File()));
    GameplayAnalytics::ClearWeaponStats();
    EXPECT_FALSE(sink.Contains(Level::Warning, "could not be deleted"));
}

// Each file below is logged as unreadable and leaves the counters as they were.
TEST_F(WeaponStatsFileTest, AnUnreadableFileIsLoggedAndTheCountersStay) {
    // Valid JSON with a valid counter; only its size, a little over 70 KiB, can get it refused.
    const std::string oversized = "{\"primaryWeaponKills\":1,\"pad\":\"" + std::string(70 * 1024, 'x') + "\"}";
    // The big numbers aim at silent narrowing: 4294967296 is 2^32 and would become 0 in 32 bits,
    // 2^64 - 1 would wrap to -1, and 9223372036854775808 is one more than a signed 64-bit value
    // holds.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"primaryWeaponKills\":"},
        {"empty", ""},
        {"an array", "[1,2,3]"},
        {"a counter as text", "{\"primaryWeaponKills\":\"7\"}"},
        {"a fractional counter", "{\"primaryWeaponKills\":7.5}"},
        {"a counter beyond 32 bits", "{\"primaryWeaponKills\":4294967296}"},
        {"a counter of 2^64 - 1", "{\"primaryWeaponKills\":18446744073709551615}"},
        {"a counter above the 64-bit maximum", "{\"primaryWeaponKills\":9223372036854775808}"},
        {"far larger than a record", oversized},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the error of an earlier case would satisfy the check for a later one.
        sink.Clear();
        analytics->weaponStats = kCounted;
        Write(c.text);
        analytics->LoadWeaponStats();
        EXPECT_EQ(analytics->weaponStats, kCounted);
        EXPECT_TRUE(sink.Contains(Level::Error, "could not be read"));
    }
}

TEST_F(WeaponStatsFileTest, AFileWithSomeKeysReplacesTheRecordAndUnknownKeysAreIgnored) {
    analytics->weaponStats = kCounted;
    // Keys absent from the file come out as 0 instead of keeping their old 3, 1, 12, 250 and 90.
    Write("{\"secondaryWeaponKills\":9,\"launcherKills\":5}");
    analytics->LoadWeaponStats();
    EXPECT_EQ(analytics->weaponStats, (WeaponStats{0, 0, 0, 9, 0, 0}));
}

TEST_F(WeaponStatsFileTest, AFailedWriteIsReportedToTheCallerAndKeepsTheOldFile) {
    analytics->weaponStats = kCounted;
    ASSERT_TRUE(analytics->SaveWeaponStats());
    // The failure stays armed until TearDown. The record is zeroed first, so a write that got
    // through would show in the file.
    Engine::Storage::Testing::FailAtomicWritesAt(Engine::Storage::AtomicWriteStep::Write);
    analytics->weaponStats = WeaponStats{};
    EXPECT_FALSE(analytics->SaveWeaponStats());
    EXPECT_TRUE(sink.Contains(Level::Error, "could not be saved"));
    EXPECT_EQ(Read(), kCountedText);
}

}  // namespace
}  // namespace Quor::Analytics
