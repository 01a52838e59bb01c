#pragma once
// AnimationCurve: a value over time given by keys (time, value, in and out
// tangents), evaluated by cubic Hermite interpolation between neighbouring
// keys and held at the first or last key's value outside them. Authored as
//   {"keys":[{"time":0,"value":1,"inTangent":0,"outTangent":0}]}
// A curve without keys evaluates to 0; one key gives its value everywhere.

#include "engine/content/content_fwd.h"

#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) arriving at and leaving the key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    static void Describe(Content::TypeBuilder<Keyframe>& type);
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A flat curve: two keys from timeStart to timeEnd, both at value.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // The curve's value at time; keys authored out of time order are taken in
    // time order. A NaN time gives the first key's value.
    float Evaluate(float time) const;

    // The keys as authored or set.
    const std::vector<Keyframe>& Keys() const { return keys; }
    std::size_t Length() const { return keys.size(); }
    // Adds a key, kept in time order; returns its index.
    std::size_t AddKey(Keyframe key);

    static void Describe(Content::TypeBuilder<AnimationCurve>& type);

private:
    std::vector<Keyframe> keys;
};

}  // namespace Engine
