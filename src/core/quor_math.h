#pragma once
// QuorMath: the one rounding rule of the game. Damage, healing, scaling and
// display values are rounded to the nearest whole number with halves away
// from zero (2.5 -> 3, -2.5 -> -3), never to even.
//
// Values without an int result are saturated instead of being undefined:
// NaN gives 0, values above the int range give INT_MAX and values below it
// give INT_MIN.

namespace Quor::Utils {

class QuorMath {
public:
    QuorMath() = delete;

    // Widened to double first, so the float just below 0.5 rounds to 0.
    static int RoundToInt(float value);
    static int RoundToInt(double value);
    // Stands in for exact decimal arithmetic: rounds in the widest floating
    // type, so whole and half values written in decimal stay exact.
    static int RoundToInt(long double value);
    // Widened to double, rounded, narrowed back; NaN and infinities pass through.
    static float Round(float value);
    // Cut toward zero and up to the next whole number, saturated as above.
    static int TruncateToInt(double value);
    static int CeilToInt(double value);
};

}  // namespace Quor::Utils
