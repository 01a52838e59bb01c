// Upgrading, fusing and dismantling gear, and buying talents, on the stand-in.

#include "devserver/server_fixture.h"
#include "devserver/storage/database.h"

#include <fstream>
#include <map>

namespace Quor::DevServer::Testing {
namespace {

constexpr int kGold = 1;
constexpr int kTokens = 10;
constexpr int kHelmet = 100;
constexpr int kHelmetSlot = 5;

// Builds an item in the form in which the record stores it and user-data returns it, so the same
// helper serves for setting up and for comparing.
nlohmann::json Gear(int rid, std::int64_t uid, int tier, int level) {
    return {{"rid", rid}, {"uid", uid}, {"tier", tier}, {"level", level}};
}

// A list of that one model (a braced single element would be the model itself).
nlohmann::json ListOf(nlohmann::json model) {
    nlohmann::json list = nlohmann::json::array();
    list.push_back(std::move(model));
    return list;
}

// Writes inventories straight into the database and reads them back through the API, so the checks
// see what a client would see.
class GearEndpointsTest : public ServerFixture {
protected:
    // Replaces the stored inventory's equipment, slots and the two currencies the gear endpoints use.
    void Store(std::int64_t userId, const nlohmann::json& equipment, const nlohmann::json& slots, std::int64_t gold,
               std::int64_t tokens, std::int64_t nextUid = 100) {
        Database database(dbPath);
        // json_set replaces only the three named paths. The rest of the record stays as
        // registration made it, including the starting rifle, which is not part of the equipment
        // list. Each json(?) parses its bound text, so an array is stored and not a string.
        auto statement = database.Prepare(
            "UPDATE players SET record = json_set(record, '$.inventory.equipment', json(?), '$.inventory.slots', "
            "json(?), '$.inventory.currencies', json(?)), next_uid = ? WHERE user_id = ?");
        const nlohmann::json currencies = {{{"rid", kGold}, {"amount", gold}}, {{"rid", kTokens}, {"amount", tokens}}};
        // Bound in the order of the question marks. next_uid defaults to 100, above every uid
        // these tests write by hand, so a newly issued uid cannot clash with one of them.
        statement.Bind(1, equipment.dump()).Bind(2, slots.dump()).Bind(3, currencies.dump()).Bind(4, nextUid);
        statement.Bind(5, userId).Run();
    }

    nlohmann::json Inventory(const std::string& token) { return Call("game/auth/user-data", token)["user_data"]["inventory"]; }

    static std::map<int, std::int64_t> Currencies(const nlohmann::json& inventory) {
        // A map, so that the order of the stored currencies does not matter. Looking up a currency
        // the player lacks gives 0.
        std::map<int, std::int64_t> amounts;
        for (const auto& c : inventory["currencies"]) amounts[c["rid"]] = c["amount"];
        return amounts;
    }
};

// The player of user id 1: helmets of both tiers, one equipped, and the starting rifle (uid 1) in its slot.
const nlohmann::json kEquipment = {Gear(kHelmet, 2, 1, 1), Gear(kHelmet, 3, 1, 1), Gear(kHelmet, 4, 1, 2),
                                   Gear(kHelmet, 5, 2, 5), Gear(kHelmet, 6, 2, 3), Gear(kHelmet, 7, 1, 1),
                                   Gear(kHelmet, 8, 2, 1), Gear(kHelmet, 9, 2, 1), Gear(kHelmet, 10, 9, 1)};
// Slot 1 holds the rifle, uid 1, and the helmet slot holds uid 7. Those two are what the dismantle
// refusals for equipped items rely on.
const nlohmann::json kSlots = {{{"id", 1}, {"item", 1}}, {{"id", kHelmetSlot}, {"item", 7}}};

// Every case starts from the same stored inventory and compares the complete user data before and
// after, so a partial charge or a half-done removal would show up.
TEST_F(GearEndpointsTest, RefusalsAnswerTheirCodeAndChangeNothing) {
    const std::string token = Login();
    // The second account gets user id 2 and owns uid 50, which the cases use as an item that
    // exists but belongs to someone else. It is answered 2310, just like a uid never issued.
    const std::string otherToken = Login();
    Store(2, ListOf(Gear(kHelmet, 50, 1, 1)), nlohmann::json::array(), 0, 0);
    struct Case {
        const char* name;
        const char* path;
        nlohmann::json body;
        std::int64_t gold;
        std::int64_t tokens;
        int code;
    };
    // Helmet 6 is tier 2, level 3, and its upgrade costs 150 gold and 6 tokens, so 149 gold or 5
    // tokens are each one short. Helmet 5 is at level 5, the cap of its tier, and helmet 10 has
    // tier 9, which the catalogue has no row for. Items 5, 8 and 9 match in kind and tier but are
    // already at the last tier. Malformed bodies give 2200, unknown items 2310.
    const Case cases[] = {
        {"upgrade a uid never issued", "game/gear/upgrade", {{"uid", 99}}, 1000, 100, 2310},
        {"upgrade another player's uid", "game/gear/upgrade", {{"uid", 50}}, 1000, 100, 2310},
        {"upgrade uid 0", "game/gear/upgrade", {{"uid", 0}}, 1000, 100, 2310},
        {"upgrade without a uid", "game/gear/upgrade", nlohmann::json::object(), 1000, 100, 2200},
        {"upgrade a uid as text", "game/gear/upgrade", {{"uid", "2"}}, 1000, 100, 2200},
        {"upgrade at the tier's max level", "game/gear/upgrade", {{"uid", 5}}, 1000, 100, 2320},
        {"upgrade a tier without a row", "game/gear/upgrade", {{"uid", 10}}, 1000, 100, 2320},
        {"upgrade one gold short", "game/gear/upgrade", {{"uid", 6}}, 149, 100, 2311},
        {"upgrade one token short", "game/gear/upgrade", {{"uid", 6}}, 1000, 5, 2311},
        {"fuse two items", "game/gear/fuse", {{"inputs", {2, 3}}}, 1000, 100, 2200},
        {"fuse four items", "game/gear/fuse", {{"inputs", {2, 3, 4, 7}}}, 1000, 100, 2200},
        {"fuse one item twice", "game/gear/fuse", {{"inputs", {2, 2, 3}}}, 1000, 100, 2200},
        {"fuse inputs as text", "game/gear/fuse", {{"inputs", {"2", "3", "4"}}}, 1000, 100, 2200},
        {"fuse inputs not a list", "game/gear/fuse", {{"inputs", 2}}, 1000, 100, 2200},
        {"fuse a uid never issued", "game/gear/fuse", {{"inputs", {2, 3, 99}}}, 1000, 100, 2310},
        {"fuse another player's uid", "game/gear/fuse", {{"inputs", {2, 3, 50}}}, 1000, 100, 2310},
        {"fuse mixed tiers", "game/gear/fuse", {{"inputs", {2, 3, 6}}}, 1000, 100, 2300},
        {"fuse mixed kinds", "game/gear/fuse", {{"inputs", {1, 2, 3}}}, 1000, 100, 2300},
        {"fuse at the last tier", "game/gear/fuse", {{"inputs", {5, 8, 9}}}, 1000, 100, 2300},
        {"dismantle a uid never issued", "game/gear/dismantle", {{"uid", 99}}, 1000, 100, 2310},
        {"dismantle another player's uid", "game/gear/dismantle", {{"uid", 50}}, 1000, 100, 2310},
        {"dismantle an equipped helmet", "game/gear/dismantle", {{"uid", 7}}, 1000, 100, 2300},
        {"dismantle the equipped weapon", "game/gear/dismantle", {{"uid", 1}}, 1000, 100, 2300},
        {"dismantle a fractional uid", "game/gear/dismantle", {{"uid", 2.5}}, 1000, 100, 2200},
    };
    for (const auto& c : cases) {
        // Stored anew for each case, because the gold and tokens differ and no case should depend
        // on the one before.
        Store(1, kEquipment, kSlots, c.gold, c.tokens);
        const auto before = Call("game/auth/user-data", token)["user_data"];
        EXPECT_EQ(Call(c.path, token, c.body)["code"], c.code) << c.name;
        EXPECT_EQ(Call("game/auth/user-data", token)["user_data"], before) << c.name;
    }
    // The other player's item must also have survived all the attempts to upgrade, fuse or
    // dismantle it.
    EXPECT_EQ(Inventory(otherToken)["equipment"], ListOf(Gear(kHelmet, 50, 1, 1)));
}

// Raises one helmet from level 3 to its cap of 5, with the price taken from the row of the level
// it leaves, not the one it reaches.
TEST_F(GearEndpointsTest, UpgradeChargesTheLevelsCostRowAndRaisesTheLevel) {
    const std::string token = Login();
    Store(1, kEquipment, kSlots, 1000, 100);
    const auto first = Call("game/gear/upgrade", token, {{"uid", 6}});  // tier 2, level 3: row 3
    ASSERT_EQ(first["code"], 1000);
    auto inventory = Inventory(token);
    EXPECT_EQ(Currencies(inventory)[kGold], 1000 - 150);
    EXPECT_EQ(Currencies(inventory)[kTokens], 100 - 6);
    // Index 4 is where uid 6 stands in kEquipment: an upgrade changes the item in place and keeps
    // the order of the list.
    EXPECT_EQ(inventory["equipment"][4], Gear(kHelmet, 6, 2, 4));

    const auto second = Call("game/gear/upgrade", token, {{"uid", 6}});  // row 4, up to the tier's cap of 5
    ASSERT_EQ(second["code"], 1000);
    EXPECT_GT(second["sequence_id"].get<std::int64_t>(), first["sequence_id"].get<std::int64_t>());
    inventory = Inventory(token);
    // The second step costs 200 gold and 8 tokens, leaving 650 gold and 86 tokens.
    EXPECT_EQ(Currencies(inventory)[kGold], 1000 - 150 - 200);
    EXPECT_EQ(Currencies(inventory)[kTokens], 100 - 6 - 8);
    // At level 5 the refusal is 2320, the level cap. There is still plenty of gold and tokens, so
    // it cannot be the price.
    EXPECT_EQ(Call("game/gear/upgrade", token, {{"uid", 6}})["code"], 2320);
}

TEST_F(GearEndpointsTest, DismantleAddsTheRefundAndRemovesTheItem) {
    const std::string token = Login();
    Store(1, kEquipment, kSlots, 1000, 100);
    ASSERT_EQ(Call("game/gear/dismantle", token, {{"uid", 6}})["code"], 1000);  // tier 2, level 3
    const auto inventory = Inventory(token);
    // The refund has two parts: 200 gold for the tier and half of the level row's 150, which is
    // 75, giving 1275. Tokens work the same way: 100 + 10 + 3 = 113.
    EXPECT_EQ(Currencies(inventory)[kGold], 1000 + 200 + 150 * 50 / 100);
    EXPECT_EQ(Currencies(inventory)[kTokens], 100 + 10 + 6 * 50 / 100);
    for (const auto& gear : inventory["equipment"]) EXPECT_NE(gear["uid"], 6);
    // One item fewer, so nothing but uid 6 was removed.
    EXPECT_EQ(inventory["equipment"].size(), kEquipment.size() - 1);
    EXPECT_EQ(Call("game/gear/dismantle", token, {{"uid", 6}})["code"], 2310);  // a second dismantle

    // A tier without a row gives only its level's refund.
    ASSERT_EQ(Call("game/gear/dismantle", token, {{"uid", 10}})["code"], 1000);
    // Helmet 10 is level 1, for which the refund is 0, so the gold stays at the 1275 left by the
    // first dismantle.
    EXPECT_EQ(Currencies(Inventory(token))[kGold], 1000 + 275 + 0);
}

// Three inputs become one: the survivor keeps its uid and level and gains a tier, and the other
// two disappear. If one of those was equipped, the survivor takes over its slot.
TEST_F(GearEndpointsTest, FusionKeepsTheHighestLevelInputAndRefillsItsSlot) {
    const std::string token = Login();
    // Helmet 2 (level 1) is equipped; helmet 4 (level 2) survives and takes its slot.
    const nlohmann::json slots = {{{"id", 1}, {"item", 1}}, {{"id", kHelmetSlot}, {"item", 2}}};
    Store(1, kEquipment, slots, 1000, 100);
    // The levels are 1, 2 and 1 in this order, so helmet 4 wins from the middle of the list. It
    // goes from tier 1 to tier 2 and stays at level 2.
    const auto first = Call("game/gear/fuse", token, {{"inputs", {2, 4, 3}}});
    ASSERT_EQ(first["code"], 1000);
    EXPECT_EQ(first["output"], Gear(kHelmet, 4, 2, 2));
    EXPECT_EQ(first["refund"], nlohmann::json::array());
    EXPECT_EQ(first["sequence_id"], 1);

    auto inventory = Inventory(token);
    // The helmet slot named uid 2, which no longer exists, and now names uid 4; the weapon slot is
    // untouched.
    EXPECT_EQ(inventory["slots"], nlohmann::json({{{"id", 1}, {"item", 1}}, {{"id", kHelmetSlot}, {"item", 4}}}));
    for (const auto& gear : inventory["equipment"]) {
        EXPECT_NE(gear["uid"], 2);
        EXPECT_NE(gear["uid"], 3);
        if (gear["uid"] == 4) {
            EXPECT_EQ(gear, Gear(kHelmet, 4, 2, 2));
        }
    }
    // Fusing is free: neither currency has changed.
    EXPECT_EQ(Currencies(inventory), (std::map<int, std::int64_t>{{kGold, 1000}, {kTokens, 100}}));
    // The client's refill of the slot the fusion emptied.
    EXPECT_EQ(Call("game/inventory/equip", token, {{"slot", kHelmetSlot}, {"item", 4}})["code"], 1000);

    // Equal levels: the first input in body order survives; the caller's second fusion counts 2.
    Store(1, {Gear(kHelmet, 20, 1, 1), Gear(kHelmet, 21, 1, 1), Gear(kHelmet, 22, 1, 1)}, kSlots, 0, 0);
    // The stored order is 20, 21, 22 but the request begins with 21. That 21 survives shows that
    // the order of the request breaks the tie.
    const auto second = Call("game/gear/fuse", token, {{"inputs", {21, 20, 22}}});
    ASSERT_EQ(second["code"], 1000);
    EXPECT_EQ(second["output"], Gear(kHelmet, 21, 2, 1));
    // The equip call between the two fusions did not raise this number, and neither did replacing
    // the inventory through Store reset it.
    EXPECT_EQ(second["sequence_id"], 2);
    EXPECT_EQ(Inventory(token)["equipment"], ListOf(Gear(kHelmet, 21, 2, 1)));
}

class TalentEndpointsTest : public ServerFixture {
protected:
    // Returns -1 when the player has no gold entry, which cannot be confused with an empty purse
    // of 0.
    std::int64_t Gold(const std::string& token) {
        const auto user = Call("game/auth/user-data", token);
        for (const auto& c : user["user_data"]["inventory"]["currencies"])
            if (c["rid"] == kGold) return c["amount"];
        return -1;
    }
};

TEST_F(TalentEndpointsTest, BuysChargeEachPriceUntilTheListEnds) {
    const std::string token = Login();  // 500 gold; prices 100 and 200; one talent of max_level 5
    // The gold goes from 500 to 400 to 200. Each reply names talent 1, the only one in the test
    // catalogue.
    for (const int price : {100, 200}) {
        const std::int64_t gold = Gold(token);
        const auto reply = Call("game/talents/buy", token);
        ASSERT_EQ(reply["code"], 1000);
        EXPECT_EQ(reply["talent"], 1);
        EXPECT_EQ(Gold(token), gold - price);
    }
    const auto before = Call("game/auth/user-data", token)["user_data"];
    EXPECT_EQ(before["talent_progression"]["talents"], nlohmann::json::parse(R"([{"id":1,"level":2}])"));
    // The talent stands at level 2 of 5 and 200 gold are left, so it is the end of the price list
    // that stops the third buy.
    EXPECT_EQ(Call("game/talents/buy", token)["code"], 2320);
    EXPECT_EQ(Call("game/auth/user-data", token)["user_data"], before);
}

TEST_F(TalentEndpointsTest, ShortOfThePriceChangesNothing) {
    const std::string token = Login();
    {
        Database database(dbPath);
        // json_replace changes a value only where the path already exists, so it adds nothing to
        // the record. 99 is one gold less than the first price of 100.
        database.Execute("UPDATE players SET record = json_replace(record, '$.inventory.currencies[0].amount', 99)");
    }
    const auto before = Call("game/auth/user-data", token)["user_data"];
    EXPECT_EQ(Call("game/talents/buy", token)["code"], 2311);
    EXPECT_EQ(Call("game/auth/user-data", token)["user_data"], before);
}

// The opposite limit to the test above where the prices run out: here the talent is full after one
// buy while a second price is still on the list.
TEST_F(TalentEndpointsTest, EveryTalentAtItsMaxLevelEndsTheBuysBeforeThePrices) {
    std::ifstream source(QUOR_DEVSERVER_TEST_CATALOGUE);
    nlohmann::json catalogue = nlohmann::json::parse(source);
    // Only the list of talents is replaced. The prices stay, so the second buy would cost 200 and
    // the player still has 400; the 2320 below must come from the level cap.
    catalogue["talents"]["talents"] = nlohmann::json::parse(R"([{"id":1,"tag":"max_hp","max_level":1}])");
    const std::string path = dbPath + ".catalogue.json";
    {
        // The scope closes the stream, so the whole catalogue is on disk before the server reads
        // it.
        std::ofstream target(path);
        target << catalogue.dump();
    }
    ServerOptions options = TestOptions();
    options.cataloguePath = path;
    // Has to come before Login, so that the account is created on the server that uses the changed
    // catalogue.
    StartServer(options);

    const std::string token = Login();
    EXPECT_EQ(Call("game/talents/buy", token)["code"], 1000);
    const auto before = Call("game/auth/user-data", token)["user_data"];
    EXPECT_EQ(Call("game/talents/buy", token)["code"], 2320);
    EXPECT_EQ(Call("game/auth/user-data", token)["user_data"], before);
    // The catalogue copy is written by this test itself, so it is also removed here.
    std::remove(path.c_str());
}

}  // namespace
}  // namespace Quor::DevServer::Testing
