// The noise stays in [0, 1], is the same for the same point, moves little
// for a small step, is not flat, and gives its middle value for inputs that
// are not numbers.

#include "engine/noise/perlin_noise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::Noise::Perlin;

TEST(PerlinNoise, StaysInTheUnitRangeAndVariesAcrossAWideGrid) {
    float lowest = 1.0f, highest = 0.0f;
    for (float x = -1500.0f; x < 1500.0f; x += 7.37f)
        for (float y = -40.0f; y < 40.0f; y += 0.61f) {
            const float value = Perlin(x, y);
            ASSERT_GE(value, 0.0f) << x << ", " << y;
            ASSERT_LE(value, 1.0f) << x << ", " << y;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(PerlinNoise, IsRepeatableAndSmooth) {
    for (float x = -20.0f; x < 20.0f; x += 0.37f) {
        const float here = Perlin(x, x + 3.3f);
        EXPECT_EQ(here, Perlin(x, x + 3.3f));
        // The gradient is bounded: a step of 0.001 moves the value by far less than 0.01.
        EXPECT_NEAR(Perlin(x + 0.001f, x + 3.3f), here, 0.01f) << x;
        EXPECT_NEAR(Perlin(x, x + 3.301f), here, 0.01f) << x;
    }
}

TEST(PerlinNoise, LatticePointsAndNonNumbersGiveTheMiddle) {
    EXPECT_FLOAT_EQ(Perlin(3.0f, -7.0f), 0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FLOAT_EQ(Perlin(nan, 0.3f), 0.5f);
    EXPECT_FLOAT_EQ(Perlin(0.3f, inf), 0.5f);
    EXPECT_FLOAT_EQ(Perlin(-inf, -inf), 0.5f);
    const float huge = Perlin(3.0e9f + 0.5f, 0.25f);
    EXPECT_GE(huge, 0.0f);
    EXPECT_LE(huge, 1.0f);
}

}  // namespace
