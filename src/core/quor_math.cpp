#include "core/quor_math.h"

#include <climits>
#include <cmath>

namespace Quor::Utils {

namespace {

template <typename Real>
int SaturatingRound(Real value) {
    if (std::isnan(value)) return 0;
    Real rounded = std::round(value);  // halves away from zero
    if (rounded >= static_cast<Real>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<Real>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

}  // namespace

int QuorMath::RoundToInt(float value) { return SaturatingRound(static_cast<double>(value)); }

int QuorMath::RoundToInt(double value) { return SaturatingRound(value); }

int QuorMath::RoundToInt(long double value) { return SaturatingRound(value); }

float QuorMath::Round(float value) { return static_cast<float>(std::round(static_cast<double>(value))); }

}  // namespace Quor::Utils
