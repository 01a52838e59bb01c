#pragma once
// UnlockDisplayData: the menus' model of the player's chapter progress: which
// chapters are unlocked, the furthest stage reached in each, which stage
// rewards can be claimed now, which was claimed last and which lie ahead.
// Built from the catalogue's chapters and the player record's chapter
// statistics at every launch; afterwards it changes only through
// UpdateChapterData (the end of a run) and the claims the stage-reward popup
// announces (StageRewards::StageRewardClaimed). It keeps its own copy of the
// records; the player record it came from is not kept by the launch.
// A stage counts rooms from 1; a chapter's position is its place in the
// catalogue's list, from 0.

#include "engine/event/subscription.h"
#include "server/data/chapter_mode_info.h"
#include "server/data/chapter_run.h"
#include "ui/framework/i_chapter_unlock_model.h"

#include <compare>
#include <map>
#include <memory>
#include <vector>

namespace Quor::Registries {
struct Chapter;
}

namespace Quor::UI {

class UnlockDisplayData final : public IChapterUnlockModel {
public:
    using ChapterStats = GameApi::DataObjects::Chapters::ChapterStats;
    using StageReward = GameApi::DataObjects::Chapters::StageReward;
    using ChapterList = std::vector<std::shared_ptr<const Registries::Chapter>>;

    // A (chapter id, stage) pair; (-1, -1) names no reward.
    struct RewardData {
        int chapterId = 0;
        int stageNumber = 0;
        friend auto operator<=>(const RewardData&, const RewardData&) = default;
    };
    static constexpr RewardData None{-1, -1};

    UnlockDisplayData(ChapterList chapters, const std::vector<ChapterStats>& chapterStats);
    UnlockDisplayData(const UnlockDisplayData&) = delete;
    UnlockDisplayData& operator=(const UnlockDisplayData&) = delete;

    // Updates.
    // A claimed reward: when the pair is a catalogue reward it becomes the one
    // claimed last and the chapter's claimed-up-to; anything else changes nothing.
    void UpdateHighestRewardClaimed(int chapterId, int stageNumber);
    // IChapterUnlockModel: the end of a run. A first win unlocks one more chapter.
    void UpdateChapterData(int chapterId, bool win, int highestStageIndex) override;

    // Queries.
    int UnlockIndex() const { return unlockIndex; }
    RewardData HighestStageRewardClaimed() const { return highestStageRewardClaimed; }
    int GetHighestStageCompleted(int chapterId) const override;
    int GetHighestStageWithReward(int chapterId) const;
    std::vector<int> GetStagesWithClaimableRewards(int chapterId) const;
    std::vector<int> GetRemainingSortedChapterRewardStages(int chapterId) const;
    std::vector<std::vector<int>> GetAllCurrentlyClaimableRewards() const;
    // The stored reward of the pair, or nullptr.
    const StageReward* GetStageReward(int chapterId, int stage) const;
    const StageReward* GetNextRewardOutOfClaimRange(int chapterId, int stage) const {
        return GetStageReward(chapterId, stage);
    }
    // The chapter after it in catalogue order; -1 for the last or an unknown one.
    int GetNextChapter(int chapterId) const;
    // The record's place in the record table; -1 when absent.
    int GetChapterIndex(int chapterId) const;
    // The id of the chapter at that position; -1 outside the list.
    int GetChapterId(int index) const;
    bool HasFinalRewardBeenClaimed() const;
    int GetChapterWithNextClaimableReward() const;
    RewardData GetNextChapterClaimableRewardAtIndex(int currentChapterId, int index) const;
    // The index-th upcoming reward not reached yet (0 the nearest).
    RewardData GetNextRewardDataOutOfClaimRange(int index) const;
    RewardData GetRewardOutOfClaimRangeAtIndex(int chapterId, int index) const;
    RewardData ScourChaptersForUnclaimableRewardAtIndex(int startingChapter, int index) const;

    // The record of a chapter, or nullptr.
    const ChapterStats* Record(int chapterId) const;

private:
    ChapterStats* FindRecord(int chapterId);
    const Registries::Chapter* FindChapter(int chapterId) const;
    void UpdateUnlockIndex();
    void UpdateHighestRewardClaimed();

    ChapterList chapters;
    // In insertion order, which GetChapterIndex reports.
    std::vector<ChapterStats> chapterData;
    std::map<RewardData, StageReward> rewards;
    int unlockIndex = 0;
    RewardData highestStageRewardClaimed;
    Engine::Subscription claimSubscription;
};

}  // namespace Quor::UI
