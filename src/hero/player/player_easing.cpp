/*
 * Turns an ease name and a linear fraction into the eased fraction, by a chain of exact name tests
 * that ends in t itself.
 */
#include "hero/player/player_easing.h"

#include <algorithm>
#include <cmath>

namespace Quor::Easing {

float Evaluate(std::string_view ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == "InQuad") return t * t;
    if (ease == "OutQuad") return 1.0f - (1.0f - t) * (1.0f - t);
    // The halves meet at 0.5: t = 0.25 gives 0.125, and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    if (ease == "InOutQuad") return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    if (ease == "InCubic") return t * t * t;
    if (ease == "OutCubic") return 1.0f - std::pow(1.0f - t, 3.0f);
    if (ease == "InQuint") return std::pow(t, 5.0f);
    if (ease == "OutQuint") return 1.0f - std::pow(1.0f - t, 5.0f);
    if (ease == "InSine") return 1.0f - std::cos(t * 1.5707964f);
    if (ease == "OutSine") return std::sin(t * 1.5707964f);
    return t;
}

}  // namespace Quor::Easing
