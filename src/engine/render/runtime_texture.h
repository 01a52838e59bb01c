#pragma once
// RuntimeTextures: pictures made while running (the text glyph atlas), kept by
// name beside the PNG files, so materials name either the same way. A drawing
// backend uploads one again when its change count moves.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RuntimeTexture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows bottom up, 4 bytes a texel
    std::uint64_t changeCount = 0;
};

class RuntimeTextures {
public:
    // Names start with this, which no content path does.
    static constexpr std::string_view kPrefix = "runtime:";

    // The texture of that name, made empty when new; bump changeCount after
    // changing its pixels.
    static RuntimeTexture& Edit(const std::string& name);
    // The texture of that name, or nullptr.
    static const RuntimeTexture* Find(const std::string& name);
};

}  // namespace Engine
