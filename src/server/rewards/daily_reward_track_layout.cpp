/*
 * Turns a daily-reward state into numbered cells and arranges them into rows and large items, then
 * updates those cells in place when a claim succeeds. Build makes the claimed days first and the
 * pending ones after them, handing each finished cell to Place, which refers to it by index. The
 * order of cells must therefore stay fixed once content is filled. ApplySuccessfulClaim changes
 * states, rewards and timers but leaves the arrangement as it was.
 */
#include "server/rewards/daily_reward_track_layout.h"

#include "engine/log/log.h"
#include "server/api/data_objects/daily_reward_state.h"

namespace Quor::DailyRewards {

using GameApi::DataObjects::DailyRewards::DailyRewardState;

RewardClaimState DailyRewardTrackLayout::InitialClaimState(const DailyRewardState& state) {
    // Tested before the days are compared: with nothing pending the track is finished, whatever
    // lastClaim says.
    if (state.pendingRewards.empty()) return RewardClaimState::AllRewardsClaimed;
    return state.lastClaim < state.day ? RewardClaimState::ClaimableRewardAvailable
                                       : RewardClaimState::CurrentDayRewardIsClaimed;
}

// Unlike InitialClaimState this compares no days: it is meant for the state that follows a claim,
// so rewards still pending belong to later days.
RewardClaimState DailyRewardTrackLayout::RefreshedClaimState(const DailyRewardState& state) {
    return state.pendingRewards.empty() ? RewardClaimState::AllRewardsClaimed
                                        : RewardClaimState::CurrentDayRewardIsClaimed;
}

DailyRewardTexts DailyRewardTrackLayout::Texts(RewardClaimState state) {
    switch (state) {
        case RewardClaimState::ClaimableRewardAvailable:
            return {"ui_dailyRewards_claimRewardReadySubheading", "ui_dailyRewards_tapToClaim"};
        case RewardClaimState::CurrentDayRewardIsClaimed:
            return {"ui_dailyRewards_rewardClaimedSubheading", "ui_dailyRewards_doNotMissADay"};
        case RewardClaimState::AllRewardsClaimed:
            return {"ui_dailyRewards_rewardClaimedSubheading", "ui_dailyRewards_weekCompleted"};
    }
    return {};
}

bool DailyRewardTrackLayout::CanClaim(const DailyRewardState& state) { return state.day != state.lastClaim; }

// The counter holds how many small cells the last row has, modulo three, and must start at 0 with
// empty content. Small, large, small gives row {0}, large {1}, and then cell 2 joins the earlier
// row, making it {0, 2}. A fourth small cell finds the counter back at 0 and opens a new row.
void DailyRewardTrackLayout::Place(std::size_t cellIndex, std::size_t& smallCellCounter) {
    if (cells[cellIndex].large) {
        content.push_back({false, {cellIndex}});
        return;
    }
    // A large cell does not reset the counter: a small cell after it joins
    // the last row while that row has room.
    if (smallCellCounter == 0) content.push_back({true, {}});
    // Searches backwards because large items may follow the last row. A row is sure to exist: the
    // counter leaves 0 only after one was opened.
    for (auto it = content.rbegin(); it != content.rend(); ++it) {
        if (!it->isRow) continue;
        it->cells.push_back(cellIndex);
        break;
    }
    smallCellCounter = (smallCellCounter + 1) % SmallCellsPerRow;
}

DailyRewardTrackLayout DailyRewardTrackLayout::Build(const DailyRewardState& state, std::int64_t now) {
    DailyRewardTrackLayout layout;
    std::size_t smallCellCounter = 0;
    const int claimedCount = static_cast<int>(state.claimedRewards.size());
    bool todayClaimed = false;

    for (int k = 0; k < claimedCount; ++k) {
        const auto& claimed = state.claimedRewards[static_cast<std::size_t>(k)];
        if (claimed.resources.empty()) {
            Engine::Log::Error("There are no reward resources for this claim day!");
            continue;
        }
        DailyRewardCell cell;
        // The day comes from the position in claimedRewards, not from the number of cells, so a
        // skipped day leaves a gap instead of renumbering later ones.
        cell.day = k + 1;
        cell.state = cell.day == state.day ? DailyRewardClaimState::CurrentClaimedDay
                                           : DailyRewardClaimState::PreviouslyClaimedDay;
        todayClaimed = todayClaimed || cell.day == state.day;
        cell.resources = claimed.resources;
        cell.large = claimed.resources.size() > 1;
        layout.cells.push_back(std::move(cell));
        // Place reads the cell's large flag through its index, so the cell must be complete and
        // stored first.
        layout.Place(layout.cells.size() - 1, smallCellCounter);
    }

    for (std::size_t i = 0; i < state.pendingRewards.size(); ++i) {
        const auto& pending = state.pendingRewards[i];
        DailyRewardCell cell;
        cell.day = claimedCount + 1 + static_cast<int>(i);
        // With day 3 and three claimed entries, the first pending cell is day 4 and counts down to
        // its opening. With two claimed entries it is day 3, still claimable, and counts down to
        // the end of today. Other pending cells keep the default future state and a timer of 0.
        if (todayClaimed && cell.day == state.day + 1) {
            cell.state = DailyRewardClaimState::NextClaimableDay;
            cell.timerSeconds = state.dayEndEpoch - now;
        } else if (cell.day == state.day) {
            cell.state = DailyRewardClaimState::CurrentUnclaimedDay;
            cell.timerSeconds = state.dayEndEpoch - now;
        }
        cell.resources = pending.resources;
        cell.mysteryResources = pending.mysteryResources;
        cell.large = pending.resources.size() + pending.mysteryResources.size() > 1;
        layout.cells.push_back(std::move(cell));
        layout.Place(layout.cells.size() - 1, smallCellCounter);
    }
    return layout;
}

namespace {

// The obtained resources take the cell's reward places position by position;
// places beyond them keep what they showed.
void ShowObtained(DailyRewardCell& cell, const std::vector<GameApi::DataObjects::ResourceModelPtr>& obtained) {
    // Each mystery place removed below adds one resource, so this total holds throughout the loop
    // and the cell's large flag stays right. With one resource, two mystery places and three
    // obtained, the sizes go from 1 and 2 to 2 and 1, then 3 and 0.
    const std::size_t places = cell.resources.size() + cell.mysteryResources.size();
    if (obtained.size() > places) Engine::Log::Error("There are more resources than displayable loaders!");
    for (std::size_t i = 0; i < obtained.size() && i < places; ++i) {
        if (i < cell.resources.size()) {
            cell.resources[i] = obtained[i];
        } else {
            // A mystery place now shows the resource it turned out to be.
            cell.mysteryResources.erase(cell.mysteryResources.begin());
            cell.resources.push_back(obtained[i]);
        }
    }
}

}  // namespace

void DailyRewardTrackLayout::ApplySuccessfulClaim(
    const std::vector<GameApi::DataObjects::ResourceModelPtr>& obtained, std::int64_t dayEndEpoch,
    std::int64_t now) {
    for (auto& cell : cells) {
        if (cell.state != DailyRewardClaimState::CurrentUnclaimedDay) continue;
        cell.state = DailyRewardClaimState::CurrentClaimedDay;
        ShowObtained(cell, obtained);
        cell.timerSeconds = 0;
    }
    // Runs after the loop above, which produces the claimed-today state it looks for. Writing the
    // bound as i + 1 avoids unsigned wraparound when there are no cells, and a claimed last cell
    // simply has no successor.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        if (cells[i].state != DailyRewardClaimState::CurrentClaimedDay) continue;
        cells[i + 1].state = DailyRewardClaimState::NextClaimableDay;
        cells[i + 1].timerSeconds = dayEndEpoch - now;
    }
}

}  // namespace Quor::DailyRewards
