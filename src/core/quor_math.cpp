#include "core/quor_math.h"

#include <climits>
#include <cmath>

namespace Quor::Utils {

namespace {

// A whole value (or NaN, or an infinity) as an int, saturated.
template <typename Real>
int Saturated(Real whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= static_cast<Real>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<Real>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

template <typename Real>
int SaturatingRound(Real value) {
    return Saturated(std::round(value));  // halves away from zero
}

}  // namespace

// Hits and heals round on every step, so the common case stays off the
// library call: below 2^23 in magnitude a float's whole part converts exactly
// and the fraction left is exact, so the halves round away from zero as
// std::round does. Larger values, and NaN, take the general path.
int QuorMath::RoundToInt(float value) {
    if (std::fabs(value) < 8388608.0f) {
        const int whole = static_cast<int>(value);
        const float fraction = value - static_cast<float>(whole);
        if (fraction >= 0.5f) return whole + 1;
        if (fraction <= -0.5f) return whole - 1;
        return whole;
    }
    return SaturatingRound(static_cast<double>(value));
}

int QuorMath::RoundToInt(double value) { return SaturatingRound(value); }

int QuorMath::RoundToInt(long double value) { return SaturatingRound(value); }

int QuorMath::TruncateToInt(double value) { return Saturated(std::trunc(value)); }

int QuorMath::CeilToInt(double value) { return Saturated(std::ceil(value)); }

float QuorMath::Round(float value) { return static_cast<float>(std::round(static_cast<double>(value))); }

}  // namespace Quor::Utils
