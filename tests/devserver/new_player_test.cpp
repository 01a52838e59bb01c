// A freshly registered account on the shipped catalogue: ready to play, with
// each starter-bundle gear item in its slot, and the bot's starting gear worn
// over the bundle's for the slots it names.

#include "devserver/catalogue.h"
#include "devserver/new_player.h"
#include "devserver/player_record.h"
#include "devserver/server_options.h"
#include "engine/log/capture_sink.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace Quor::DevServer::Testing {
namespace {

// Slot id to the rid of the gear in it.
std::map<int, int> Worn(const PlayerRecord& player) {
    const auto& inventory = player.Json().at("inventory");
    std::map<int, int> worn;
    for (const auto& slot : inventory.at("slots"))
        for (const char* list : {"weapons", "equipment", "launchers", "ultimates"})
            for (const auto& gear : inventory.at(list))
                if (gear.at("uid") == slot.at("item")) worn[slot.at("id").get<int>()] = gear.at("rid").get<int>();
    return worn;
}

std::size_t Owned(const PlayerRecord& player, const char* list) {
    return player.Json().at("inventory").at(list).size();
}

class NewPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(catalogue.LoadFile(DefaultCataloguePath())); }
    PlayerRecord Create(const std::vector<StarterGear>& loadout = {}) {
        return CreateNewPlayer(catalogue, 1'735'689'600, "analytics", loadout);
    }
    Catalogue catalogue;
};

// Slot ids of the shipped catalogue: 1 primary, 2 secondary, 7 launcher, 8 ultimate.
TEST_F(NewPlayerTest, EveryStarterBundleGearItemIsWornInTheSlotOfItsType) {
    const PlayerRecord player = Create();
    EXPECT_EQ(Worn(player), (std::map<int, int>{{1, 4}, {2, 5}, {7, 40}, {8, 50}}));
    EXPECT_EQ(Owned(player, "weapons"), 2u);  // the bundle's rifle stands for the default primary
}

TEST_F(NewPlayerTest, TheLoadoutIsGrantedAndWornOverTheBundlesGearOfItsSlots) {
    struct Case {
        const char* name;
        std::vector<StarterGear> loadout;
        std::map<int, int> worn;
        std::size_t weapons, launchers;
    };
    const Case cases[] = {
        {"chain gun", {{1, 8}}, {{1, 8}, {2, 5}, {7, 40}, {8, 50}}, 3, 1},
        {"plasma rifle and grenade launcher", {{7, 7}, {4, 41}}, {{1, 4}, {2, 7}, {7, 41}, {8, 50}}, 3, 2},
        {"the bundle's own rifle again", {{1, 4}}, {{1, 4}, {2, 5}, {7, 40}, {8, 50}}, 3, 1},
    };
    for (const Case& c : cases) {
        const PlayerRecord player = Create(c.loadout);
        EXPECT_EQ(Worn(player), c.worn) << c.name;
        EXPECT_EQ(Owned(player, "weapons"), c.weapons) << c.name;
        EXPECT_EQ(Owned(player, "launchers"), c.launchers) << c.name;
    }
}

TEST_F(NewPlayerTest, GearOfTheWrongTypeOrUnknownIsLoggedAndLeftOut) {
    for (const StarterGear gear : {StarterGear{1, 5}, StarterGear{8, 40}, StarterGear{1, 999}}) {
        Engine::Log::CaptureSink sink;
        const PlayerRecord player = Create({gear});
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "is no gear of type")) << gear.rid;
        EXPECT_EQ(Worn(player), (std::map<int, int>{{1, 4}, {2, 5}, {7, 40}, {8, 50}})) << gear.rid;
        EXPECT_EQ(Owned(player, "weapons"), 2u) << gear.rid;
    }
}

}  // namespace
}  // namespace Quor::DevServer::Testing
