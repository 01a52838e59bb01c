#pragma once
// The chapter's rooms in play order: containers of one fixed level or of
// levels drawn from a bucket without repeating one already chosen for the
// run. The sequence lives in the chapter's authored data and is reused by
// every run: CreateLevelSequence resets its run state, inserted tutorial
// levels go in front, and the queue shrinks by one level per room.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "presentation/audio_data/music_track_marker.h"
#include "server/registries/chapter_level_sequence.h"

#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace Quor::Levels {

class LevelAsset;
struct LevelsInsert;
using LevelAssetRef = std::shared_ptr<LevelAsset>;

// A data asset of levels to draw from. Levels that failed to load are left out.
class LevelBucket : public Engine::DataAsset {
public:
    std::vector<LevelAssetRef> levels;

    // numberOfLevels distinct levels not in usedLevels, in random order; none
    // (and the error "Insufficient levels in <bucket>. Will skip bucket.")
    // when too few remain; an empty list for a count <= 0.
    std::optional<std::vector<LevelAssetRef>> TryGetLevelAssets(int numberOfLevels,
                                                                const std::vector<LevelAssetRef>* usedLevels) const;
    static void Describe(Engine::Content::TypeBuilder<LevelBucket>& type);

protected:
    bool OnLoaded(Engine::Content::DecodeContext& context) override;
};

struct LevelContainer {
    enum class ContainerType { LevelAsset = 0, LevelBucket = 1 };

    ContainerType containerType = ContainerType::LevelAsset;
    LevelAssetRef level;
    std::shared_ptr<LevelBucket> levelBucket;
    int numberOfBucketLevels = 1;

    LevelContainer() = default;
    explicit LevelContainer(LevelAssetRef fixed) : level(std::move(fixed)), numberOfBucketLevels(1) {}

    // The fixed level (never checked against usedLevels) or the bucket's
    // draw; none for a container without level or bucket, or a failing bucket.
    std::optional<std::vector<LevelAssetRef>> TryGetLevel(const std::vector<LevelAssetRef>& usedLevels) const;
    static void Describe(Engine::Content::TypeBuilder<LevelContainer>& type);
};

class LevelSequence : public Registries::ChapterLevelSequence {
public:
    std::vector<LevelAssetRef> usedLevels;
    std::list<LevelAssetRef> sequence;
    std::vector<LevelContainer> levels;

    // Levels in the queue when it was last built or extended; 0 until then.
    int LevelCount() const { return levelCount; }
    void SetLevelCount(int value) { levelCount = value; }

    // Builds the run's queue from the containers, in order.
    void CreateLevelSequence();
    // Puts the insert's levels in front, keeping their order.
    void InsertLevels(const LevelsInsert& insert);
    // The next level, taken off the queue; none when it is empty.
    LevelAssetRef TryGetNextLevel();
    bool HasNext() const { return !sequence.empty(); }
    // Every distinct level the containers name (fixed ones and bucket contents), in order.
    std::vector<LevelAssetRef> AuthoredLevels() const;

    static void Describe(Engine::Content::TypeBuilder<LevelSequence>& type);

private:
    int levelCount = 0;
};

struct LevelsInsert {
    std::vector<LevelAssetRef> levelAssets;
    std::vector<Audio::MusicTrackMarker> musicTrackMarkers;
    static void Describe(Engine::Content::TypeBuilder<LevelsInsert>& type);
};

// The game's tutorial rooms, put in front of a chapter's while a tutorial is due.
class InsertedLevelsAsset : public Engine::DataAsset {
public:
    LevelsInsert firstPlayLevels;
    LevelsInsert weaponSwitchTutorialLevels;

    const LevelsInsert& FirstPlayLevels() const { return firstPlayLevels; }
    const LevelsInsert& WeaponSwitchTutorialLevelses() const { return weaponSwitchTutorialLevels; }
    static void Describe(Engine::Content::TypeBuilder<InsertedLevelsAsset>& type);

protected:
    bool OnLoaded(Engine::Content::DecodeContext& context) override;
};

// The level sequence of a chapter's authored data; none when it has another kind or none.
LevelSequence* LevelSequenceOf(const std::shared_ptr<Registries::ChapterLevelSequence>& record);

}  // namespace Quor::Levels
