/*
 * Evaluates a curve in two steps: find the two keys around the time, then blend them by a cubic.
 * The search needs keys in time order. The constructor and AddKey establish that order, but keys
 * bound through Describe can come in any, so Evaluate checks on each call. Every sort is stable,
 * so keys of equal time keep their given order.
 */
#include "engine/anim/animation_curve.h"

#include "engine/content/type_builder.h"

#include <algorithm>

namespace Engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Cubic Hermite between two keys, with the tangents scaled by the segment length.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    // Negated so that a NaN span also leaves here, before the division.
    if (!(span > 0.0f)) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Halfway, s = 0.5 gives weights 0.5, 0.125, 0.5 and -0.125: flat keys of 0 and 10 blend to 5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float EvaluateSorted(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) return 0.0f;
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after time; the one before it starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    // Time is now strictly between the first and last key, so next is neither begin nor end.
    return Hermite(*(next - 1), *next, time);
}

}  // namespace

void Keyframe::Describe(Content::TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    std::stable_sort(this->keys.begin(), this->keys.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value, 0.0f, 0.0f}, Keyframe{timeEnd, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // From (0, 2) to (4, 10) the slope is 2; equal times give 0 instead of dividing by zero.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    // Authored keys arrive in file order; most curves are already sorted.
    if (std::is_sorted(keys.begin(), keys.end(), EarlierKey)) return EvaluateSorted(keys, time);
    // Sorts a copy, so Keys() still returns the authored order.
    std::vector<Keyframe> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), EarlierKey);
    return EvaluateSorted(sorted, time);
}

std::size_t AnimationCurve::AddKey(Keyframe key) {
    if (!std::is_sorted(keys.begin(), keys.end(), EarlierKey)) std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    // A new key goes behind those of equal time: adding time 1 to 0, 1, 2 returns index 2.
    auto at = std::upper_bound(keys.begin(), keys.end(), key, EarlierKey);
    return static_cast<std::size_t>(keys.insert(at, key) - keys.begin());
}

void AnimationCurve::Describe(Content::TypeBuilder<AnimationCurve>& type) { type.Field("keys", &AnimationCurve::keys); }

}  // namespace Engine
