#pragma once
// Spells out expected NRBF bytes in tests: records as the format lays them.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Engine::Nrbf::Testing {

class ByteBuilder {
public:
    ByteBuilder& U8(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    ByteBuilder& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    ByteBuilder& Str(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        bytes.push_back(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // The header record the formatter writes: root id 1, no headers, version 1.0.
    ByteBuilder& Header(std::int32_t rootId = 1) {
        U8({0});
        I32(rootId).I32(-1).I32(1).I32(0);
        return *this;
    }
    ByteBuilder& End() { return U8({11}); }

    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine::Nrbf::Testing
