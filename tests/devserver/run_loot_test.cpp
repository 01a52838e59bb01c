// The cap on a finished run's loot by itself, without the player record's
// guards behind it: what the client claims is granted only as far as the
// run's max_loot covers it.

#include "devserver/catalogue.h"
#include "devserver/run_loot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quor::DevServer {
namespace {

// In the test catalogue: 1 gold and 10 tokens are currencies, 100 a helmet, 40 a launcher.
class CapRunLootTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(catalogue.LoadFile(QUOR_DEVSERVER_TEST_CATALOGUE)); }

    nlohmann::json Cap(const char* claimed) { return CapRunLoot(catalogue, nlohmann::json::parse(claimed), maxLoot); }

    Catalogue catalogue;
    const nlohmann::json maxLoot = nlohmann::json::parse(R"([
        {"rid":1,"amount":60},{"rid":1,"amount":40},
        {"rid":100,"uid":2,"tier":2,"level":1},{"rid":40,"uid":3,"tier":1,"level":1}])");
};

TEST_F(CapRunLootTest, GrantsWhatMaxLootCoversAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"nothing claimed", "[]"},
        {"all of it, gear as max_loot has it",
         R"([{"rid":1,"amount":100},{"rid":100,"uid":2,"tier":9,"level":9},{"rid":40,"uid":3}])"},
        {"gold over its most, in two claims", R"([{"rid":1,"amount":80},{"rid":1,"amount":70}])"},
        {"a currency max_loot lacks", R"([{"rid":10,"amount":5}])"},
        {"a negative amount", R"([{"rid":1,"amount":-50},{"rid":1,"amount":30}])"},
        {"a uid max_loot lacks", R"([{"rid":100,"uid":77,"tier":1,"level":1}])"},
        {"a uid claimed under another rid, granted as max_loot has it", R"([{"rid":40,"uid":2}])"},
    };
    const char* expected[] = {
        "[]",
        R"([{"amount":100,"rid":1},{"level":1,"rid":100,"tier":2,"uid":2},{"level":1,"rid":40,"tier":1,"uid":3}])",
        R"([{"amount":100,"rid":1}])",
        "[]",
        R"([{"amount":30,"rid":1}])",
        "[]",
        R"([{"level":1,"rid":100,"tier":2,"uid":2}])",
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Cap(cases[i].second).dump(), expected[i]) << cases[i].first;
}

// The player record refuses a uid it already holds, but the cap must not lean on that: a gear uid
// claimed again, after other loot or in another record of the same rid, is granted once.
TEST_F(CapRunLootTest, EachGearUidIsGrantedOnce) {
    const auto granted = Cap(R"([{"rid":100,"uid":2},{"rid":1,"amount":10},{"rid":100,"uid":2},{"rid":100,"uid":2,"tier":1}])");
    EXPECT_EQ(granted.dump(), R"([{"level":1,"rid":100,"tier":2,"uid":2},{"amount":10,"rid":1}])");
}

}  // namespace
}  // namespace Quor::DevServer
