// The bot's closing summary: the last run's outcome, rooms and kills, its
// claimed loot named by the catalogue's tags, and the session's pace.

#include "run_summary.h"

#include "server/data/game_data.h"
#include "server/data/resource_models.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace DataObjects = Quor::GameApi::DataObjects;
using QuorApp::Autoplay::CountLoot;
using QuorApp::Autoplay::FormatSummary;
using QuorApp::Autoplay::RunSummary;
using Loot = std::vector<DataObjects::ResourceModelPtr>;

// Names only ids 1 and 3, so a currency with another id, such as 7 below, shows the fallback text
// "resource 7".
DataObjects::GameData Catalogue() {
    DataObjects::GameData catalogue;
    catalogue.Currencies.emplace_back(1, "gold");
    catalogue.Currencies.emplace_back(3, "gems");
    return catalogue;
}

std::shared_ptr<DataObjects::CurrencyResourceModel> Currency(int rid, std::int64_t amount) {
    return std::make_shared<DataObjects::CurrencyResourceModel>(rid, amount);
}

// One run and the exact line it must print. An empty loot list means CountLoot is not called at
// all, which reads differently from loot that was counted and held nothing.
struct SummaryCase {
    const char* name;
    RunSummary run;
    Loot loot;  // counted when the run was won
    std::string expected;
};

TEST(RunSummaryTest, TellsTheLastRunWithItsLootByName) {
    const DataObjects::GameData catalogue = Catalogue();
    // In the first case the two gold records give 200 + 93 = 293 and the equipment and weapon
    // records make 2 gear items. The pace is 400.0 / 4.0 = 100x. One room, kill or gear item takes
    // the singular. The list holding a single null still counts as claimed, so it prints "loot
    // none" rather than "no loot claimed".
    const std::vector<SummaryCase> cases = {
        {"a won run: one currency's records add up, gear of any kind counts",
         {.runsEnded = 2, .outcome = "won", .rooms = 10, .kills = 87},
         {Currency(1, 200), Currency(3, 10), std::make_shared<DataObjects::EquipmentResourceModel>(5),
          Currency(1, 93), std::make_shared<DataObjects::WeaponResourceModel>(8)},
         "Autoplay summary: the last of 2 runs won after 10 rooms, 87 kills; loot 293 gold, 10 gems, 2 gear items; "
         "400.0 s of game time in 4.0 s (100x real time)"},
        {"a currency the catalogue does not name goes by its id",
         {.runsEnded = 1, .outcome = "won", .rooms = 1, .kills = 1},
         {Currency(7, 5), std::make_shared<DataObjects::LauncherResourceModel>(41)},
         "Autoplay summary: the run won after 1 room, 1 kill; loot 5 resource 7, 1 gear item; "
         "400.0 s of game time in 4.0 s (100x real time)"},
        {"a won run whose loot holds nothing countable",
         {.runsEnded = 1, .outcome = "won", .rooms = 3, .kills = 0},
         {nullptr},
         "Autoplay summary: the run won after 3 rooms, 0 kills; loot none; 400.0 s of game time in 4.0 s (100x real time)"},
        {"a lost run claimed nothing",
         {.runsEnded = 2, .outcome = "lost", .rooms = 4, .kills = 20},
         {},
         "Autoplay summary: the last of 2 runs lost after 4 rooms, 20 kills; no loot claimed; "
         "400.0 s of game time in 4.0 s (100x real time)"},
        {"no run ended",
         {},
         {},
         "Autoplay summary: no run ended; 400.0 s of game time in 4.0 s (100x real time)"},
    };
    for (const SummaryCase& c : cases) {
        // Works on a copy because CountLoot writes its totals into the summary, while the cases
        // are const.
        RunSummary summary = c.run;
        if (!c.loot.empty()) CountLoot(summary, c.loot, &catalogue);
        EXPECT_EQ(FormatSummary(summary, 400.0, 4.0), c.expected) << c.name;
    }
}

TEST(RunSummaryTest, CountingAgainReplacesTheLootAndNoCatalogueNamesByIdOnly) {
    const DataObjects::GameData catalogue = Catalogue();
    RunSummary summary{.runsEnded = 1, .outcome = "won", .rooms = 2, .kills = 9};
    CountLoot(summary, {Currency(1, 50), std::make_shared<DataObjects::UltimateResourceModel>(60)}, &catalogue);
    // The second count starts from nothing: 70 gold, not 50 + 70 = 120, and the ultimate counted
    // before is gone too.
    CountLoot(summary, {Currency(1, 70)}, &catalogue);
    // With zero real seconds there is no ratio to give, so the line ends without the pace in
    // brackets.
    EXPECT_EQ(FormatSummary(summary, 30.0, 0.0),
              "Autoplay summary: the run won after 2 rooms, 9 kills; loot 70 gold; 30.0 s of game time in 0.0 s");
    // Without a catalogue the same record falls back to its id, so the name "gold" from the
    // previous count must not linger.
    CountLoot(summary, {Currency(1, 70)}, nullptr);
    EXPECT_EQ(FormatSummary(summary, 30.0, 0.0),
              "Autoplay summary: the run won after 2 rooms, 9 kills; loot 70 resource 1; 30.0 s of game time in 0.0 s");
}

}  // namespace
