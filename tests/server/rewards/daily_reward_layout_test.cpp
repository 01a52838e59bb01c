/*
 * Checks how a daily reward state becomes a laid-out track, and how server timestamps are read and
 * moved onto the device's clock. Track builds a state by hand, Build turns it into cells and rows
 * for a given moment, and the tests compare cell states, day numbers, timers and row indices. The
 * claim test also changes a layout that is already built, so Build has to run before
 * ApplySuccessfulClaim. Times are fixed epochs around kNow, so no test depends on the real clock.
 */
#include "engine/log/capture_sink.h"
#include "server/api/data_objects/daily_reward_state.h"
#include "server/rewards/daily_reward_clock.h"
#include "server/rewards/daily_reward_track_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Quor::DailyRewards::DailyRewardClaimState;
using Quor::DailyRewards::DailyRewardTrackLayout;
using Quor::DailyRewards::RewardClaimState;
using Quor::GameApi::DataObjects::CurrencyResourceModel;
using Quor::GameApi::DataObjects::ResourceModelPtr;
using Quor::GameApi::DataObjects::DailyRewards::DailyRewardState;
using State = DailyRewardClaimState;

constexpr std::int64_t kNow = 1'735'689'600;  // 2025-01-01T00:00:00Z

// The rid is fixed at 1, so tests tell these records apart by amount alone: 10 on claimed days, 20
// on pending ones.
ResourceModelPtr Gold(std::int64_t amount) { return std::make_shared<CurrencyResourceModel>(1, amount); }

// A track with `claimed` claimed days and `pending` pending ones, each of
// `rewardsPerDay` resources.
DailyRewardState Track(int day, int lastClaim, int claimed, int pending, int rewardsPerDay = 1) {
    DailyRewardState state;
    state.day = day;
    state.lastClaim = lastClaim;
    // The day runs from one hour before kNow to two hours after it, so a timer built at kNow reads
    // 7200 seconds.
    state.dayStartEpoch = kNow - 3600;
    state.dayEndEpoch = kNow + 7200;
    // Gold is called once per day and the vector repeats that one pointer, so with rewardsPerDay
    // above 1 the entries of a day share a single record.
    for (int i = 0; i < claimed; ++i) state.claimedRewards.push_back({std::vector<ResourceModelPtr>(rewardsPerDay, Gold(10))});
    for (int i = 0; i < pending; ++i) state.pendingRewards.push_back({{}, std::vector<ResourceModelPtr>(rewardsPerDay, Gold(20))});
    return state;
}

std::vector<State> States(const DailyRewardTrackLayout& layout) {
    std::vector<State> states;
    for (const auto& cell : layout.cells) states.push_back(cell.state);
    return states;
}

TEST(DailyRewardTrackLayout, CellsOfATrackWithTodayUnclaimed) {
    const DailyRewardState state = Track(3, 2, 2, 5);
    const auto layout = DailyRewardTrackLayout::Build(state, kNow);
    // The two claimed entries take days 1 and 2, so the first pending entry is day 3. That equals
    // state.day and lies past lastClaim, which makes it today's open reward; the four after it are
    // in the future.
    EXPECT_EQ(States(layout), (std::vector<State>{State::PreviouslyClaimedDay, State::PreviouslyClaimedDay,
                                                  State::CurrentUnclaimedDay, State::FutureUnclaimedDay,
                                                  State::FutureUnclaimedDay, State::FutureUnclaimedDay,
                                                  State::FutureUnclaimedDay}));
    EXPECT_EQ(layout.cells[2].day, 3);
    EXPECT_EQ(layout.cells[2].timerSeconds, 7200);
    EXPECT_EQ(layout.cells[3].timerSeconds, 0);
    EXPECT_EQ(DailyRewardTrackLayout::InitialClaimState(state), RewardClaimState::ClaimableRewardAvailable);
    EXPECT_TRUE(DailyRewardTrackLayout::CanClaim(state));
}

TEST(DailyRewardTrackLayout, CellsOfATrackWithTodayClaimed) {
    const DailyRewardState state = Track(3, 3, 3, 4);
    const auto layout = DailyRewardTrackLayout::Build(state, kNow);
    ASSERT_EQ(layout.cells.size(), 7u);
    // With lastClaim equal to day, the third claimed entry is today's. The first pending entry,
    // day 4, takes over the countdown to the end of the day, which an unclaimed today would
    // otherwise carry.
    EXPECT_EQ(layout.cells[2].state, State::CurrentClaimedDay);
    EXPECT_EQ(layout.cells[3].state, State::NextClaimableDay);
    EXPECT_EQ(layout.cells[3].day, 4);
    EXPECT_EQ(layout.cells[3].timerSeconds, 7200);
    EXPECT_EQ(DailyRewardTrackLayout::InitialClaimState(state), RewardClaimState::CurrentDayRewardIsClaimed);
    EXPECT_FALSE(DailyRewardTrackLayout::CanClaim(state)) << "a tap on a claimed day sends nothing";
}

TEST(DailyRewardTrackLayout, ClaimStatesAndTheirTexts) {
    const DailyRewardState finished = Track(7, 7, 7, 0);
    // Here day equals lastClaim, just as on an ordinary claimed day, but with no pending entries
    // left the finished state has to win over CurrentDayRewardIsClaimed.
    EXPECT_EQ(DailyRewardTrackLayout::InitialClaimState(finished), RewardClaimState::AllRewardsClaimed);
    EXPECT_STREQ(DailyRewardTrackLayout::Texts(RewardClaimState::AllRewardsClaimed).footer,
                 "ui_dailyRewards_weekCompleted");
    EXPECT_STREQ(DailyRewardTrackLayout::Texts(RewardClaimState::ClaimableRewardAvailable).header,
                 "ui_dailyRewards_claimRewardReadySubheading");
    EXPECT_STREQ(DailyRewardTrackLayout::Texts(static_cast<RewardClaimState>(9)).header, "");
    // InitialClaimState reports this same state as claimable. RefreshedClaimState has to report it
    // as claimed even though lastClaim is still behind day, so the two are not interchangeable.
    EXPECT_EQ(DailyRewardTrackLayout::RefreshedClaimState(Track(3, 2, 2, 5)), RewardClaimState::CurrentDayRewardIsClaimed);
}

TEST(DailyRewardTrackLayout, SmallCellsGoThreeToARowAndLargeCellsDoNotResetTheCount) {
    const auto seven = DailyRewardTrackLayout::Build(Track(1, 0, 0, 7), kNow);
    ASSERT_EQ(seven.content.size(), 3u);
    EXPECT_EQ(seven.content[0].cells.size(), 3u);
    EXPECT_EQ(seven.content[1].cells.size(), 3u);
    // Row entries are zero-based indices into layout.cells, not day numbers: seven small cells
    // split 3, 3 and 1, and the last row holds index 6, which is day 7.
    EXPECT_EQ(seven.content[2].cells, (std::vector<std::size_t>{6}));

    // small, large, small: the second small cell joins the first row.
    DailyRewardState mixed = Track(1, 0, 0, 3);
    // A second resource is what makes the middle day large; its neighbours keep one each.
    mixed.pendingRewards[1].resources.push_back(Gold(5));
    const auto layout = DailyRewardTrackLayout::Build(mixed, kNow);
    ASSERT_EQ(layout.content.size(), 2u);
    EXPECT_TRUE(layout.content[0].isRow);
    // The row keeps the place its first cell opened, so cell 2 is shown ahead of the large cell 1.
    // Content order may therefore differ from cell order.
    EXPECT_EQ(layout.content[0].cells, (std::vector<std::size_t>{0, 2}));
    EXPECT_FALSE(layout.content[1].isRow);
    EXPECT_TRUE(layout.cells[1].large);
}

TEST(DailyRewardTrackLayout, AClaimedDayWithoutRewardsIsLoggedAndGetsNoCell) {
    // The sink is created before Build so that it is in place when the error is logged.
    Engine::Log::CaptureSink sink;
    DailyRewardState state = Track(3, 2, 2, 5);
    state.claimedRewards[0].resources.clear();
    const auto layout = DailyRewardTrackLayout::Build(state, kNow);
    EXPECT_EQ(layout.cells.size(), 6u);
    // A skipped day still uses up its number: seven entries give six cells, and the first of them
    // is day 2 rather than a renumbered day 1.
    EXPECT_EQ(layout.cells[0].day, 2);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "There are no reward resources for this claim day!"));
}

TEST(DailyRewardTrackLayout, ASuccessfulClaimTurnsTodayClaimedAndTheNextDayClaimable) {
    DailyRewardState state = Track(3, 2, 2, 5);
    // Today shows three resources while the claim below obtains two, which leaves the third place
    // without a replacement.
    state.pendingRewards[0].resources = {Gold(1), Gold(2), Gold(3)};
    auto layout = DailyRewardTrackLayout::Build(state, kNow);
    layout.ApplySuccessfulClaim({Gold(7), Gold(8)}, state.dayEndEpoch, kNow + 200);

    EXPECT_EQ(layout.cells[2].state, State::CurrentClaimedDay);
    EXPECT_EQ(layout.cells[2].timerSeconds, 0);
    ASSERT_EQ(layout.cells[2].resources.size(), 3u);
    EXPECT_EQ(static_cast<const CurrencyResourceModel&>(*layout.cells[2].resources[1]).amount, 8);
    EXPECT_EQ(static_cast<const CurrencyResourceModel&>(*layout.cells[2].resources[2]).amount, 3)
        << "a place beyond the obtained resources keeps what it showed";
    EXPECT_EQ(layout.cells[3].state, State::NextClaimableDay);
    // The countdown is taken from the time passed with the claim, not from the one used by Build:
    // 7200 - 200 = 7000.
    EXPECT_EQ(layout.cells[3].timerSeconds, 7000);
    EXPECT_EQ(layout.cells[4].state, State::FutureUnclaimedDay);
}

TEST(DailyRewardClock, ParsesDateTimesWithAnOffset) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;
    };
    // The offset is taken off the written time, so 02:00 at +02:00 and 19:30 the evening before at
    // -04:30 are both midnight UTC. Fractions of a second are dropped. A missing offset, a day the
    // calendar lacks, a space in place of the T and trailing characters each refuse the whole
    // text.
    const Case cases[] = {
        {"2025-01-01T00:00:00+00:00", kNow},
        {"2025-01-01T02:00:00+02:00", kNow},
        {"2024-12-31T19:30:00-04:30", kNow},
        {"2025-01-01T00:00:00Z", kNow},
        {"2025-01-01T00:00:00.123+00:00", kNow},
        {"2024-02-29T00:00:00Z", 1'709'164'800},
        {"", std::nullopt},
        {"2025-01-01T00:00:00", std::nullopt},
        {"2025-02-30T00:00:00Z", std::nullopt},
        {"2025-01-01 00:00:00Z", std::nullopt},
        {"2025-01-01T00:00:00+00:00junk", std::nullopt},
        {"not a time", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Quor::DailyRewards::ParseTimestampWithOffset(c.text), c.expected) << c.text;
}

TEST(DailyRewardClock, MovesTheDayBoundsOntoTheDeviceClock) {
    DailyRewardState ahead = Track(1, 0, 0, 7);
    // The server says kNow while the device reads 120 seconds later, so both bounds move forward
    // by 120. A countdown against the device's clock then keeps its true length.
    Quor::DailyRewards::ApplyDeviceClockCorrection(ahead, "2025-01-01T00:00:00+00:00", kNow + 120);
    EXPECT_EQ(ahead.dayStartEpoch, kNow - 3600 + 120);
    EXPECT_EQ(ahead.dayEndEpoch, kNow + 7200 + 120);

    // Without a readable server time there is no difference to work out, so both bounds must stay
    // as they came.
    for (const std::optional<std::string>& unreadable : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        DailyRewardState state = Track(1, 0, 0, 7);
        Quor::DailyRewards::ApplyDeviceClockCorrection(state, unreadable, kNow + 120);
        EXPECT_EQ(state.dayStartEpoch, kNow - 3600);
        EXPECT_EQ(state.dayEndEpoch, kNow + 7200);
    }
}

}  // namespace
