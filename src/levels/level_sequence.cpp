/*
 * Turns a chapter's containers into the queue of rooms for one run. CreateLevelSequence asks each
 * container in turn for its levels and records them both in the queue and in usedLevels, which
 * later bucket draws leave out. TryGetNextLevel then takes rooms off the front, while usedLevels
 * keeps them. Content loading removes missing levels beforehand, so draws and inserts work on real
 * entries.
 */
#include "levels/level_sequence.h"

#include "engine/content/decode_context.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "levels/level_asset.h"

#include <algorithm>
#include <filesystem>

namespace Quor::Levels {

namespace {
// Levels that failed to load read as none; a bucket or insert leaves them out
// (one room fewer) instead of handing none to the builder mid-run.
void DropMissing(std::vector<LevelAssetRef>& levels) { std::erase(levels, nullptr); }

std::string BucketName(const LevelBucket& bucket) {
    return bucket.AssetPath().empty() ? std::string("LevelBucket")
                                      : std::filesystem::path(bucket.AssetPath()).filename().string();
}
}  // namespace

void DescribeEnum(Engine::Content::EnumNames<LevelContainer::ContainerType>& names);
void DescribeEnum(Engine::Content::EnumNames<LevelContainer::ContainerType>& names) {
    names.Add("LevelAsset", LevelContainer::ContainerType::LevelAsset)
        .Add("LevelBucket", LevelContainer::ContainerType::LevelBucket);
}

std::optional<std::vector<LevelAssetRef>> LevelBucket::TryGetLevelAssets(
    int numberOfLevels, const std::vector<LevelAssetRef>* usedLevels) const {
    // Works on a copy, because the bucket is a shared asset and has to keep its full list for
    // later draws.
    std::vector<LevelAssetRef> candidates = levels;
    if (usedLevels)
        for (const LevelAssetRef& used : *usedLevels)
            if (auto it = std::find(candidates.begin(), candidates.end(), used); it != candidates.end())
                candidates.erase(it);
    // All or nothing: with 5 levels of which 3 are used, a request for 3 finds 2 candidates and
    // yields none rather than a shorter list.
    if (static_cast<int>(candidates.size()) < numberOfLevels) {
        Engine::Log::Error("Insufficient levels in " + BucketName(*this) + ". Will skip bucket.");
        return std::nullopt;
    }
    std::vector<LevelAssetRef> result;
    for (int i = 0; i < numberOfLevels; ++i) {
        // The index is used directly as a subscript, so the range has to exclude its upper bound.
        // It shrinks with each draw, because the chosen level is erased below.
        const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
        result.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
    return result;
}

bool LevelBucket::OnLoaded(Engine::Content::DecodeContext&) {
    // A bucket emptied by this still loads; it fails later, when a positive number of levels is
    // drawn from it.
    DropMissing(levels);
    return true;
}

void LevelBucket::Describe(Engine::Content::TypeBuilder<LevelBucket>& type) { type.Field("levels", &LevelBucket::levels); }

std::optional<std::vector<LevelAssetRef>> LevelContainer::TryGetLevel(const std::vector<LevelAssetRef>& usedLevels) const {
    switch (containerType) {
        case ContainerType::LevelAsset:
            if (level) return std::vector<LevelAssetRef>{level};
            break;
        case ContainerType::LevelBucket:
            if (levelBucket) return levelBucket->TryGetLevelAssets(numberOfBucketLevels, &usedLevels);
            break;
    }
    return std::nullopt;
}

void LevelContainer::Describe(Engine::Content::TypeBuilder<LevelContainer>& type) {
    type.Field("containerType", &LevelContainer::containerType)
        .Field("level", &LevelContainer::level)
        .Field("levelBucket", &LevelContainer::levelBucket)
        .Field("numberOfBucketLevels", &LevelContainer::numberOfBucketLevels);
}

// The containers' order matters: a bucket avoids only levels chosen before it. A fixed level
// listed after a bucket that already drew it enters the queue a second time.
void LevelSequence::CreateLevelSequence() {
    sequence.clear();
    usedLevels.clear();
    for (const LevelContainer& container : levels) {
        std::optional<std::vector<LevelAssetRef>> chosen = container.TryGetLevel(usedLevels);
        // A container that yields nothing is skipped, and the run is shorter by its rooms.
        if (!chosen) continue;
        for (LevelAssetRef& level : *chosen) {
            // Copied here and moved on the next line; in the opposite order the queue would
            // receive an empty pointer.
            sequence.push_back(level);
            usedLevels.push_back(std::move(level));
        }
    }
    levelCount = static_cast<int>(sequence.size());
}

// Call it after CreateLevelSequence, which clears the queue. Example: inserting T1, T2 before A, B
// gives T1, T2, A, B and a count of 4.
void LevelSequence::InsertLevels(const LevelsInsert& insert) {
    sequence.insert(sequence.begin(), insert.levelAssets.begin(), insert.levelAssets.end());
    usedLevels.insert(usedLevels.end(), insert.levelAssets.begin(), insert.levelAssets.end());
    levelCount = static_cast<int>(sequence.size());
}

// levelCount is left alone, so it still tells the queue's length from when it was last built or
// extended.
LevelAssetRef LevelSequence::TryGetNextLevel() {
    if (sequence.empty()) return nullptr;
    LevelAssetRef next = std::move(sequence.front());
    sequence.pop_front();
    return next;
}

// Reads the authored containers, not the run's queue, so the result is the same before, during and
// after a run. A bucket contributes its whole list, whatever numberOfBucketLevels says.
std::vector<LevelAssetRef> LevelSequence::AuthoredLevels() const {
    std::vector<LevelAssetRef> found;
    auto add = [&](const LevelAssetRef& level) {
        if (level && std::find(found.begin(), found.end(), level) == found.end()) found.push_back(level);
    };
    for (const LevelContainer& container : levels) {
        if (container.containerType == LevelContainer::ContainerType::LevelAsset) add(container.level);
        else if (container.levelBucket)
            for (const LevelAssetRef& level : container.levelBucket->levels) add(level);
    }
    return found;
}

void LevelSequence::Describe(Engine::Content::TypeBuilder<LevelSequence>& type) {
    // Only the containers are content; the queue, usedLevels and levelCount are state of the run.
    type.Field("levels", &LevelSequence::levels);
}

void LevelsInsert::Describe(Engine::Content::TypeBuilder<LevelsInsert>& type) {
    type.Field("levelAssets", &LevelsInsert::levelAssets).Field("musicTrackMarkers", &LevelsInsert::musicTrackMarkers);
}

bool InsertedLevelsAsset::OnLoaded(Engine::Content::DecodeContext&) {
    DropMissing(firstPlayLevels.levelAssets);
    DropMissing(weaponSwitchTutorialLevels.levelAssets);
    return true;
}

void InsertedLevelsAsset::Describe(Engine::Content::TypeBuilder<InsertedLevelsAsset>& type) {
    type.Field("firstPlayLevels", &InsertedLevelsAsset::firstPlayLevels)
        .Field("weaponSwitchTutorialLevels", &InsertedLevelsAsset::weaponSwitchTutorialLevels);
}

// The pointer does not own the sequence and is valid only while the record lives.
LevelSequence* LevelSequenceOf(const std::shared_ptr<Registries::ChapterLevelSequence>& record) {
    return dynamic_cast<LevelSequence*>(record.get());
}

}  // namespace Quor::Levels
