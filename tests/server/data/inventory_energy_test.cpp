/*
 * Freezes the clock and checks how an energy's current amount follows from its stored amount, its
 * stamp and the regeneration period. The tests move only the stamp or the clock, and the counts
 * change with them, so regeneration is worked out from elapsed time. Consuming has to write that
 * gain back and choose a new stamp, which the later cases observe through the time left to the
 * next point.
 */
#include "engine/log/capture_sink.h"
#include "server/data/user_data.h"
#include "server/data/utc_clock.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Quor;
using namespace Quor::GameApi::DataObjects;
using Engine::Log::Level;

constexpr std::int64_t Now = 638712864000000000;  // 2025-01-01 00:00 UTC
// Stamps and clock readings are in ticks, so offsets in minutes are multiplied by this before
// being combined with Now.
constexpr std::int64_t Minute = UtcClock::TicksPerMinute;

class InventoryEnergyTest : public ::testing::Test {
protected:
    // The override is set on the clock class and not on an object, so TearDown has to clear it or
    // later tests in the same process would keep the frozen time.
    void SetUp() override { UtcClock::SetOverride([] { return Now; }); }
    void TearDown() override { UtcClock::SetOverride(nullptr); }

    // An inventory holding energy 20 with the given amount and stamp.
    std::unique_ptr<Inventory> Holding(int amount, std::int64_t stamp, int regenMinutes = 12) {
        // Each call replaces the fixture's services, so an inventory from an earlier call must be
        // gone by then. The tests keep it local to one loop pass or to the test body.
        services = std::make_unique<QuorTest::Services>(QuorTest::ParseSmallCatalogue(true, regenMinutes));
        auto inventory = services->MakeInventory();
        GameApi::DataObjects::Inventories::InventoryModel record;
        record.energies = {std::make_shared<EnergyResourceModel>(20, amount, stamp)};
        inventory->PopulateUserData(record);
        return inventory;
    }

    std::unique_ptr<QuorTest::Services> services;
};

TEST_F(InventoryEnergyTest, CurrentAmountAndTimeToTheNextPoint) {
    struct Case {
        int stored;
        std::int64_t minutesAgo;
        std::int64_t expected;
    };
    const Case cases[] = {
        {5, 30, 7},         // two points of 12 minutes
        {19, 300, 20},      // capped, not 44
        {25, 30, 25},       // above the cap stays
        {5, -30, 5},        // a clock behind the stamp adds nothing
    };
    for (const auto& testCase : cases) {
        auto inventory = Holding(testCase.stored, Now - testCase.minutesAgo * Minute);
        EXPECT_EQ(inventory->GetResourceCount(20), testCase.expected) << testCase.stored << " " << testCase.minutesAgo;
    }
    auto inventory = Holding(5, Now - 30 * Minute);
    // Thirty minutes hold two full periods of 12 and 6 minutes of a third, which leaves 6 to wait.
    EXPECT_EQ(inventory->GetTimeToNextEnergyRegen(), std::chrono::minutes(6));
    // The check uses the regenerated 7 and not the stored 5, and an exact match is enough.
    EXPECT_TRUE(inventory->EnergyCheck(20, 7));
    EXPECT_FALSE(inventory->EnergyCheck(20, 8));
}

TEST_F(InventoryEnergyTest, ConsumingFoldsRegenerationAndRestartsBelowTheCap) {
    struct Case {
        int stored;
        std::int64_t minutesAgo;
        int consumed;
        int left;
        std::int64_t stampAfter;
    };
    const Case cases[] = {
        {25, 30, 10, 15, Now},                  // from above the cap: stamp restarts now
        {20, 3 * 24 * 60, 5, 15, Now},          // at the cap with an old stamp
        {3, 30, 4, 1, Now - 6 * Minute},        // 3 + 2 folded; the running 6 minutes carry over
        {3, 0, 10, 0, Now},                     // never below 0
    };
    for (const auto& testCase : cases) {
        auto inventory = Holding(testCase.stored, Now - testCase.minutesAgo * Minute);
        inventory->ConsumeResource(EnergyResourceModel(20, testCase.consumed, 0));
        // The count also tests the stamp. Had the old one been kept, the first case would read 15
        // + 2 = 17 and the second would refill to 20 at once.
        EXPECT_EQ(inventory->GetResourceCount(20), testCase.left) << testCase.stored;
        // The stamp shows in the time to the next point.
        auto secondsSinceStamp = (Now - testCase.stampAfter) / UtcClock::TicksPerSecond;
        // With the stamp 6 minutes back this is 720 - 360 = 360 seconds; a stamp of exactly now
        // gives the full 720.
        EXPECT_EQ(inventory->GetTimeToNextEnergyRegen().count(), 12 * 60 - secondsSinceStamp % (12 * 60)) << testCase.stored;
    }
}

TEST_F(InventoryEnergyTest, NewPlayerStartsFullAndAddingKeepsTheStamp) {
    QuorTest::Services local(QuorTest::ParseSmallCatalogue());
    auto inventory = local.MakeInventory();
    GameApi::DataObjects::Inventories::InventoryModel record;
    inventory->PopulateUserData(record);
    // The record went in empty, so PopulateUserData itself added the missing energy to the
    // caller's record.
    ASSERT_EQ(record.energies.size(), 1u);
    EXPECT_EQ(record.energies[0]->regenEpoch, Now);
    EXPECT_EQ(inventory->GetResourceCount(20), 20);

    inventory->ConsumeResource(EnergyResourceModel(20, 5, 0));
    UtcClock::SetOverride([] { return Now + 7 * Minute; });
    inventory->AddResource(std::make_shared<EnergyResourceModel>(20, 3, 0));
    EXPECT_EQ(inventory->GetResourceCount(20), 18);
    // Seven minutes of the period that began at the consumption have passed, so 5 remain. Had
    // adding restarted the stamp, this would be 12.
    EXPECT_EQ(inventory->GetTimeToNextEnergyRegen(), std::chrono::minutes(5));
}

TEST_F(InventoryEnergyTest, APeriodOfZeroNeverRegeneratesAndNeverDivides) {
    auto inventory = Holding(5, Now - 600 * Minute, 0);
    EXPECT_EQ(inventory->GetResourceCount(20), 5);
    EXPECT_EQ(inventory->GetTimeToNextEnergyRegen(), std::chrono::seconds(0));
    // Consuming folds in regeneration as well, so it must cope with a period of zero just as
    // reading does.
    inventory->ConsumeResource(EnergyResourceModel(20, 2, 0));
    EXPECT_EQ(inventory->GetResourceCount(20), 3);
}

TEST_F(InventoryEnergyTest, WithoutTheStartEnergyRecordTheTimeIsZero) {
    auto data = QuorTest::ParseSmallCatalogue();
    data->ChapterMode.energyCostId = 77;  // names no energy record
    // The sink must exist before the inventory is built, since the first error is logged before
    // any query is made.
    Engine::Log::CaptureSink sink;
    QuorTest::Services local(data);
    auto inventory = local.MakeInventory();
    EXPECT_TRUE(sink.Contains(Level::Error, "No energy resource found with id 77"));
    // A period of zero gives the same zero seconds, so the logged error is what identifies this
    // case.
    EXPECT_EQ(inventory->GetTimeToNextEnergyRegen(), std::chrono::seconds(0));
    EXPECT_TRUE(sink.Contains(Level::Error, "Failed to find start chapter energy in Inventory"));
}

}  // namespace
