/*
 * Checks that rounding sends halves away from zero for float, double and long double, that inputs
 * without an int result get a fixed value, and that a list of layers becomes a bit mask. The float
 * version is also compared with std::round over many values. The tests share no state.
 */
#include "core/quor_math.h"
#include "core/layer_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace Quor::Utils {
namespace {

TEST(QuorMathTest, FloatRoundsHalvesAwayFromZero) {
    struct Case { float value; int expected; };
    // 0.49999997f is the float just below 0.5. Adding 0.5f to it gives 1.0f after float rounding,
    // so a plain add-and-truncate would wrongly return 1.
    const Case cases[] = {
        {2.5f, 3}, {-2.5f, -3}, {1.5f, 2}, {0.5f, 1}, {-0.5f, -1},
        {0.49999997f, 0}, {-0.49999997f, 0}, {2.4f, 2}, {-2.6f, -3}, {0.0f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(QuorMath::RoundToInt(c.value), c.expected) << c.value;
}

// Small floats take a path of their own; it must agree with std::round on
// every half and near-half, and where the two paths meet at 2^23.
TEST(QuorMathTest, FloatAgreesWithStdRoundOnBothSidesOfItsFastPath) {
    auto expect = [](float value) {
        EXPECT_EQ(QuorMath::RoundToInt(value), static_cast<int>(std::round(value))) << value;
    };
    for (int whole = -3000; whole <= 3000; ++whole) {
        const float half = static_cast<float>(whole) + 0.5f;
        expect(half);
        // This and the next line test the closest floats on either side of the half, where an
        // error of one step changes the result.
        expect(std::nextafter(half, 0.0f));
        expect(std::nextafter(half, half * 2.0f));
        expect(static_cast<float>(whole) + 0.25f);
    }
    // From 2^23 = 8388608 upwards a float has no fraction bits; 8388607.5 is the last half below
    // it.
    for (float edge : {8388607.5f, 8388607.0f, 8388608.0f, 8388609.0f, 16777216.0f, 1e9f, 1.4e-45f, 0.9999999f})
        for (float value : {edge, -edge, std::nextafter(edge, 0.0f), -std::nextafter(edge, 0.0f)}) expect(value);
}

TEST(QuorMathTest, DoubleRoundsHalvesAwayFromZeroNotToEven) {
    struct Case { double value; int expected; };
    // Rounding to even would give 0 for 0.5 and 2 for 2.5. The 1e9 case would lose its half if
    // narrowed to float.
    const Case cases[] = {{-0.5, -1}, {0.5, 1}, {2.5, 3}, {3.5, 4}, {-3.5, -4}, {1e9 + 0.5, 1000000001}};
    for (const Case& c : cases) EXPECT_EQ(QuorMath::RoundToInt(c.value), c.expected) << c.value;
    EXPECT_EQ(QuorMath::RoundToInt(2.5L), 3);
    EXPECT_EQ(QuorMath::RoundToInt(-0.5L), -1);
}

TEST(QuorMathTest, ValuesWithoutAnIntResultSaturate) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(QuorMath::RoundToInt(std::nan("")), 0);
    EXPECT_EQ(QuorMath::RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(QuorMath::RoundToInt(inf), INT_MAX);
    EXPECT_EQ(QuorMath::RoundToInt(-inf), INT_MIN);
    EXPECT_EQ(QuorMath::RoundToInt(3e9), INT_MAX);
    EXPECT_EQ(QuorMath::RoundToInt(-3e9f), INT_MIN);
    // Rounds up to 2147483647, which is INT_MAX itself, so the limit is reached by a value still
    // in range.
    EXPECT_EQ(QuorMath::RoundToInt(2147483646.6), INT_MAX);
    EXPECT_EQ(QuorMath::RoundToInt(-2147483648.4), INT_MIN);
    EXPECT_EQ(QuorMath::RoundToInt(std::numeric_limits<long double>::quiet_NaN()), 0);
}

TEST(QuorMathTest, RoundReturnsAFloat) {
    EXPECT_EQ(QuorMath::Round(3.5f), 4.0f);
    EXPECT_EQ(QuorMath::Round(-3.5f), -4.0f);
    EXPECT_EQ(QuorMath::Round(0.49999997f), 0.0f);
    EXPECT_TRUE(std::isnan(QuorMath::Round(std::nanf(""))));
    EXPECT_EQ(QuorMath::Round(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
}

TEST(LayerUtilTest, MaskIsTheOrOfTheLayerBits) {
    // Bits 8 and 9: 256 + 512 = 768.
    EXPECT_EQ(LayerUtil::GetMask({Layer::Enemy, Layer::FlyingEnemy}), 768);
    // Bit 31 is the sign bit of an int, hence the negative mask.
    EXPECT_EQ(LayerUtil::GetMask({Layer::Outline}), INT_MIN);
    EXPECT_EQ(LayerUtil::GetMask({}), 0);
    // A repeated layer sets the same bit again; adding would carry into bit 11.
    EXPECT_EQ(LayerUtil::GetMask({Layer::Wall, Layer::Wall}), 1 << 10);
    // Values outside 0..31 shift modulo 32.
    EXPECT_EQ(LayerUtil::GetMask({static_cast<Layer>(40)}), 1 << 8);
    const Layer list[] = {Layer::Default, Layer::Player};
    EXPECT_EQ(LayerUtil::GetMask(std::span<const Layer>(list)), 1 | (1 << 11));
}

}  // namespace
}  // namespace Quor::Utils
