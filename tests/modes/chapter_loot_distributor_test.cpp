// The chapter's loot over its rooms and a room's carriers, on seeded generators.
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_piece.h"
#include "modes/chapter/chapter_loot_distributor.h"
#include "modes/chapter/loot_random.h"
#include "rooms/spawning/i_loot_receiver.h"
#include "server/data/resource_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <set>
#include <numeric>

namespace {

using Quor::ChapterLootDistributor;
using Quor::LootRandom;
using Quor::GameApi::DataObjects::CurrencyResourceModel;
using Quor::GameApi::DataObjects::EnergyResourceModel;
using Quor::GameApi::DataObjects::ResourceModel;
using Quor::GameApi::DataObjects::WeaponResourceModel;
using ResourceList = ChapterLootDistributor::ResourceList;

// Checks how a chapter's loot is first divided over its rooms and then handed to the carriers of a
// built room. The distributor's constructor makes the division, which LevelLoot exposes by 0-based
// room, while DistributeStageLoot takes a 1-based stage and gives that room's records to its
// carriers. The fixture supplies predictable seeds and rooms with recording carriers. Since the
// outcome is random within limits, the tests compare sums, bounds and record identity, not exact
// placements.
constexpr int Gold = 1;
// Any currency id other than Gold's would do here: gold is cut to fit a number of drops per room,
// gems by the split threshold.
constexpr int Gems = 3;

std::shared_ptr<ResourceModel> Currency(int rid, std::int64_t amount) {
    return std::make_shared<CurrencyResourceModel>(rid, amount);
}
std::shared_ptr<ResourceModel> Weapon(int rid) { return std::make_shared<WeaponResourceModel>(rid); }

// Adds up the currency records of one id; weapons and other currencies count as 0. Called with a
// one-element list, it reads the amount of a single drop.
std::int64_t AmountOf(const ResourceList& list, int rid) {
    std::int64_t total = 0;
    for (const auto& record : list)
        if (auto* currency = dynamic_cast<const CurrencyResourceModel*>(record.get()); currency && currency->rid == rid)
            total += currency->amount;
    return total;
}

// Which room (0-based) holds the record, or -1.
int RoomOf(const ChapterLootDistributor& distributor, const ResourceModel* record) {
    // Compares addresses, not contents, so a copied record is reported as -1. Tests use this to
    // show that a record was moved whole.
    const auto& rooms = distributor.LevelLoot();
    for (std::size_t i = 0; i < rooms.size(); ++i)
        for (const auto& entry : rooms[i])
            if (entry.get() == record) return static_cast<int>(i);
    return -1;
}

// A carrier piece that keeps what it was handed.
class TestCarrier : public Engine::Component, public Quor::LevelPieces::ILootReceiver {
public:
    void ReceiveLoot(Loot loot) override {
        // Replaces what an earlier call left, so after a second distribution the list holds that
        // one's drops alone, while calls keeps counting.
        received = std::move(loot);
        ++calls;
    }
    Loot received;
    int calls = 0;
};

class LootDistribution : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Each request for a seed takes the next number, starting at 7 unless a test sets the
        // member first. Setting it before the distributor is built makes a run repeatable.
        LootRandom::UseSeedSource([this] { return seed++; });
    }

    // A built room with `count` carriers (and a piece that carries none).
    Quor::Levels::Level& RoomWithCarriers(int count) {
        // The new level and carrier list replace the previous ones, so pointers in carriers belong
        // to the latest call. Tests reuse *level to distribute again to the same room.
        level = std::make_unique<Quor::Levels::Level>(std::make_shared<Quor::Levels::LevelAsset>());
        carriers.clear();
        std::vector<std::pair<Quor::Levels::PieceInstance, Quor::Levels::LevelPiece*>> pieces;
        Engine::GameObject& plain = Engine::GameObject::Create("Wall");
        pieces.push_back({Quor::Levels::PieceInstance{}, &plain.AddComponent<Quor::Levels::LevelPiece>()});
        for (int i = 0; i < count; ++i) {
            Engine::GameObject& object = Engine::GameObject::Create("Carrier");
            auto& piece = object.AddComponent<Quor::Levels::LevelPiece>();
            carriers.push_back(&object.AddComponent<TestCarrier>());
            pieces.push_back({Quor::Levels::PieceInstance{}, &piece});
        }
        level->AddPieces(pieces);
        return *level;
    }

    std::uint32_t seed = 7;
    Engine::Log::CaptureSink sink;
    std::unique_ptr<Quor::Levels::Level> level;
    std::vector<TestCarrier*> carriers;
};

TEST_F(LootDistribution, OneRoomTakesEverythingUnchanged) {
    auto gear = Weapon(40);
    // A currency of amount 0 is still a record and must not be dropped on the way.
    auto few = Currency(Gems, 0);
    const ChapterLootDistributor distributor(1, {Currency(Gold, 1000), gear, few}, 100, 6);
    ASSERT_EQ(distributor.LevelLoot().size(), 1u);
    const ResourceList& room = distributor.LevelLoot()[0];
    EXPECT_EQ(AmountOf(room, Gold), 1000);
    EXPECT_EQ(room.size(), 3u);
    EXPECT_EQ(RoomOf(distributor, gear.get()), 0);
    EXPECT_EQ(RoomOf(distributor, few.get()), 0);
}

TEST_F(LootDistribution, SharedGoldRisesOverTheRoomsAndSumsToTheMaximum) {
    for (std::uint32_t run = 0; run < 20; ++run) {
        seed = 100 + run;
        const ChapterLootDistributor distributor(10, {Currency(Gold, 1000), Currency(Gems, 50)}, 100, 6);
        const auto& rooms = distributor.LevelLoot();
        ASSERT_EQ(rooms.size(), 10u);
        // The first term of the series of ratio 1.01 over 10 rooms that sums to 1.
        const double first = 0.01 / (std::pow(1.01, 10) - 1.0);
        std::int64_t sum = 0;
        for (int i = 0; i < 9; ++i) {
            // Room 1's share is about 95.6 of 1,000 and may vary from 0.8 to 1.1 times that, so 76
            // to 106 passes; room 9's share is about 103.5, giving 82 to 114.
            const double share = first * std::pow(1.01, i) * 1000.0;
            const std::int64_t amount = AmountOf(rooms[static_cast<std::size_t>(i)], Gold);
            EXPECT_GE(amount, std::floor(share * 0.8)) << "room " << i + 1;
            EXPECT_LE(amount, std::ceil(share * 1.1)) << "room " << i + 1;
            sum += amount;
        }
        sum += AmountOf(rooms[9], Gold);
        EXPECT_NEAR(static_cast<double>(sum), 1000.0, 5.0);
        // The last room takes what the first nine left of the 1,000, and 0 if they had used it up,
        // never a negative amount.
        EXPECT_EQ(AmountOf(rooms[9], Gold), std::max<std::int64_t>(0, 1000 - (sum - AmountOf(rooms[9], Gold))));
    }
}

TEST_F(LootDistribution, TheSameSeedGivesTheSameRooms) {
    auto amounts = [this] {
        // Reset inside the lambda because building a distributor advances the seed; otherwise the
        // second call would start from another number.
        seed = 42;
        const ChapterLootDistributor distributor(10, {Currency(Gold, 1000)}, 100, 6);
        std::vector<std::int64_t> out;
        for (const auto& room : distributor.LevelLoot()) out.push_back(AmountOf(room, Gold));
        return out;
    };
    EXPECT_EQ(amounts(), amounts());
}

TEST_F(LootDistribution, SmallCurrenciesAndItemsAreDealtWholeInBands) {
    // Five gems are too few to share over ten rooms, so the record itself lands in one room and
    // can be found by its address.
    auto five = Currency(Gems, 5);
    const ChapterLootDistributor single(10, {five}, 100, 6);
    int holding = 0;
    for (const auto& room : single.LevelLoot()) holding += static_cast<int>(room.size());
    EXPECT_EQ(holding, 1);
    EXPECT_GE(RoomOf(single, five.get()), 0);

    for (std::uint32_t run = 0; run < 30; ++run) {
        seed = 300 + run;
        auto a = Weapon(40), b = Weapon(41), c = Weapon(42);
        const ChapterLootDistributor distributor(10, {a, b, c}, 100, 6);
        std::vector<int> rooms = {RoomOf(distributor, a.get()), RoomOf(distributor, b.get()),
                                  RoomOf(distributor, c.get())};
        // Which weapon falls into which band is left to chance, so the rooms are sorted first.
        // Three items over the nine rooms before the last give bands of three: 0 to 2, 3 to 5 and
        // 6 to 8.
        std::sort(rooms.begin(), rooms.end());
        EXPECT_TRUE(rooms[0] >= 0 && rooms[0] <= 2) << rooms[0];
        EXPECT_TRUE(rooms[1] >= 3 && rooms[1] <= 5) << rooms[1];
        EXPECT_TRUE(rooms[2] >= 6 && rooms[2] <= 8) << rooms[2];
        EXPECT_TRUE(distributor.LevelLoot()[9].empty());
    }
}

TEST_F(LootDistribution, TwelveItemsGoOnePerRoomAndTheRestToTheLast) {
    ResourceList items;
    for (int i = 0; i < 12; ++i) items.push_back(Weapon(40 + i));
    const ChapterLootDistributor distributor(10, items, 100, 6);
    const auto& rooms = distributor.LevelLoot();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(rooms[static_cast<std::size_t>(i)].size(), 1u) << "room " << i + 1;
    // Nine of the twelve go to the rooms before the last, which leaves 12 - 9 = 3.
    EXPECT_EQ(rooms[9].size(), 3u);
    // Every record is the run's own, not a copy.
    for (const auto& item : items) EXPECT_GE(RoomOf(distributor, item.get()), 0);
}

TEST_F(LootDistribution, ShuffleCopiesAndRefusesANullSource) {
    const std::vector<int> source = {1, 2, 3, 4, 5, 6, 7, 8};
    std::mt19937 random(5);
    std::vector<int> shuffled = ChapterLootDistributor::Shuffle(&source, &random);
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Holds because the generator's seed is fixed; a random one could by chance return the
    // original order. Sorting afterwards proves that no element was lost or doubled.
    EXPECT_NE(shuffled, source);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, source);
    const std::vector<int> one = {9};
    // A single element needs no draw, so a null generator is accepted here.
    EXPECT_EQ(ChapterLootDistributor::Shuffle(&one, nullptr), one);
    try {
        // The element type is written out because nullptr gives the compiler nothing to deduce it
        // from.
        ChapterLootDistributor::Shuffle<int>(nullptr, &random);
        ADD_FAILURE() << "no error for a null source";
    } catch (const Engine::ProgrammingError& error) {
        EXPECT_NE(std::string(error.what()).find("'source'"), std::string::npos);
    }
}

TEST_F(LootDistribution, MergeAddsCurrenciesByIdWithoutTouchingEitherList) {
    auto gold = Currency(Gold, 10);
    auto gear = Weapon(40);
    const ResourceList first = {gold, gear};
    const ResourceList second = {Currency(Gold, 5), Currency(Gems, 2), Weapon(41)};
    const ResourceList merged = ChapterLootDistributor::MergeLoot(first, second);
    // Gold 10 + 5 becomes one record, followed by the first weapon, the gems and the second
    // weapon; weapons are not merged.
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(AmountOf(merged, Gold), 15);
    EXPECT_EQ(merged[1], gear);
    EXPECT_EQ(AmountOf(merged, Gems), 2);
    // The sum of 15 must sit in a new record: writing it into the source's shared one would change
    // the list passed in.
    EXPECT_EQ(dynamic_cast<CurrencyResourceModel&>(*gold).amount, 10);
}

TEST_F(LootDistribution, TwoCarriersShareSixtyGoldInTenDropsOfSix) {
    ChapterLootDistributor distributor(1, {Currency(Gold, 60)}, 100, 6);
    distributor.DistributeStageLoot(1, RoomWithCarriers(2));
    int drops = 0;
    for (TestCarrier* carrier : carriers) {
        EXPECT_EQ(carrier->calls, 1);
        for (const auto& drop : carrier->received) {
            // Spreading 60 gold over 100 drops would make chunks of 1, so the threshold of 6 sets
            // the size instead: 60 / 6 = 10 drops.
            EXPECT_EQ(AmountOf({drop}, Gold), 6);
            ++drops;
        }
    }
    EXPECT_EQ(drops, 10);
}

TEST_F(LootDistribution, NonGoldCurrencySplitsAtTheThresholdAndItemsStayWhole) {
    auto gear = Weapon(40);
    ChapterLootDistributor distributor(1, {Currency(Gems, 25), gear}, 100, 6);
    distributor.DistributeStageLoot(1, RoomWithCarriers(4));
    std::multiset<std::int64_t> drops;
    int gearHeld = 0;
    for (TestCarrier* carrier : carriers) {
        EXPECT_EQ(carrier->calls, 1) << "an empty list is handed too";
        for (const auto& drop : carrier->received) {
            if (drop == gear) ++gearHeld;
            else drops.insert(AmountOf({drop}, Gems));
        }
    }
    // 25 gems at a threshold of 6 give four full drops and a rest of 1. A multiset is compared
    // because neither the order nor the carrier is fixed.
    EXPECT_EQ(drops, (std::multiset<std::int64_t>{1, 6, 6, 6, 6}));
    EXPECT_EQ(gearHeld, 1);
}

TEST_F(LootDistribution, GoldDropsAimAtTheRoomsDropCountAndTheLastGoldRecordCounts) {
    // Gold of 1,000 over max(1, 100 − 1 item drop) = 99 drops: chunks of ceil(1000 / 99) = 11.
    ResourceList room = {Currency(Gold, 400), Weapon(40), Currency(Gold, 1000)};
    ChapterLootDistributor distributor(1, room, 100, 6);
    distributor.DistributeStageLoot(1, RoomWithCarriers(3));
    std::int64_t gold = 0;
    int goldDrops = 0;
    for (TestCarrier* carrier : carriers)
        for (const auto& drop : carrier->received)
            if (const std::int64_t amount = AmountOf({drop}, Gold)) {
                gold += amount;
                ++goldDrops;
                EXPECT_LE(amount, 11);
            }
    // The first gold record is passed over: only the last is dealt out.
    EXPECT_EQ(gold, 1000);
    // Ninety drops of 11 make 990 and one more holds the remaining 10, which is why the size check
    // above is an upper bound.
    EXPECT_EQ(goldDrops, 91);
}

TEST_F(LootDistribution, OneCarrierTakesTheRoomListItself) {
    auto gear = Weapon(40);
    ChapterLootDistributor distributor(1, {Currency(Gold, 60), gear}, 100, 6);
    distributor.DistributeStageLoot(1, RoomWithCarriers(1));
    ASSERT_EQ(carriers[0]->received.size(), 2u);
    // With one carrier nothing is split: the 60 gold arrives as the room's own single record, not
    // as ten drops of 6.
    EXPECT_EQ(carriers[0]->received[0], distributor.LevelLoot()[0][0]);
    EXPECT_EQ(carriers[0]->received[1], gear);
    // Handed out again when the same stage is built again; not cleared.
    distributor.DistributeStageLoot(1, *level);
    EXPECT_EQ(carriers[0]->calls, 2);
}

TEST_F(LootDistribution, ACarrierlessRoomPassesItsLootMergedUnlessTheNextIsTheLast) {
    ChapterLootDistributor distributor(4, {Currency(Gold, 1000)}, 100, 6);
    // Both amounts are read before distributing, since that call empties room 1 and changes room
    // 2.
    const std::int64_t room1 = AmountOf(distributor.LevelLoot()[0], Gold);
    const std::int64_t room2 = AmountOf(distributor.LevelLoot()[1], Gold);
    distributor.DistributeStageLoot(1, RoomWithCarriers(0));
    EXPECT_TRUE(distributor.LevelLoot()[0].empty());
    ASSERT_EQ(distributor.LevelLoot()[1].size(), 1u);
    EXPECT_EQ(AmountOf(distributor.LevelLoot()[1], Gold), room1 + room2);

    // Room 3 comes just before the last: it keeps its loot, unhanded.
    const ResourceList room3 = distributor.LevelLoot()[2];
    const ResourceList room4 = distributor.LevelLoot()[3];
    distributor.DistributeStageLoot(3, *level);
    // Stage 3 is index 2. The lists hold shared pointers, so equality means the very same records
    // are still there, neither merged nor replaced.
    EXPECT_EQ(distributor.LevelLoot()[2], room3);
    EXPECT_EQ(distributor.LevelLoot()[3], room4);
}

TEST_F(LootDistribution, AStageOutsideTheRoomsIsWarnedAbout) {
    ChapterLootDistributor distributor(3, {Currency(Gold, 100)}, 100, 6);
    // The stages just outside the valid range of 1 to 3. The carrier is not called at all, unlike
    // in a valid room, where even an empty list is handed over.
    for (int stage : {0, 4}) {
        sink.Clear();
        distributor.DistributeStageLoot(stage, RoomWithCarriers(1));
        EXPECT_EQ(carriers[0]->calls, 0);
        EXPECT_TRUE(sink.Contains("No loot for requested stage " + std::to_string(stage))) << stage;
        EXPECT_TRUE(distributor.GetLootForStage(stage).empty());
    }
    EXPECT_EQ(AmountOf(distributor.GetLootForStage(1), Gold), AmountOf(distributor.LevelLoot()[0], Gold));
}

TEST_F(LootDistribution, AThresholdBelowOneCountsAsOneAndIsLoggedOnce) {
    for (int threshold : {0, -3}) {
        sink.Clear();
        ChapterLootDistributor distributor(1, {Currency(Gems, 5), Currency(Gold, 3)}, 100, threshold);
        EXPECT_EQ(distributor.CurrencySplitThreshold(), 1);
        distributor.DistributeStageLoot(1, RoomWithCarriers(2));
        // A second distribution checks that the warning is not repeated. The carriers replace
        // their lists, so the count below is 8 and not 16.
        distributor.DistributeStageLoot(1, *level);
        int drops = 0;
        for (TestCarrier* carrier : carriers) drops += static_cast<int>(carrier->received.size());
        EXPECT_EQ(drops, 8);  // five of one gem, three of one gold
        std::size_t warnings = 0;
        for (const auto& line : sink.Lines()) warnings += line.message.find("currencySplitThreshold") != std::string::npos;
        EXPECT_EQ(warnings, 1u);
    }
}

}  // namespace
