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

int QuorMath::RoundToInt(float value) { return SaturatingRound(static_cast<double>(value)); }

int QuorMath::RoundToInt(double value) { return SaturatingRound(value); }

int QuorMath::RoundToInt(long double value) { return SaturatingRound(value); }

int QuorMath::TruncateToInt(double value) { return Saturated(std::trunc(value)); }

int QuorMath::CeilToInt(double value) { return Saturated(std::ceil(value)); }

float QuorMath::Round(float value) { return static_cast<float>(std::round(static_cast<double>(value))); }

}  // namespace Quor::Utils
