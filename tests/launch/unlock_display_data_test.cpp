// The menus' chapter unlock and stage-reward model: the record table it
// completes, the unlock index, the claimed-last walk, the claimable and
// upcoming rewards, and its updates from run ends and claims.

#include "launch/unlock_display_data.h"

#include "levels/level_sequence.h"
#include "server/registries/entity_list_assets.h"
#include "ui/framework/i_chapter_unlock_model.h"
#include "ui/framework/stage_reward_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Quor::UI {
namespace {

using ChapterStats = UnlockDisplayData::ChapterStats;
using RewardData = UnlockDisplayData::RewardData;
using ChapterList = UnlockDisplayData::ChapterList;

// A catalogue chapter with rewards at the given stages and a sequence of levelCount rooms.
std::shared_ptr<const Registries::Chapter> MakeChapter(int id, std::vector<int> rewardStages, int levelCount = 10) {
    auto sequence = std::make_shared<Levels::LevelSequence>();
    sequence->SetLevelCount(levelCount);
    auto asset = std::make_shared<Registries::ChapterAsset>();
    asset->levelSequence = sequence;
    auto chapter = std::make_shared<Registries::Chapter>();
    chapter->id = id;
    chapter->asset = asset;
    chapter->info.id = id;
    // Stages are stored in the order given, so {10, 5} builds an unsorted catalogue; the second
    // field stays empty because the tests look at stages only.
    for (int stage : rewardStages) chapter->info.stageRewards.push_back({stage, {}});
    return chapter;
}

// The arguments are all plain ints, so their order matters: Stats(1, 7, 1, 0, 5) is chapter 1,
// stage 7 reached, one attempt, no win, rewards claimed up to stage 5.
ChapterStats Stats(int id, int reached, int attempts, int wins, int claimed) {
    ChapterStats stats;
    stats.ChapterId = id;
    stats.HighestStageCompleted = reached;
    stats.Attempts = attempts;
    stats.Wins = wins;
    stats.HighestStageRewardClaimed = claimed;
    return stats;
}

// Three chapters with rewards at 5 and 10 each, ten rooms each.
ChapterList ThreeChapters() { return {MakeChapter(1, {5, 10}), MakeChapter(2, {5, 10}), MakeChapter(3, {5, 10})}; }

// With no records given, the fresh ones follow the catalogue, which puts id 1 at position 0 and id
// 3 at position 2. Having claimed nothing is reported as chapter 1 with stage 0.
TEST(UnlockDisplayDataTest, ANewPlayerGetsAFreshRecordForEveryChapterAndNothingToClaim) {
    UnlockDisplayData data(ThreeChapters(), {});
    EXPECT_EQ(data.UnlockIndex(), 0);
    EXPECT_EQ(data.HighestStageRewardClaimed(), (RewardData{1, 0}));
    for (int id : {1, 2, 3}) {
        ASSERT_NE(data.Record(id), nullptr) << id;
        EXPECT_EQ(data.GetChapterIndex(id), id - 1);
        EXPECT_TRUE(data.GetStagesWithClaimableRewards(id).empty());
    }
    EXPECT_EQ(data.GetAllCurrentlyClaimableRewards(), (std::vector<std::vector<int>>{{}, {}, {}}));
    EXPECT_EQ(data.GetHighestStageCompleted(99), 0);
    EXPECT_EQ(data.GetChapterIndex(99), -1);
}

TEST(UnlockDisplayDataTest, TheServersRecordsKeepTheirOrderAndOnlyTheMissingTailIsAdded) {
    // Chapter 2's record comes first; chapter 1 is covered by the tail completion only if absent.
    UnlockDisplayData data(ThreeChapters(), {Stats(2, 4, 1, 0, 0), Stats(2, 9, 9, 9, 9)});
    // The two records share one id, so one is kept; completion then starts at catalogue position
    // 1, finds chapter 2 present and appends chapter 3 behind it.
    EXPECT_EQ(data.GetChapterIndex(2), 0);
    EXPECT_EQ(data.GetHighestStageCompleted(2), 4);  // a repeated id keeps the first record
    EXPECT_EQ(data.GetChapterIndex(3), 1);            // positions from 1 on: chapters 2 and 3
    EXPECT_EQ(data.GetChapterIndex(1), -1);           // the leading run was assumed covered
}

TEST(UnlockDisplayDataTest, TheUnlockIndexCountsWinsUpToTheLastChapterButALaterFirstWinStillAdds) {
    ChapterList five;
    std::vector<ChapterStats> records;
    for (int id = 1; id <= 5; ++id) {
        five.push_back(MakeChapter(id, {}));
        records.push_back(Stats(id, 10, 1, 1, 0));
    }
    // Five wins give an index of 4, since the count made on construction stops short of the last
    // chapter.
    UnlockDisplayData allWon(five, records);
    EXPECT_EQ(allWon.UnlockIndex(), 4);

    records.back().Wins = 0;
    UnlockDisplayData lastOpen(five, records);
    EXPECT_EQ(lastOpen.UnlockIndex(), 4);
    // An update adds one for a chapter's first win without that cap, so the index moves from 4 to
    // 5.
    lastOpen.UpdateChapterData(5, true, 10);
    EXPECT_EQ(lastOpen.UnlockIndex(), 5);
    lastOpen.UpdateChapterData(5, true, 10);  // a second win unlocks nothing more
    EXPECT_EQ(lastOpen.UnlockIndex(), 5);
    EXPECT_EQ(lastOpen.Record(5)->Wins, 2);
    EXPECT_EQ(lastOpen.Record(5)->Attempts, 3);
}

TEST(UnlockDisplayDataTest, ARunEndKeepsTheHigherStageAndCountsTheAttempt) {
    struct Case {
        const char* name;
        bool win;
        int stage;
        int reached, attempts, wins, unlockIndex;
    };
    // Each case starts at stage 7 with one attempt: a run ending at 3 leaves 7, one ending at 9
    // raises it to 9, and the attempts become 2 either way. The win also takes the wins and the
    // unlock index from 0 to 1.
    for (const Case& c : {Case{"lower stage lost", false, 3, 7, 2, 0, 0}, Case{"higher stage lost", false, 9, 9, 2, 0, 0},
                          Case{"first win", true, 10, 10, 2, 1, 1}}) {
        SCOPED_TRACE(c.name);
        UnlockDisplayData data(ThreeChapters(), {Stats(1, 7, 1, 0, 0)});
        data.UpdateChapterData(1, c.win, c.stage);
        EXPECT_EQ(data.GetHighestStageCompleted(1), c.reached);
        EXPECT_EQ(data.Record(1)->Attempts, c.attempts);
        EXPECT_EQ(data.Record(1)->Wins, c.wins);
        EXPECT_EQ(data.UnlockIndex(), c.unlockIndex);
    }
    // The run reported here is a win, which would raise the index for a recorded chapter not yet
    // won, so the 0 shows that the unknown id is ignored as a whole.
    UnlockDisplayData data(ThreeChapters(), {});
    data.UpdateChapterData(42, true, 3);  // an id without a record changes nothing
    EXPECT_EQ(data.UnlockIndex(), 0);
}

TEST(UnlockDisplayDataTest, ClaimableRemainingAndUpcomingRewardsOfOneChapter) {
    ChapterList one{MakeChapter(1, {10, 5})};  // catalogue order need not be sorted
    // Stage 7 lies between the rewards: 5 is in reach and can be claimed, 10 is the first one out
    // of reach. Index 1 asks for a second upcoming reward, and with no further chapter there is
    // none.
    UnlockDisplayData reachedSeven(one, {Stats(1, 7, 1, 0, 0)});
    EXPECT_EQ(reachedSeven.GetStagesWithClaimableRewards(1), std::vector<int>{5});
    EXPECT_EQ(reachedSeven.GetRemainingSortedChapterRewardStages(1), (std::vector<int>{5, 10}));
    EXPECT_EQ(reachedSeven.GetNextRewardDataOutOfClaimRange(0), (RewardData{1, 10}));
    EXPECT_EQ(reachedSeven.GetNextRewardDataOutOfClaimRange(1), UnlockDisplayData::None);
    EXPECT_EQ(reachedSeven.GetHighestStageWithReward(1), 10);
    EXPECT_EQ(reachedSeven.GetRewardOutOfClaimRangeAtIndex(1, 0), (RewardData{1, 10}));
    EXPECT_EQ(reachedSeven.GetRewardOutOfClaimRangeAtIndex(1, -1), UnlockDisplayData::None);
    EXPECT_EQ(reachedSeven.GetRewardOutOfClaimRangeAtIndex(-1, 0), UnlockDisplayData::None);

    // The same stage 7 without a counted attempt offers nothing to claim.
    UnlockDisplayData noAttempts(one, {Stats(1, 7, 0, 0, 0)});
    EXPECT_TRUE(noAttempts.GetStagesWithClaimableRewards(1).empty());
}

TEST(UnlockDisplayDataTest, AfterAChaptersLastRewardTheUpcomingOnesComeFromTheNextChapter) {
    // Chapter 1 done and claimed to 10; chapter 2 reached 3 (stage 0 counts as claimed there).
    UnlockDisplayData data(ThreeChapters(), {Stats(1, 10, 1, 1, 10), Stats(2, 3, 1, 0, 0)});
    EXPECT_EQ(data.HighestStageRewardClaimed(), (RewardData{1, 10}));
    // Chapter 2's rewards at 5 and 10 both lie beyond its stage 3, so they take index 0 and 1.
    EXPECT_EQ(data.GetNextRewardDataOutOfClaimRange(0), (RewardData{2, 5}));
    EXPECT_EQ(data.GetNextRewardDataOutOfClaimRange(1), (RewardData{2, 10}));
    // Past chapter 2's rewards the search looks one chapter further only.
    EXPECT_EQ(data.GetNextRewardDataOutOfClaimRange(2), (RewardData{3, 5}));
    EXPECT_EQ(data.GetChapterWithNextClaimableReward(), 2);
    // The first argument is the chapter before the one searched. Running past chapter 2's two
    // rewards keeps the chapter and gives stage -1; having no chapter after 3 gives -1 for both.
    EXPECT_EQ(data.GetNextChapterClaimableRewardAtIndex(1, 1), (RewardData{2, 10}));
    EXPECT_EQ(data.GetNextChapterClaimableRewardAtIndex(1, 2), (RewardData{2, -1}));
    EXPECT_EQ(data.GetNextChapterClaimableRewardAtIndex(3, 0), (RewardData{-1, -1}));
}

TEST(UnlockDisplayDataTest, ScouringReachesTheLastChapterWhoseIdEqualsTheChapterCount) {
    // Chapter 1 has no rewards, so the upcoming search scours the chapters after it;
    // ids count from 1, so chapter 3 of 3 must still be searched.
    ChapterList chapters{MakeChapter(1, {}), MakeChapter(2, {}), MakeChapter(3, {4})};
    UnlockDisplayData data(chapters, {});
    EXPECT_EQ(data.GetNextRewardDataOutOfClaimRange(0), (RewardData{3, 4}));
    // The chapter passed in is not searched itself: starting from 3 finds nothing, although
    // chapter 3 has a reward at 4.
    EXPECT_EQ(data.ScourChaptersForUnclaimableRewardAtIndex(1, 0), (RewardData{3, 4}));
    EXPECT_EQ(data.ScourChaptersForUnclaimableRewardAtIndex(3, 0), UnlockDisplayData::None);
}

TEST(UnlockDisplayDataTest, TheClaimedLastWalkStopsAtTheFirstChapterWithoutClaimOrAttempt) {
    struct Case {
        const char* name;
        std::vector<ChapterStats> records;
        RewardData expected;
    };
    // In the second case chapter 1 stands at 7 of 10 rooms, so chapter 2's claim at 5 is not read;
    // in the third it stands at 10 of 10 and the walk moves on. The last case stops at chapter 1,
    // which has no claim, and reports stage 0.
    const std::vector<Case> cases{
        {"no claims", {}, {1, 0}},
        {"stops below the room count", {Stats(1, 7, 1, 0, 5), Stats(2, 10, 1, 0, 5)}, {1, 5}},
        {"goes on past a finished chapter", {Stats(1, 10, 1, 1, 10), Stats(2, 6, 1, 0, 5)}, {2, 5}},
        {"a claim without attempts stops the walk", {Stats(1, 10, 1, 1, 10), Stats(2, 6, 0, 0, 5)}, {1, 10}},
        {"a later chapter's claims are not reached", {Stats(1, 4, 1, 0, 0), Stats(2, 6, 1, 0, 5)}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnlockDisplayData data(ThreeChapters(), c.records);
        EXPECT_EQ(data.HighestStageRewardClaimed(), c.expected);
    }
}

TEST(UnlockDisplayDataTest, TheFinalRewardIsDecidedByTheLastChapterThatHasRewards) {
    // Chapter 3 has no rewards, so chapter 2 decides: a claim up to its last reward at 10 is
    // final, one up to 5 is not. With no reward in the whole catalogue the answer is true.
    ChapterList chapters{MakeChapter(1, {5}), MakeChapter(2, {5, 10}), MakeChapter(3, {})};
    UnlockDisplayData claimed(chapters, {Stats(1, 10, 1, 1, 5), Stats(2, 10, 1, 1, 10)});
    EXPECT_TRUE(claimed.HasFinalRewardBeenClaimed());
    UnlockDisplayData open(chapters, {Stats(1, 10, 1, 1, 5), Stats(2, 10, 1, 1, 5)});
    EXPECT_FALSE(open.HasFinalRewardBeenClaimed());
    UnlockDisplayData none({MakeChapter(1, {})}, {});
    EXPECT_TRUE(none.HasFinalRewardBeenClaimed());
}

TEST(UnlockDisplayDataTest, ClaimsAnnouncedByTheRewardPopupMoveTheClaimedLastReward) {
    // The model is held by pointer so that the test can destroy it midway and then raise the event
    // once more.
    auto data = std::make_unique<UnlockDisplayData>(ThreeChapters(), std::vector<ChapterStats>{Stats(1, 7, 1, 0, 0)});
    StageRewards::StageRewardClaimed.Raise(1, 5);
    EXPECT_EQ(data->HighestStageRewardClaimed(), (RewardData{1, 5}));
    EXPECT_EQ(data->Record(1)->HighestStageRewardClaimed, 5);
    EXPECT_TRUE(data->GetStagesWithClaimableRewards(1).empty());
    // Stage 6 is below the reached 7, so it is the missing reward, not the reach, that makes this
    // claim count for nothing.
    StageRewards::StageRewardClaimed.Raise(1, 6);  // no such reward: nothing changes
    StageRewards::StageRewardClaimed.Raise(1, 5);  // a repeated claim keeps the state
    EXPECT_EQ(data->HighestStageRewardClaimed(), (RewardData{1, 5}));
    data.reset();
    StageRewards::StageRewardClaimed.Raise(1, 10);  // a destroyed model hears nothing
    EXPECT_TRUE(StageRewards::StageRewardClaimed.Empty());
}

TEST(UnlockDisplayDataTest, NavigationByIdAndPosition) {
    UnlockDisplayData data(ThreeChapters(), {});
    // GetNextChapter takes an id and GetChapterId a position from 0, so 3 is the last chapter to
    // the first and one past the end to the second; both answer -1.
    EXPECT_EQ(data.GetNextChapter(1), 2);
    EXPECT_EQ(data.GetNextChapter(3), -1);
    EXPECT_EQ(data.GetNextChapter(7), -1);
    EXPECT_EQ(data.GetChapterId(2), 3);
    EXPECT_EQ(data.GetChapterId(3), -1);
    EXPECT_NE(data.GetStageReward(2, 10), nullptr);
    EXPECT_EQ(data.GetStageReward(2, 7), nullptr);
}

}  // namespace
}  // namespace Quor::UI
