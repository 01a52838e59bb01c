// How a saved run comes back: one whose rooms were all completed ends as won
// with the loot it claimed, the loot left is dealt over the rooms still to
// play only, and saved values beyond what the chapter can hold are brought
// back within bounds, with one warning.

#include "modes/chapter_fixture.h"

#include "core/gameplay_events.h"
#include "hero/player/player_controller.h"
#include "modes/chapter/chapter_loot_distributor.h"
#include "modes/chapter/chapter_loot_event_listener.h"
#include "server/data/resource_models.h"
#include "services/analytics/gameplay_analytics.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>

using Quor::GameplayState;
namespace DataObjects = Quor::GameApi::DataObjects;

namespace ModesTesting {
namespace {

constexpr int kGold = 1;
constexpr int kGems = 3;
constexpr int kMaxInt = std::numeric_limits<int>::max();

std::shared_ptr<DataObjects::CurrencyResourceModel> Currency(int rid, std::int64_t amount) {
    return std::make_shared<DataObjects::CurrencyResourceModel>(rid, amount);
}

std::shared_ptr<DataObjects::EquipmentResourceModel> Helmet(std::int64_t uid) {
    auto helmet = std::make_shared<DataObjects::EquipmentResourceModel>();
    helmet->rid = 100;
    helmet->uid = uid;
    helmet->tier = 1;
    helmet->level = 1;
    return helmet;
}

class ChapterResumeTest : public ChapterFixture {
protected:
    void SetUp() override {
        ChapterFixture::SetUp();
        victory = Quor::GameplayEvents::OnVictory.Subscribe([this] { ++victories; });
    }
    void TearDown() override {
        victory.Reset();
        ChapterFixture::TearDown();
    }

    static std::vector<std::shared_ptr<Quor::Levels::LevelAsset>> Rooms(int count) {
        std::vector<std::shared_ptr<Quor::Levels::LevelAsset>> rooms;
        for (int i = 0; i < count; ++i) rooms.push_back(Room(4 + i, 4));
        return rooms;
    }
    // A run saved after stagesDone rooms, one minute in.
    static Quor::ChapterMode::ChapterRun Saved(int stagesDone) {
        Quor::ChapterMode::ChapterRun saved;
        saved.ChapterId = 1;
        saved.AttemptId = 77;
        saved.Progress.StageCompleted = stagesDone;
        saved.Progress.PlayTime = 60;
        return saved;
    }
    std::vector<nlohmann::json> Progresses(const std::string& address) const {
        std::vector<nlohmann::json> found;
        for (std::size_t i = 0; i < host.requests.Count(); ++i)
            if (host.requests.Address(i).find(address) != std::string::npos)
                found.push_back(nlohmann::json::parse(Body(i))["progress"]);
        return found;
    }
    Quor::ChapterLootEventListener& Listener() const {
        auto* listener = mode->GetComponent<Quor::ChapterLootEventListener>();
        EXPECT_NE(listener, nullptr);
        return *listener;
    }

    // How many warnings contain the text, and every warning, for a failure's message.
    std::size_t Warnings(std::string_view text) const {
        std::size_t count = 0;
        for (const auto& line : sink.Lines())
            if (line.level == Engine::Log::Level::Warning && line.message.find(text) != std::string::npos) ++count;
        return count;
    }
    std::string WarningsText() const {
        std::string text;
        for (const auto& line : sink.Lines())
            if (line.level == Engine::Log::Level::Warning) text += line.message + "\n";
        return text;
    }

    int victories = 0;
    Engine::Subscription victory;
};

// The game ended between the last room's save and its exit: the next launch
// resumes a run with nothing left to play. It is won, once, with the loot it
// claimed, and the way out to the menu ends nothing again.
TEST_F(ChapterResumeTest, ARunWhoseRoomsAreAllCompleteEndsAsWonWithItsClaimedLootOnce) {
    Quor::ChapterMode::ChapterRun saved = Saved(3);
    saved.Progress.Loot = {Currency(kGold, 293), Currency(kGems, 10), Helmet(9)};
    Resume(MakeChapter(Rooms(3)), saved);
    Frames(5);

    EXPECT_EQ(victories, 1);
    const std::vector<nlohmann::json> ends = Progresses("game/chapters/end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["state"], 1) << "won";
    EXPECT_EQ(ends[0]["stage"], 3);
    ASSERT_EQ(ends[0]["loot"].size(), 3u);
    EXPECT_EQ(ends[0]["loot"][0]["amount"], 293);
    EXPECT_EQ(ends[0]["loot"][1]["amount"], 10);
    EXPECT_EQ(ends[0]["loot"][2]["uid"], 9);
    EXPECT_EQ(mode->CurrentLevelAsset(), nullptr) << "no room is built again";

    controller->StartGameplayTransition(Quor::GameplayTransition::ExitToMenu);
    ASSERT_TRUE(RunUntil(GameplayState::Teardown));
    EXPECT_EQ(Progresses("game/chapters/end").size(), 1u);
    EXPECT_EQ(host.menuEntries, 1);
}

// A resume with a room still to play is no win: it plays that room.
TEST_F(ChapterResumeTest, ARunWithARoomLeftPlaysItAndIsNotWonAtItsStart) {
    auto rooms = Rooms(3);
    Resume(MakeChapter(rooms), Saved(2));
    ASSERT_TRUE(RunUntil(GameplayState::LevelComplete));
    EXPECT_EQ(mode->CurrentLevelAsset(), rooms[2].get());
    EXPECT_EQ(victories, 0);
    EXPECT_TRUE(Progresses("game/chapters/end").empty());
}

// Resumed after each stage of five rooms, with three helmets and 1,000 gold
// at most of which the rooms played gave up one helmet each (up to two) and
// 100 gold: the rooms played hold nothing, the rooms left hold every helmet
// not found yet and the gold left, and the first room played is handed the
// list of its own stage.
class ChapterResumeLootTest : public ChapterResumeTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChapterResumeLootTest, TheLootLeftIsDealtOverTheRoomsStillToPlay) {
    const int stagesDone = GetParam();
    constexpr int kRooms = 5;
    Quor::ChapterMode::ChapterRun saved = Saved(stagesDone);
    saved.MaxLoot = {Currency(kGold, 1000), Helmet(11), Helmet(12), Helmet(13)};
    std::set<std::int64_t> expectedHelmets = {11, 12, 13};
    if (stagesDone > 0) saved.Progress.Loot.push_back(Currency(kGold, 100));
    for (int found = 0; found < std::min(stagesDone, 2); ++found) {
        saved.Progress.Loot.push_back(Helmet(11 + found));
        expectedHelmets.erase(11 + found);
    }
    const std::int64_t goldLeft = stagesDone > 0 ? 900 : 1000;
    Resume(MakeChapter(Rooms(kRooms)), saved);

    const Quor::ChapterLootDistributor* distributor = Listener().Distributor();
    ASSERT_NE(distributor, nullptr);
    const auto& lists = distributor->LevelLoot();
    ASSERT_EQ(lists.size(), static_cast<std::size_t>(kRooms));
    std::set<std::int64_t> helmets;
    std::int64_t gold = 0;
    for (int room = 0; room < kRooms; ++room) {
        if (room < stagesDone) {
            EXPECT_TRUE(lists[room].empty()) << "room " << room + 1 << " was played";
            continue;
        }
        for (const auto& record : lists[room]) {
            if (const auto* helmet = dynamic_cast<const DataObjects::EquipmentResourceModel*>(record.get()))
                EXPECT_TRUE(helmets.insert(helmet->uid).second) << "helmet " << helmet->uid << " dealt twice";
            else if (const auto* coins = dynamic_cast<const DataObjects::CurrencyResourceModel*>(record.get()))
                gold += coins->amount;
        }
    }
    EXPECT_EQ(helmets, expectedHelmets);
    // Each room's share is rounded half up; the last room takes what is left.
    EXPECT_GE(gold, goldLeft);
    EXPECT_LE(gold, goldLeft + kRooms);

    ASSERT_TRUE(RunUntilEntered(GameplayState::PreCombat));
    EXPECT_EQ(Listener().CurrentStage(), stagesDone + 1);
}

INSTANTIATE_TEST_SUITE_P(EachStage, ChapterResumeLootTest, ::testing::Range(0, 5));

// What is left of the most a run yields once its claimed loot is taken off.
TEST(UnclaimedLootTest, CurrenciesLoseTheirClaimedAmountAndClaimedGearIsGone) {
    const auto left = Quor::ChapterLootDistributor::UnclaimedLoot(
        {Currency(kGold, 500), Currency(kGems, 10), Helmet(11), Helmet(12)},
        {Currency(kGold, 200), Currency(kGold, 50), Currency(kGems, 10), Helmet(12), nullptr});
    ASSERT_EQ(left.size(), 2u);
    const auto* gold = dynamic_cast<const DataObjects::CurrencyResourceModel*>(left[0].get());
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->amount, 250);
    const auto* helmet = dynamic_cast<const DataObjects::EquipmentResourceModel*>(left[1].get());
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->uid, 11);
}

// A claim above the most (a forged save) leaves none of that currency, not a debt.
TEST(UnclaimedLootTest, AClaimAboveTheMostLeavesNothingOfThatCurrency) {
    const auto left = Quor::ChapterLootDistributor::UnclaimedLoot({Currency(kGold, 100)}, {Currency(kGold, 1000)});
    EXPECT_TRUE(left.empty());
}

// Saved values beyond what the chapter (3 rooms, experience table 10, 20, 30)
// can hold, each through a resume that plays on: the resume warns once,
// naming the value, and plays with it held within bounds.
struct BoundCase {
    const char* name;
    std::function<void(DataObjects::Chapters::ChapterProgress&)> save;
    const char* warned;
};

class ChapterResumeBoundsTest : public ChapterResumeTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(ChapterResumeBoundsTest, AValueOutOfBoundsIsClampedWithOneWarningAndTheRunPlaysOn) {
    Quor::ChapterMode::ChapterRun saved = Saved(1);
    GetParam().save(saved.Progress);
    Resume(MakeChapter(Rooms(3)), saved);
    ASSERT_TRUE(RunUntilEntered(GameplayState::PreCombat, 120) || victories == 1);
    Frames(30);
    controller->AddExperience(kMaxInt);
    controller->AddExperience(kMaxInt);
    Frames(30);

    EXPECT_EQ(Warnings("holds values out of bounds"), 1u) << WarningsText();
    EXPECT_EQ(Warnings(GetParam().warned), 1u) << WarningsText();
    EXPECT_GE(mode->CurrentStage(), 0);
    EXPECT_LE(mode->CurrentStage(), 3);
    EXPECT_GE(controller->PlayerLevel(), 1);
    EXPECT_LE(controller->PlayerLevel(), 4);
    EXPECT_GE(controller->CurrentExperience(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SavedValues, ChapterResumeBoundsTest,
    ::testing::Values(
        BoundCase{"StageBeyondTheRooms", [](auto& p) { p.StageCompleted = kMaxInt; }, "stage 2147483647 -> 3"},
        BoundCase{"NegativeStage", [](auto& p) { p.StageCompleted = -4; }, "stage -4 -> 0"},
        BoundCase{"RunLevelBeyondTheTable", [](auto& p) { p.BrakkLevel = kMaxInt; }, "run level 2147483647 -> 4"},
        BoundCase{"NegativeExperience", [](auto& p) { p.BrakkExperience = -1; }, "experience -1 -> 0"},
        BoundCase{"LargestDamageModifier",
                  [](auto& p) { p.StatModifiers = {{1, 3, 3.4e38f}}; }, "stat modifier 0 3.4e+38 -> 1"},
        BoundCase{"ModifierNotANumber",
                  [](auto& p) { p.StatModifiers = {{1, 1, 1.0f}, {16, 2, std::numeric_limits<float>::quiet_NaN()}}; },
                  "stat modifier 1 nan -> 0"},
        BoundCase{"NegativeCounters",
                  [](auto& p) {
                      p.DamageTaken = -50;
                      p.Kills = -1;
                  },
                  "damage taken -50 -> 0, kills -1 -> 0"}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

// The largest values each counter can hold are within bounds: nothing is
// clamped, and the run plays on from them without overflowing (the
// experience is held at the int range as it grows).
TEST_F(ChapterResumeTest, TheLargestCountersResumeUnchangedAndPlayOnWithoutOverflow) {
    Quor::ChapterMode::ChapterRun saved = Saved(1);
    saved.Progress.BrakkExperience = kMaxInt;
    saved.Progress.DamageDealt = kMaxInt;
    saved.Progress.DamageTaken = kMaxInt;
    saved.Progress.Kills = kMaxInt;
    saved.Progress.PlayTime = kMaxInt;
    saved.Progress.Health = kMaxInt;
    saved.Progress.Armor = kMaxInt;
    saved.Progress.FenwoKillPoints = kMaxInt;
    saved.Progress.UltimatePoints = kMaxInt;
    Resume(MakeChapter(Rooms(3)), saved);
    ASSERT_TRUE(RunUntil(GameplayState::LevelComplete));
    EXPECT_EQ(statistics->damageDealt, kMaxInt);
    EXPECT_EQ(Warnings("holds values out of bounds"), 0u) << WarningsText();
    // Held at the int maximum, then one level (cost 10) taken off it.
    controller->AddExperience(kMaxInt);
    EXPECT_EQ(controller->PlayerLevel(), 2);
    EXPECT_EQ(controller->CurrentExperience(), kMaxInt - 10);
}

}  // namespace
}  // namespace ModesTesting
