/*
 * Computes the points of a move from b by the change c: an ease turns elapsed time into a progress
 * from 0 to 1 through Progress, shapes it into a factor and scales c by that. Sampling changes no
 * state, so samples may be taken in any order; Custom alone depends on a curve set beforehand.
 * DescribeEnum ties the ease names to the enum values.
 */
#include "presentation/tween/easing_functions.h"

#include "presentation/tween/ease_type.h"
#include "engine/content/type_builder.h"

#include <algorithm>
#include <cmath>

namespace Quor::Tween {

namespace {

// The progress t / d with t clamped to [0, d]; a duration of 0 or less
// (never made by the move tween) counts as done.
float Progress(float t, float d) {
    // Written as a negated test so that a NaN duration also counts as done.
    if (!(d > 0.0f)) return 1.0f;
    return std::clamp(t, 0.0f, d) / d;
}

}  // namespace

void DescribeEnum(Engine::Content::EnumNames<EaseType>& names) {
    names.Add("Linear", EaseType::Linear)
        .Add("InOutQuint", EaseType::InOutQuint)
        .Add("InExpo", EaseType::InExpo)
        .Add("OutCirc", EaseType::OutCirc)
        .Add("OutBack", EaseType::OutBack)
        .Add("Custom", EaseType::Custom);
}

glm::vec3 Linear::Sample(float t, float d, glm::vec3 b, glm::vec3 c) const { return b + c * Progress(t, d); }

glm::vec3 InOutQuint::Sample(float t, float d, glm::vec3 b, glm::vec3 c) const {
    const float s = Progress(t, d) * 2.0f;
    // Progress 0.25 gives s = 0.5 and a factor of 0.5 × 0.03125 = 0.015625; progress 0.75 gives u
    // = -0.5 and 0.984375, its mirror image.
    if (s < 1.0f) return b + (c * 0.5f) * (s * s * s * s * s);
    const float u = s - 2.0f;
    return b + (c * 0.5f) * (u * u * u * u * u + 2.0f);
}

glm::vec3 InExpo::Sample(float t, float d, glm::vec3 b, glm::vec3 c) const {
    return b + c * std::pow(2.0f, 10.0f * (Progress(t, d) - 1.0f));
}

glm::vec3 OutCirc::Sample(float t, float d, glm::vec3 b, glm::vec3 c) const {
    const float u = Progress(t, d) - 1.0f;
    return b + c * std::sqrt(std::max(0.0f, 1.0f - u * u));
}

glm::vec3 OutBack::Sample(float t, float d, glm::vec3 b, glm::vec3 c) const {
    const float u = Progress(t, d) - 1.0f;
    // The factor is 0 at u = -1 and 1 at u = 0; in between, progress 0.58 gives u = -0.42 and a
    // factor of about 1.1, the overshoot.
    return b + c * ((OutBackConst + 1.0f) * u * u * u + OutBackConst * u * u + 1.0f);
}

glm::vec3 Custom::Sample(float t, float d, glm::vec3 b, glm::vec3 c) const {
    if (!curve) return b;
    return b + c * curve->Evaluate(Progress(t, d));
}

}  // namespace Quor::Tween
