#pragma once
// The daily-rewards popup's model, free of any UI: which day each cell
// stands for and in which state, its countdown, whether it is a one-reward
// (small) or several-reward (large) cell, how the cells are placed (small
// cells three to a row), the popup's claim state and its texts, and how a
// successful claim changes the cells before the new state arrives.

#include "server/data/resource_models.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quor::GameApi::DataObjects::DailyRewards {
struct DailyRewardState;
}

namespace Quor::DailyRewards {

enum class RewardClaimState : int { ClaimableRewardAvailable = 1, CurrentDayRewardIsClaimed = 2, AllRewardsClaimed = 3 };

enum class DailyRewardClaimState : int {
    CurrentUnclaimedDay = 1,
    CurrentClaimedDay = 2,
    NextClaimableDay = 3,
    PreviouslyClaimedDay = 4,
    FutureUnclaimedDay = 5,
};

struct DailyRewardCell {
    int day = 0;  // counted from 1
    DailyRewardClaimState state = DailyRewardClaimState::FutureUnclaimedDay;
    std::int64_t timerSeconds = 0;  // 0 or less: no countdown shown
    std::vector<GameApi::DataObjects::ResourceModelPtr> resources;
    std::vector<GameApi::DataObjects::MysteryResource> mysteryResources;
    bool large = false;
};

// One child of the popup's column: a large cell, or a row of up to three small cells.
struct DailyRewardContentItem {
    bool isRow = false;
    std::vector<std::size_t> cells;  // indices into DailyRewardTrackLayout::cells
};

struct DailyRewardTexts {
    const char* header = "";
    const char* footer = "";
};

class DailyRewardTrackLayout {
public:
    static constexpr std::size_t SmallCellsPerRow = 3;

    // Builds the cells of the state at device time now (Unix seconds);
    // claimed days without resources are logged and get no cell.
    static DailyRewardTrackLayout Build(const GameApi::DataObjects::DailyRewards::DailyRewardState& state,
                                        std::int64_t now);

    // The popup's state when it opens.
    static RewardClaimState InitialClaimState(const GameApi::DataObjects::DailyRewards::DailyRewardState& state);
    // The popup's state when a refreshed state arrives after a claim.
    static RewardClaimState RefreshedClaimState(const GameApi::DataObjects::DailyRewards::DailyRewardState& state);
    static DailyRewardTexts Texts(RewardClaimState state);
    // False when today is already claimed: the claim tap sends nothing then.
    static bool CanClaim(const GameApi::DataObjects::DailyRewards::DailyRewardState& state);

    // Today's cell turns claimed with the obtained resources; the cell after
    // each claimed-today cell becomes the next claimable day, counting down
    // to dayEndEpoch.
    void ApplySuccessfulClaim(const std::vector<GameApi::DataObjects::ResourceModelPtr>& obtained,
                              std::int64_t dayEndEpoch, std::int64_t now);

    std::vector<DailyRewardCell> cells;
    std::vector<DailyRewardContentItem> content;

private:
    void Place(std::size_t cellIndex, std::size_t& smallCellCounter);
};

}  // namespace Quor::DailyRewards
