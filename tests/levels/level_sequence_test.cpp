// The chapter's level queue: fixed levels, bucket draws, inserts.

#include "levels/level_sequence.h"

#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/random/random.h"
#include "levels/level_asset.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Quor::Levels::LevelAsset;
using Quor::Levels::LevelAssetRef;
using Quor::Levels::LevelBucket;
using Quor::Levels::LevelContainer;
using Quor::Levels::LevelSequence;
using Quor::Levels::LevelsInsert;

// Builds sequences from four blank levels and checks the queue that CreateLevelSequence leaves.
// The levels have no content, so the tests tell them apart by pointer alone.
class LevelQueue : public EngineTesting::EngineFixture {
protected:
    LevelAssetRef a = std::make_shared<LevelAsset>(), b = std::make_shared<LevelAsset>(),
                  c = std::make_shared<LevelAsset>(), d = std::make_shared<LevelAsset>();
    static std::shared_ptr<LevelBucket> Bucket(std::vector<LevelAssetRef> levels) {
        auto bucket = std::make_shared<LevelBucket>();
        bucket->levels = std::move(levels);
        return bucket;
    }
    // The container type has to be set along with the bucket, since it selects the bucket rather
    // than a fixed level.
    static LevelContainer Draw(std::shared_ptr<LevelBucket> bucket, int count) {
        LevelContainer container;
        container.containerType = LevelContainer::ContainerType::LevelBucket;
        container.levelBucket = std::move(bucket);
        container.numberOfBucketLevels = count;
        return container;
    }
    // Copies the queue into a vector, so it can be compared with a literal list and the sequence
    // keeps its entries.
    static std::vector<LevelAssetRef> Queue(const LevelSequence& sequence) {
        return {sequence.sequence.begin(), sequence.sequence.end()};
    }
};

TEST_F(LevelQueue, FixedLevelsAroundABucketDrawInScriptedOrder) {
    LevelSequence sequence;
    sequence.levels = {LevelContainer(a), Draw(Bucket({b, c, d}), 2), LevelContainer(a)};
    // Each scripted number is an index into the levels still left, so the second draw sees a list
    // without d.
    Engine::Random::Script({2, 0});  // d from {b, c, d}, then b from {b, c}
    sequence.CreateLevelSequence();
    // Level a stands at both ends: a fixed level is queued even when it has been used before, and
    // usedLevels then lists it twice.
    EXPECT_EQ(Queue(sequence), (std::vector{a, d, b, a}));
    EXPECT_EQ(sequence.LevelCount(), 4);
    EXPECT_EQ(sequence.usedLevels, (std::vector{a, d, b, a}));
}

TEST_F(LevelQueue, OverManySeedsBucketDrawsAreDistinctAndNeverAlreadyUsed) {
    LevelSequence sequence;
    auto bucket = Bucket({a, b, c, d});
    // With a fixed first, the bucket has three unused levels, and the draws of 2 and 1 take
    // exactly those. Each queue is therefore 1 + 2 + 1 = 4 long.
    sequence.levels = {LevelContainer(a), Draw(bucket, 2), Draw(bucket, 1)};
    std::set<LevelAsset*> seenSecond;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Engine::Random::InitState(seed);
        // The same sequence is rebuilt for every seed, so used levels carried over from the last
        // run would leave the bucket short.
        sequence.CreateLevelSequence();
        const auto queue = Queue(sequence);
        ASSERT_EQ(queue.size(), 4u) << seed;
        EXPECT_EQ(queue[0], a);
        const std::set<LevelAssetRef> distinct(queue.begin(), queue.end());
        EXPECT_EQ(distinct.size(), 4u) << seed;  // the bucket never hands out a or a level twice
        seenSecond.insert(queue[1].get());
    }
    EXPECT_EQ(seenSecond.size(), 3u);  // b, c and d all come up
}

TEST_F(LevelQueue, ABucketWithTooFewUnusedLevelsIsSkipped) {
    auto bucket = Bucket({b, c});
    LevelSequence sequence;
    // The first draw takes both b and c. The second wants one of none left and is skipped, which
    // leaves 2 + 1 = 3 levels with d.
    sequence.levels = {Draw(bucket, 2), Draw(bucket, 1), LevelContainer(d)};
    Engine::Log::CaptureSink sink;
    sequence.CreateLevelSequence();
    EXPECT_EQ(sequence.LevelCount(), 3);
    EXPECT_EQ(Queue(sequence).back(), d);  // the containers after it still contribute
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Insufficient levels in LevelBucket. Will skip bucket."));
}

TEST_F(LevelQueue, EdgeCasesOfContainers) {
    Engine::Log::CaptureSink sink;
    LevelSequence sequence;
    LevelContainer empty;
    LevelContainer noBucket;
    noBucket.containerType = LevelContainer::ContainerType::LevelBucket;
    // A draw of zero, a container with nothing in it and a bucket type without a bucket each add
    // nothing. Then a is queued, which leaves b as the one unused level of the last bucket.
    sequence.levels = {Draw(Bucket({b, c}), 0), empty, noBucket, LevelContainer(a), Draw(Bucket({a, b}), 1)};
    sequence.CreateLevelSequence();
    EXPECT_EQ(Queue(sequence), (std::vector{a, b}));  // the bucket can only give b
    // These cases pass silently, unlike a bucket with too few levels, which logs an error.
    EXPECT_EQ(sink.Lines().size(), 0u);
    // A second run starts afresh.
    sequence.TryGetNextLevel();
    // Rebuilding after a level was taken restores the full queue. If usedLevels were not reset, b
    // would count as used and the last draw would fail.
    sequence.CreateLevelSequence();
    EXPECT_EQ(Queue(sequence), (std::vector{a, b}));
    EXPECT_EQ(sequence.usedLevels.size(), 2u);
}

TEST_F(LevelQueue, InsertsGoInFrontAndTheQueueEmpties) {
    LevelSequence sequence;
    EXPECT_EQ(sequence.LevelCount(), 0);  // not built in this process
    sequence.levels = {LevelContainer(a), LevelContainer(b)};
    sequence.CreateLevelSequence();
    LevelsInsert insert;
    insert.levelAssets = {c, d};
    sequence.InsertLevels(insert);
    EXPECT_EQ(Queue(sequence), (std::vector{c, d, a, b}));
    EXPECT_EQ(sequence.LevelCount(), 4);
    // The queue gets the inserts in front, but usedLevels records them in the order they were
    // added, after a and b.
    EXPECT_EQ(sequence.usedLevels, (std::vector{a, b, c, d}));
    std::vector<LevelAssetRef> played;
    while (sequence.HasNext()) played.push_back(sequence.TryGetNextLevel());
    EXPECT_EQ(played, (std::vector{c, d, a, b}));
    // Taking from an empty queue gives null rather than failing.
    EXPECT_EQ(sequence.TryGetNextLevel(), nullptr);
    EXPECT_FALSE(sequence.HasNext());
    EXPECT_EQ(sequence.LevelCount(), 4);  // the count of the last build stays
}

}  // namespace
