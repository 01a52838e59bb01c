/*
 * Joins three tables: the chapters in catalogue order, the progress records in the order they were
 * added, and the rewards sorted by chapter id and stage. The constructor fills them and derives
 * the unlock position and the last claimed reward; after that, finished runs and claims change
 * only the records and those two values. The queries work out their answers from the tables at
 * each call. Chapter ids, catalogue positions and record positions are separate numbers and must
 * not be mixed.
 */
#include "launch/unlock_display_data.h"

#include "levels/level_sequence.h"
#include "server/registries/entity_list_assets.h"
#include "ui/framework/stage_reward_events.h"

#include <algorithm>
#include <utility>

namespace Quor::UI {

namespace {

// The rooms of the chapter's sequence as last built for a run; 0 before any.
int LevelCountOf(const Registries::Chapter& chapter) {
    // A chapter without an asset, without a sequence or with another kind of sequence also counts
    // 0 rooms.
    if (!chapter.asset || !chapter.asset->levelSequence) return 0;
    const auto* sequence = dynamic_cast<const Levels::LevelSequence*>(chapter.asset->levelSequence.get());
    return sequence ? sequence->LevelCount() : 0;
}

}  // namespace

// The steps build on each other: the unlock position and the last claim are read from the finished
// records, and the subscription comes last so that a claim meets a complete model. Its callback
// holds this, so the object must stay at its address.
UnlockDisplayData::UnlockDisplayData(ChapterList chapterList, const std::vector<ChapterStats>& chapterStats)
    : chapters(std::move(chapterList)) {
    // The code below dereferences chapters without a check, so null entries have to go first.
    std::erase(chapters, nullptr);
    // 1. The server's records, in the order received; a repeated id keeps the first.
    for (const ChapterStats& stats : chapterStats)
        if (!FindRecord(stats.ChapterId)) chapterData.push_back(stats);
    // 2. Fresh records for the chapters past the leading run the server covers.
    for (std::size_t p = chapterData.size(); p < chapters.size(); ++p) {
        // The server's records need not follow catalogue order, so a chapter here may already have
        // one.
        if (FindRecord(chapters[p]->id)) continue;
        ChapterStats fresh;
        fresh.ChapterId = chapters[p]->id;
        chapterData.push_back(fresh);
    }
    // 3. Every stage reward; a repeated (chapter, stage) pair keeps the first.
    for (const auto& chapter : chapters)
        for (const StageReward& reward : chapter->info.stageRewards)
            rewards.try_emplace(RewardData{chapter->id, reward.stage}, reward);
    // 4, 5.
    UpdateUnlockIndex();
    UpdateHighestRewardClaimed();
    // 6.
    claimSubscription = StageRewards::StageRewardClaimed.Subscribe(
        [this](int chapterId, int stage) { UpdateHighestRewardClaimed(chapterId, stage); });
}

// The pointer leads into chapterData and would dangle if the vector grew; only the constructor
// adds records.
UnlockDisplayData::ChapterStats* UnlockDisplayData::FindRecord(int chapterId) {
    auto it = std::find_if(chapterData.begin(), chapterData.end(),
                           [chapterId](const ChapterStats& record) { return record.ChapterId == chapterId; });
    return it == chapterData.end() ? nullptr : &*it;
}

// Borrows the non-const search, which itself changes nothing, and hands the result out as const.
const UnlockDisplayData::ChapterStats* UnlockDisplayData::Record(int chapterId) const {
    return const_cast<UnlockDisplayData*>(this)->FindRecord(chapterId);
}

const Registries::Chapter* UnlockDisplayData::FindChapter(int chapterId) const {
    for (const auto& chapter : chapters)
        if (chapter->id == chapterId) return chapter.get();
    return nullptr;
}

// Adds one per chapter with a win, up to the last position: 3 chapters, all won, give 2. It adds
// to the current value, so it is meant to run once, from 0.
void UnlockDisplayData::UpdateUnlockIndex() {
    const int count = static_cast<int>(chapters.size());
    for (const auto& chapter : chapters) {
        const ChapterStats* record = Record(chapter->id);
        if (record && record->Wins >= 1 && unlockIndex + 1 < count) ++unlockIndex;
    }
}

// Walks the catalogue from the start and remembers the last chapter with a claim. With 20 rooms
// each, claims up to 20 in the first chapter and 5 in the second give (second id, 5). Without any
// claim the result is the first chapter with stage 0, or (-1, 0) for an empty catalogue.
void UnlockDisplayData::UpdateHighestRewardClaimed() {
    highestStageRewardClaimed = {chapters.empty() ? -1 : chapters.front()->id, 0};
    for (const auto& chapter : chapters) {
        const ChapterStats* record = Record(chapter->id);
        if (!record || record->HighestStageRewardClaimed == 0 || record->Attempts == 0) return;
        highestStageRewardClaimed = {chapter->id, record->HighestStageRewardClaimed};
        // Claims short of the room count end the walk here; a room count of 0 never does.
        if (record->HighestStageRewardClaimed < LevelCountOf(*chapter)) return;
    }
}

void UnlockDisplayData::UpdateHighestRewardClaimed(int chapterId, int stageNumber) {
    const RewardData claimed{chapterId, stageNumber};
    if (!rewards.contains(claimed)) return;
    highestStageRewardClaimed = claimed;
    // The record holds a single mark, and everything up to it counts as claimed: after a claim of
    // stage 10, an unclaimed reward at stage 5 is no longer listed. The new stage is stored as
    // given, without comparing it to the old one.
    if (ChapterStats* record = FindRecord(chapterId)) record->HighestStageRewardClaimed = stageNumber;
}

// A chapter without a record changes nothing. Losses count as attempts too, and the highest stage
// never goes down.
void UnlockDisplayData::UpdateChapterData(int chapterId, bool win, int highestStageIndex) {
    ChapterStats* record = FindRecord(chapterId);
    if (!record) return;
    if (win) {
        // Has to be tested before Wins is raised, or no win would ever count as the first.
        if (record->Wins == 0) ++unlockIndex;
        ++record->Wins;
    }
    ++record->Attempts;
    record->HighestStageCompleted = std::max(record->HighestStageCompleted, highestStageIndex);
}

int UnlockDisplayData::GetHighestStageCompleted(int chapterId) const {
    const ChapterStats* record = Record(chapterId);
    return record ? record->HighestStageCompleted : 0;
}

// Returns 0 both for an unknown chapter and for one without rewards.
int UnlockDisplayData::GetHighestStageWithReward(int chapterId) const {
    int highest = 0;
    if (const Registries::Chapter* chapter = FindChapter(chapterId))
        for (const StageReward& reward : chapter->info.stageRewards) highest = std::max(highest, reward.stage);
    return highest;
}

std::vector<int> UnlockDisplayData::GetRemainingSortedChapterRewardStages(int chapterId) const {
    const ChapterStats* record = Record(chapterId);
    const int claimedUpTo = record ? record->HighestStageRewardClaimed : 0;
    std::vector<int> stages;
    // The map sorts by chapter id, then stage, so one chapter's rewards lie side by side in
    // ascending order. With rewards at 5, 10 and 15 and claims up to 5, the search starts at stage
    // 6 and yields 10 and 15.
    for (auto it = rewards.lower_bound({chapterId, claimedUpTo + 1});
         it != rewards.end() && it->first.chapterId == chapterId; ++it)
        stages.push_back(it->first.stageNumber);
    return stages;
}

std::vector<int> UnlockDisplayData::GetStagesWithClaimableRewards(int chapterId) const {
    const ChapterStats* record = Record(chapterId);
    if (!record || record->HighestStageCompleted == 0 || record->Attempts == 0) return {};
    std::vector<int> stages = GetRemainingSortedChapterRewardStages(chapterId);
    // Of the unclaimed stages only those already reached stay: from 10 and 15, a highest completed
    // stage of 12 leaves 10.
    std::erase_if(stages, [record](int stage) { return stage > record->HighestStageCompleted; });
    return stages;
}

// Chapters with nothing to claim add an empty list, so a list's index equals its chapter's
// catalogue position.
std::vector<std::vector<int>> UnlockDisplayData::GetAllCurrentlyClaimableRewards() const {
    std::vector<std::vector<int>> lists;
    for (const auto& chapter : chapters) lists.push_back(GetStagesWithClaimableRewards(chapter->id));
    return lists;
}

// The pointer stays valid as long as this object, because rewards are added only during
// construction.
const UnlockDisplayData::StageReward* UnlockDisplayData::GetStageReward(int chapterId, int stage) const {
    auto it = rewards.find({chapterId, stage});
    return it == rewards.end() ? nullptr : &it->second;
}

int UnlockDisplayData::GetNextChapter(int chapterId) const {
    // Written as i + 1 < size because size - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < chapters.size(); ++i)
        if (chapters[i]->id == chapterId) return chapters[i + 1]->id;
    return -1;
}

// Not the inverse of GetChapterId, which counts catalogue positions: if the server sent the
// records of chapters 2 and 1 in that order, chapter 1 gets index 1 here.
int UnlockDisplayData::GetChapterIndex(int chapterId) const {
    for (std::size_t i = 0; i < chapterData.size(); ++i)
        if (chapterData[i].ChapterId == chapterId) return static_cast<int>(i);
    return -1;
}

int UnlockDisplayData::GetChapterId(int index) const {
    if (index < 0 || index >= static_cast<int>(chapters.size())) return -1;
    return chapters[static_cast<std::size_t>(index)]->id;
}

// Only the last chapter that has rewards decides; chapters after it without rewards are skipped,
// and a catalogue with none at all counts as claimed.
bool UnlockDisplayData::HasFinalRewardBeenClaimed() const {
    for (auto it = chapters.rbegin(); it != chapters.rend(); ++it)
        if (!(*it)->info.stageRewards.empty()) return GetRemainingSortedChapterRewardStages((*it)->id).empty();
    return true;
}

// Looks at unclaimed rewards, reached or not, in the chapter of the last claim and the one right
// after it, no further.
int UnlockDisplayData::GetChapterWithNextClaimableReward() const {
    const int current = highestStageRewardClaimed.chapterId;
    if (!FindChapter(current)) return -1;
    if (!GetRemainingSortedChapterRewardStages(current).empty()) return current;
    const int next = GetNextChapter(current);
    if (next != -1 && !GetRemainingSortedChapterRewardStages(next).empty()) return next;
    return -1;
}

UnlockDisplayData::RewardData UnlockDisplayData::GetNextChapterClaimableRewardAtIndex(int currentChapterId,
                                                                                      int index) const {
    const int next = GetNextChapter(currentChapterId);
    if (next == -1) return {next, -1};
    const std::vector<int> remaining = GetRemainingSortedChapterRewardStages(next);
    // A bad index keeps the next chapter's id beside stage -1, so this result differs from None;
    // only a missing next chapter gives None.
    if (index < 0 || index >= static_cast<int>(remaining.size())) return {next, -1};
    return {next, remaining[static_cast<std::size_t>(index)]};
}

UnlockDisplayData::RewardData UnlockDisplayData::GetRewardOutOfClaimRangeAtIndex(int chapterId, int index) const {
    if (chapterId == -1 || index < 0) return None;
    const int reached = GetHighestStageCompleted(chapterId);
    int seen = 0;
    for (int stage : GetRemainingSortedChapterRewardStages(chapterId)) {
        // Reached stages do not use up the index: with 10, 15 and 20 unclaimed and stage 12
        // reached, index 0 gives 15, index 1 gives 20 and index 2 gives None.
        if (stage <= reached) continue;
        if (seen++ == index) return {chapterId, stage};
    }
    return None;
}

// The starting chapter itself is not searched. The index counts afresh in each chapter, so index 1
// finds the first later chapter with at least two unreached rewards.
UnlockDisplayData::RewardData UnlockDisplayData::ScourChaptersForUnclaimableRewardAtIndex(int startingChapter,
                                                                                         int index) const {
    int chapter = startingChapter;
    // Each step moves one chapter on in catalogue order and ends past the
    // last; ids are not positions, so no id is compared with the count.
    for (;;) {
        chapter = GetNextChapter(chapter);
        if (chapter == -1) return None;
        RewardData found = GetRewardOutOfClaimRangeAtIndex(chapter, index);
        if (found != None) return found;
    }
}

UnlockDisplayData::RewardData UnlockDisplayData::GetNextRewardDataOutOfClaimRange(int index) const {
    int chapter = highestStageRewardClaimed.chapterId;
    int stage = highestStageRewardClaimed.stageNumber;
    // The chapter's last reward is claimed, so the search moves on to the next chapter from stage
    // 0. A chapter without rewards passes here as well, since 0 equals 0.
    if (stage == GetHighestStageWithReward(chapter)) {
        chapter = GetNextChapter(chapter);
        stage = 0;
    }
    if (chapter == -1) return None;
    const std::vector<int> remaining = GetRemainingSortedChapterRewardStages(chapter);
    if (remaining.empty()) return ScourChaptersForUnclaimableRewardAtIndex(chapter, index);
    if (stage >= GetHighestStageWithReward(chapter)) return GetRewardOutOfClaimRangeAtIndex(GetNextChapter(chapter), index);
    const int reached = GetHighestStageCompleted(chapter);
    std::vector<int> ahead;
    for (int s : remaining)
        if (s > reached) ahead.push_back(s);
    if (index >= 0 && index < static_cast<int>(ahead.size())) return {chapter, ahead[static_cast<std::size_t>(index)]};
    // Entries found in this chapter are taken off the index: with 2 ahead, index 3 becomes index 1
    // of the next chapter. A negative index, or no next chapter, ends as None.
    return GetRewardOutOfClaimRangeAtIndex(GetNextChapter(chapter), index - static_cast<int>(ahead.size()));
}

}  // namespace Quor::UI
