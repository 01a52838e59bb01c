#pragma once
// A colour with linear 0..1 channels, as authored in content: {r,g,b,a},
// [r,g,b,a] or "#RRGGBB" / "#RRGGBBAA".

namespace Engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Engine
