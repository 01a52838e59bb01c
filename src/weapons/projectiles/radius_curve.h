#pragma once
// RadiusCurve: a value over a shot's normalised age, as keys joined by
// straight lines and held flat outside them. No keys reads as 1.

#include "engine/content/content_fwd.h"

#include <vector>

namespace Quor::Combat {

struct RadiusKey {
    float time = 0.0f;
    float value = 1.0f;
    static void Describe(Engine::Content::TypeBuilder<RadiusKey>& type);
};

struct RadiusCurve {
    std::vector<RadiusKey> keys;  // by rising time

    float Evaluate(float time) const {
        if (keys.empty()) return 1.0f;
        if (time <= keys.front().time) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const RadiusKey& a = keys[i - 1];
            const RadiusKey& b = keys[i];
            if (time > b.time) continue;
            const float span = b.time - a.time;
            return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
        }
        return keys.back().value;
    }
    static void Describe(Engine::Content::TypeBuilder<RadiusCurve>& type);
};

}  // namespace Quor::Combat
