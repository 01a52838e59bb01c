#include "engine/random/random.h"
#include "engine/runtime/runtime.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Runtime::Get().Reset(); }
};

TEST_F(RandomTest, FloatRangeIncludesBothEndsAndAcceptsThemInEitherOrder) {
    struct Case {
        float min, max;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-3.0f, 2.5f}, Case{5.0f, -5.0f}, Case{2.0f, 2.0f}}) {
        const float low = std::min(c.min, c.max), high = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float value = Random::Range(c.min, c.max);
            ASSERT_GE(value, low) << c.min << ".." << c.max;
            ASSERT_LE(value, high) << c.min << ".." << c.max;
        }
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST_F(RandomTest, IntRangeExcludesItsUpperEndAndReachesEveryOtherValue) {
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 4000; ++i) {
        const int value = Random::Range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        ++seen[value - 3];
    }
    for (int count : seen) EXPECT_GT(count, 0);
    // The widest range an int can span stays inside it, and both halves are reached.
    const int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    bool below = false, above = false;
    for (int i = 0; i < 200; ++i) {
        const int value = Random::Range(lowest, highest);
        ASSERT_LT(value, highest);
        (value < 0 ? below : above) = true;
    }
    EXPECT_TRUE(below && above);
    // Each value of a small range comes up about equally often.
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 30000; ++i) ++counts[Random::Range(0, 3)];
    for (int count : counts) EXPECT_NEAR(count, 10000, 600);
    // An empty range gives its lower end instead of drawing from nothing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST_F(RandomTest, TheSameSeedReplaysTheSameDraws) {
    auto draws = [] {
        std::vector<double> values;
        for (int i = 0; i < 8; ++i) values.push_back(i % 2 ? Random::Range(0, 1000) : Random::Value());
        return values;
    };
    Random::InitState(42);
    const auto first = draws();
    Random::InitState(42);
    EXPECT_EQ(draws(), first);
    Random::InitState(43);
    EXPECT_NE(draws(), first);
}

TEST_F(RandomTest, AScriptAnswersTheNextDrawsInOrderThenTheGeneratorResumes) {
    Random::InitState(7);
    const float unscripted = Random::Value();
    Random::InitState(7);
    Random::Script({0.25, 2.9});
    Random::Script({-1.0});
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::Range(0, 10), 2);  // an int draw takes the integer part
    EXPECT_EQ(Random::Range(0.0f, 1.0f), -1.0f);  // scripted values are given as they are
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    EXPECT_EQ(Random::Value(), unscripted);  // the script did not advance the generator
}

TEST_F(RandomTest, PresentationDrawsLeaveTheGameplayStreamAloneAndRepeatWithTheSeed) {
    auto gameplay = [] {
        std::vector<int> values;
        for (int i = 0; i < 8; ++i) values.push_back(Random::Range(0, 1'000'000));
        return values;
    };
    auto presentation = [](int count) {
        std::vector<int> values;
        for (int i = 0; i < count; ++i) values.push_back(Random::PresentationRange(0, 1'000'000));
        return values;
    };
    Random::InitState(11);
    const auto plain = gameplay();
    Random::InitState(11);
    const auto cosmetic = presentation(100);
    EXPECT_EQ(gameplay(), plain);  // a hundred cosmetic picks shifted nothing
    Random::InitState(11);
    EXPECT_EQ(presentation(100), cosmetic);  // seeded by the same run seed
    EXPECT_NE(std::vector<int>(cosmetic.begin(), cosmetic.begin() + 8), plain);  // its own stream
    // A script answers gameplay draws only.
    Random::InitState(11);
    Random::Script({3.0});
    EXPECT_EQ(Random::PresentationRange(0, 1'000'000), cosmetic.front());
    EXPECT_EQ(Random::ScriptedLeft(), 1u);
    EXPECT_EQ(Random::PresentationRange(4, 4), 4);
}

TEST_F(RandomTest, ResetDropsTheScriptAndRestoresTheDefaultSeed) {
    Random::InitState(Random::kDefaultSeed);
    const int fromDefault = Random::Range(0, 1'000'000);
    Random::InitState(99);
    Random::Script({1.0, 2.0});
    Runtime::Get().Reset();
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    EXPECT_EQ(Random::Range(0, 1'000'000), fromDefault);
}

}  // namespace
}  // namespace Engine
