// The bot's end-of-session check of the server's records against the
// client's: record pairs that differ in one thing each must report that
// difference and nothing else, and agreeing records report nothing.

#include "records_check.h"

#include "launch/unlock_display_data.h"
#include "levels/level_sequence.h"
#include "server/data/user_data.h"
#include "server/data/utc_clock.h"
#include "server/registries/entity_list_assets.h"
#include "server/data/server_fixture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quor;
using namespace Quor::GameApi::DataObjects;
using QuorApp::Autoplay::CompareRecords;

constexpr int kGold = 1;
constexpr int kGems = 3;
constexpr int kEnergy = 20;  // cap 20 in the small catalogue, so a full bar does not regenerate
constexpr int kRifle = 4;
constexpr int kHelmet = 100;
constexpr int kLauncher = 40;

Chapters::ChapterStats Stats(int attempts, int wins, int highestStage) {
    Chapters::ChapterStats stats;
    stats.ChapterId = 1;
    stats.Attempts = attempts;
    stats.Wins = wins;
    stats.HighestStageCompleted = highestStage;
    return stats;
}

std::shared_ptr<const Registries::Chapter> FiveRoomChapter() {
    auto sequence = std::make_shared<Levels::LevelSequence>();
    sequence->SetLevelCount(5);
    auto asset = std::make_shared<Registries::ChapterAsset>();
    asset->levelSequence = sequence;
    auto chapter = std::make_shared<Registries::Chapter>();
    chapter->id = 1;
    chapter->asset = asset;
    chapter->info.id = 1;
    return chapter;
}

// Both sides start from one record: gold 500, gems 7, a full energy bar, a
// rifle and a helmet, and chapter 1 played twice, won once, to stage 5.
class RecordsCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.reset();
        server = UserData{};
        services = std::make_unique<QuorTest::Services>(QuorTest::ParseSmallCatalogue());
        client = services->MakeInventory();
        auto& inventory = server.Inventory;
        inventory.currencies = {std::make_shared<CurrencyResourceModel>(kGold, std::int64_t{500}),
                                std::make_shared<CurrencyResourceModel>(kGems, std::int64_t{7})};
        inventory.energies = {std::make_shared<EnergyResourceModel>(kEnergy, energyAmount, energyStamp)};
        inventory.weapons = {QuorTest::Gear<WeaponResourceModel>(kRifle, 11, 1, 1)};
        inventory.equipment = {QuorTest::Gear<EquipmentResourceModel>(kHelmet, 12, 1, 1)};
        server.ChapterProgression.Chapters = {Stats(2, 1, 5)};

        for (const auto& currency : inventory.currencies) client->AddResource(currency->Copy());
        client->AddResource(std::make_shared<EnergyResourceModel>(kEnergy, energyAmount, energyStamp));
        client->AddResource(QuorTest::Gear<WeaponResourceModel>(kRifle, 11, 1, 1));
        client->AddResource(QuorTest::Gear<EquipmentResourceModel>(kHelmet, 12, 1, 1));
        client->FlushPendingEvents();
    }

    std::vector<std::string> Compare(const Chapters::ChapterStats& clientStats) {
        UI::UnlockDisplayData chapters({FiveRoomChapter()}, {clientStats});
        return CompareRecords(server, *client, &chapters);
    }

public:  // the cases below change either side through a reference to the fixture
    std::unique_ptr<QuorTest::Services> services;
    std::unique_ptr<Inventory> client;
    UserData server;
    // The energy both sides hold, at its regeneration stamp (UTC ticks).
    int energyAmount = 20;
    std::int64_t energyStamp = 0;
};

TEST_F(RecordsCheckTest, AgreeingRecordsReportNothing) { EXPECT_EQ(Compare(Stats(2, 1, 5)), std::vector<std::string>{}); }

TEST_F(RecordsCheckTest, EachDifferenceIsReportedAloneAndByName) {
    struct Case {
        const char* name;
        std::function<void(RecordsCheckTest&)> change;
        Chapters::ChapterStats clientStats;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"highest stage", [](RecordsCheckTest& t) { t.server.ChapterProgression.Chapters[0].HighestStageCompleted = 4; },
         Stats(2, 1, 5), {"chapter 1: server attempts 2, wins 1, highest stage 4; client 2, 1, 5"}},
        {"wins", [](RecordsCheckTest&) {}, Stats(2, 2, 5),
         {"chapter 1: server attempts 2, wins 1, highest stage 5; client 2, 2, 5"}},
        {"an open run",
         [](RecordsCheckTest& t) {
             t.server.ChapterProgression.CurrentRun = Chapters::ChapterRun{};
             t.server.ChapterProgression.CurrentRun->AttemptId = 77;
         },
         Stats(2, 1, 5), {"the server still has run 77 open"}},
        {"a currency",
         [](RecordsCheckTest& t) { t.server.Inventory.currencies[1] = std::make_shared<CurrencyResourceModel>(kGems, std::int64_t{8}); },
         Stats(2, 1, 5), {"currency 3: server 8, client 7"}},
        {"an energy",
         // Stamped now, so it regenerates nothing by the time of the check.
         [](RecordsCheckTest& t) {
             t.server.Inventory.energies[0] = std::make_shared<EnergyResourceModel>(kEnergy, 19, UtcClock::NowTicks());
         },
         Stats(2, 1, 5), {"energy 20: server 19, client 20"}},
        // One item more on one side is that item and, with it, the count.
        {"a gear item on the server only",
         [](RecordsCheckTest& t) { t.server.Inventory.launchers = {QuorTest::Gear<LauncherResourceModel>(kLauncher, 13, 1, 1)}; },
         Stats(2, 1, 5), {"gear uid 13 (rid 40) is on the server only", "gear count: server 3, client 2"}},
        {"a gear item on the client only",
         [](RecordsCheckTest& t) {
             t.client->AddResource(QuorTest::Gear<LauncherResourceModel>(kLauncher, 13, 1, 1));
             t.client->FlushPendingEvents();
         },
         Stats(2, 1, 5), {"gear uid 13 (rid 40) is on the client only", "gear count: server 2, client 3"}},
        // The same uid listed twice by the server: every item is on both sides, only the count differs.
        {"the gear count",
         [](RecordsCheckTest& t) { t.server.Inventory.weapons.push_back(QuorTest::Gear<WeaponResourceModel>(kRifle, 11, 1, 1)); },
         Stats(2, 1, 5), {"gear count: server 3, client 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.change(*this);
        EXPECT_EQ(Compare(c.clientStats), c.expected);
    }
}

// The server keeps an energy as it stood at its regeneration stamp, the
// client counts the points regenerated since: 13 minutes after a stamp at 15
// of 20 both sides hold the same regenerated amount, above the stored 15.
// A server record stamped now regenerates nothing: one below the client's
// count is a difference, named with the server's amount.
TEST_F(RecordsCheckTest, AnEnergyIsComparedAsBothSidesRegenerateItAtOneInstant) {
    // The client as a launch fills it from this very record.
    server.Inventory.energies = {std::make_shared<EnergyResourceModel>(
        kEnergy, 15, UtcClock::NowTicks() - 13 * UtcClock::TicksPerMinute)};
    client = services->MakeInventory();
    client->PopulateUserData(server.Inventory);
    client->FlushPendingEvents();
    const std::int64_t held = client->GetResourceCount(kEnergy);
    ASSERT_EQ(held, 16) << "the client counts what regenerated since the stamp";
    EXPECT_EQ(Compare(Stats(2, 1, 5)), std::vector<std::string>{});

    server.Inventory.energies[0] = std::make_shared<EnergyResourceModel>(kEnergy, static_cast<int>(held) - 1,
                                                                         UtcClock::NowTicks());
    EXPECT_EQ(Compare(Stats(2, 1, 5)),
              std::vector<std::string>{fmt::format("energy 20: server {0}, client {1}", held - 1, held)});
}

// A chapter the server has statistics of and the client lacks is named.
TEST_F(RecordsCheckTest, ServerStatisticsWithoutAClientRecordAreReported) {
    server.ChapterProgression.Chapters.push_back(Stats(1, 0, 2));
    server.ChapterProgression.Chapters.back().ChapterId = 9;
    EXPECT_EQ(Compare(Stats(2, 1, 5)), std::vector<std::string>{"chapter 9: the client has no statistics"});
}

}  // namespace
