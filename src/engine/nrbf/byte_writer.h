#pragma once
// Little-endian appending to a byte buffer.

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Nrbf {

class ByteWriter {
public:
    // Little-endian integers.
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void U64(std::uint64_t v);
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    // 7-bit encoded length, then the bytes; throws std::length_error above 2^31-1 bytes.
    void LengthPrefixedString(std::string_view text);
    // The code point as UTF-8; throws Engine::ProgrammingError above U+10FFFF.
    void Utf8Char(char32_t code);

    // Everything written so far (may be moved out).
    std::vector<std::uint8_t>& Bytes() { return bytes; }

private:
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine::Nrbf
