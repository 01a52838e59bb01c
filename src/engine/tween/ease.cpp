/*
 * Turns linear progress into eased progress with closed formulas and no stored state. Evaluate
 * settles both ends first, then picks the formula by ease. The power and bounce eases get their
 * mirrored form from 1 - f(1 - p), and their InOut forms join two half-size copies that meet at
 * 0.5.
 */
#include "engine/tween/ease.h"

#include "engine/content/type_builder.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
// About 2.595. The larger factor makes up for InOutBack halving its result: at p = 0.25 it still
// dips to about -0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Repeated multiplication takes a negative base too, which InOutBack needs for 2p - 2.
float Power(float p, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= p;
    return r;
}
float InPow(float p, int n) { return Power(p, n); }
float OutPow(float p, int n) { return 1.0f - Power(1.0f - p, n); }
float InOutPow(float p, int n) {
    return p < 0.5f ? Power(2.0f, n - 1) * Power(p, n) : 1.0f - Power(-2.0f * p + 2.0f, n) * 0.5f;
}
// Four falling arcs, each a quarter of the height of the one before.
float OutBounce(float p) {
    // n is d squared, so the first arc reaches exactly 1 at p = 1/d. The later arcs are centred on
    // their low points and also meet at 1; change one constant and the curve jumps.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (p < 1.0f / d) return n * p * p;
    if (p < 2.0f / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float p) {
    // The ends are returned exactly, as some formulas miss them: InExpo at 0 would give 2^-10,
    // about 0.001.
    if (!(p > 0.0f)) return 0.0f;  // NaN too
    if (p >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return p;
        case Ease::InSine: return 1.0f - std::cos(p * kPi * 0.5f);
        case Ease::OutSine: return std::sin(p * kPi * 0.5f);
        case Ease::InOutSine: return -(std::cos(kPi * p) - 1.0f) * 0.5f;
        case Ease::InQuad: return InPow(p, 2);
        case Ease::OutQuad: return OutPow(p, 2);
        case Ease::InOutQuad: return InOutPow(p, 2);
        case Ease::InCubic: return InPow(p, 3);
        case Ease::OutCubic: return OutPow(p, 3);
        case Ease::InOutCubic: return InOutPow(p, 3);
        case Ease::InQuart: return InPow(p, 4);
        case Ease::OutQuart: return OutPow(p, 4);
        case Ease::InOutQuart: return InOutPow(p, 4);
        case Ease::InQuint: return InPow(p, 5);
        case Ease::OutQuint: return OutPow(p, 5);
        case Ease::InOutQuint: return InOutPow(p, 5);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * p - 10.0f);
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * p);
        case Ease::InOutExpo:
            return p < 0.5f ? std::pow(2.0f, 20.0f * p - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * p + 10.0f)) * 0.5f;
        case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - p * p));
        case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1.0f - (p - 1.0f) * (p - 1.0f)));
        case Ease::InOutCirc:
            return p < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * p * p))) * 0.5f
                            : (std::sqrt(std::max(0.0f, 1.0f - Power(-2.0f * p + 2.0f, 2))) + 1.0f) * 0.5f;
        // Negative until p is about 0.63; at p = 0.5 it is 0.338 - 0.425, about -0.088.
        case Ease::InBack: return (kBack + 1.0f) * p * p * p - kBack * p * p;
        case Ease::OutBack: {
            const float u = p - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return p < 0.5f ? (Power(2.0f * p, 2) * ((kBackInOut + 1.0f) * 2.0f * p - kBackInOut)) * 0.5f
                            : (Power(2.0f * p - 2.0f, 2) * ((kBackInOut + 1.0f) * (p * 2.0f - 2.0f) + kBackInOut) + 2.0f) *
                                  0.5f;
        // At p = 0.5, OutBounce gives 0.765625, so this gives 0.234375.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - p);
        case Ease::OutBounce: return OutBounce(p);
        case Ease::InOutBounce:
            return p < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * p)) * 0.5f : (1.0f + OutBounce(2.0f * p - 1.0f)) * 0.5f;
    }
    // Reached only by a value that is none of the enumerators; it moves linearly.
    return p;
}

// A new ease needs its name here as well as a case in Evaluate.
void DescribeEnum(Content::EnumNames<Ease>& names) {
    names.Add("Linear", Ease::Linear)
        .Add("InSine", Ease::InSine).Add("OutSine", Ease::OutSine).Add("InOutSine", Ease::InOutSine)
        .Add("InQuad", Ease::InQuad).Add("OutQuad", Ease::OutQuad).Add("InOutQuad", Ease::InOutQuad)
        .Add("InCubic", Ease::InCubic).Add("OutCubic", Ease::OutCubic).Add("InOutCubic", Ease::InOutCubic)
        .Add("InQuart", Ease::InQuart).Add("OutQuart", Ease::OutQuart).Add("InOutQuart", Ease::InOutQuart)
        .Add("InQuint", Ease::InQuint).Add("OutQuint", Ease::OutQuint).Add("InOutQuint", Ease::InOutQuint)
        .Add("InExpo", Ease::InExpo).Add("OutExpo", Ease::OutExpo).Add("InOutExpo", Ease::InOutExpo)
        .Add("InCirc", Ease::InCirc).Add("OutCirc", Ease::OutCirc).Add("InOutCirc", Ease::InOutCirc)
        .Add("InBack", Ease::InBack).Add("OutBack", Ease::OutBack).Add("InOutBack", Ease::InOutBack)
        .Add("InBounce", Ease::InBounce).Add("OutBounce", Ease::OutBounce).Add("InOutBounce", Ease::InOutBounce);
}

}  // namespace Engine
