/*
 * Decodes integers, strings and characters from a byte span while advancing one shared position.
 * Fixed-size reads go through Require before touching the bytes, and the composite reads build on
 * U8 and I32. Failures end in Fail, which throws, so a method that goes on past a check can rely
 * on it.
 */
#include "engine/nrbf/byte_reader.h"

#include <fmt/core.h>

namespace Engine::Nrbf {

void ByteReader::Fail(std::size_t at, const std::string& what) const { throw ParseError(at, what); }

void ByteReader::Require(std::size_t count, const char* what) const {
    // Comparing with Remaining() rather than adding count to position keeps a huge count from
    // overflowing the sum.
    if (count > Remaining())
        Fail(position, fmt::format("truncated {0}: needs {1} bytes, {2} left", what, count, Remaining()));
}

const std::uint8_t* ByteReader::Take(std::size_t count, const char* what) {
    Require(count, what);
    const std::uint8_t* start = bytes.data() + position;
    position += count;
    return start;
}

std::uint8_t ByteReader::U8() {
    Require(1, "record");
    return bytes[position++];
}

std::uint16_t ByteReader::U16() {
    Require(2, "value");
    std::uint16_t v = static_cast<std::uint16_t>(bytes[position] | (bytes[position + 1] << 8));
    position += 2;
    return v;
}

std::uint32_t ByteReader::U32() {
    Require(4, "value");
    std::uint32_t v = 0;
    // Goes from the highest byte down, so 78 56 34 12 yields 0x12345678 whatever the byte order of
    // the host.
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[position + static_cast<std::size_t>(i)];
    position += 4;
    return v;
}

std::uint64_t ByteReader::U64() {
    Require(8, "value");
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | bytes[position + static_cast<std::size_t>(i)];
    position += 8;
    return v;
}

std::int32_t ByteReader::Count(const char* what) {
    // Saved before the read so that the error names where the field starts, not where it ends.
    std::size_t at = position;
    std::int32_t value = I32();
    if (value < 0) Fail(at, fmt::format("negative {0} {1}", what, value));
    return value;
}

std::string ByteReader::LengthPrefixedString(const char* what) {
    std::size_t at = position;
    std::uint32_t length = 0;
    // Each byte adds seven bits, lowest group first: AC 02 gives 0x2C + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
        if (shift == 35) Fail(at, fmt::format("length prefix of {0} longer than five bytes", what));
        std::uint8_t byte = U8();
        // Four bytes fill bits 0 to 27, leaving bits 28 to 30 for the fifth; a fifth byte with its
        // continuation bit set is also above 0x07 and fails here.
        if (shift == 28 && byte > 0x07) Fail(at, fmt::format("length of {0} exceeds 2^31-1", what));
        length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    // Checked before the string is built, so an oversized length allocates nothing.
    if (length > Remaining())
        Fail(at, fmt::format("{0} of {1} bytes exceeds the {2} bytes left", what, length, Remaining()));
    std::string text(reinterpret_cast<const char*>(bytes.data() + position), length);
    position += length;
    return text;
}

char32_t ByteReader::Utf8Char() {
    std::size_t at = position;
    std::uint8_t lead = U8();
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0) { extra = 1; code = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; code = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; code = lead & 0x07; }
    else Fail(at, "invalid UTF-8 lead byte in char");
    for (int i = 0; i < extra; ++i) {
        std::uint8_t next = U8();
        if ((next & 0xC0) != 0x80) Fail(at, "invalid UTF-8 continuation byte in char");
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 0x29 =
        // U+00E9.
        code = (code << 6) | (next & 0x3F);
    }
    // Three payload bits in the lead plus eighteen more can reach 0x1FFFFF, hence the separate
    // upper limit.
    if (code > 0x10FFFF) Fail(at, "char beyond U+10FFFF");
    return code;
}

}  // namespace Engine::Nrbf
