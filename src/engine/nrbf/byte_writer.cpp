/*
 * Appends integers, strings and characters to a growing byte vector in the layout ByteReader
 * decodes. The string and character writers check their limits before the first push, so a refused
 * value leaves the buffer unchanged.
 */
#include "engine/nrbf/byte_writer.h"

#include "engine/object/programming_error.h"

namespace Engine::Nrbf {

void ByteWriter::U16(std::uint16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::U64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::LengthPrefixedString(std::string_view text) {
    // Must come before the cast below, which would silently drop the high bits of a larger size.
    if (text.size() > 0x7FFFFFFFu) throw Engine::ProgrammingError("string longer than 2^31-1 bytes");
    auto length = static_cast<std::uint32_t>(text.size());
    // Sends the low seven bits first, flagged while more follow: 300 becomes AC 02. Lengths under
    // 128 skip the loop, and an empty string is a single zero byte.
    while (length >= 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void ByteWriter::Utf8Char(char32_t code) {
    if (code > 0x10FFFF) throw Engine::ProgrammingError("char beyond U+10FFFF");
    if (code < 0x80) {
        U8(static_cast<std::uint8_t>(code));
    } else if (code < 0x800) {
        U8(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
        U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // For example, U+20AC splits into 2, 2 and 0x2C, giving E2 82 AC.
        U8(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
        U8(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    } else {
        U8(static_cast<std::uint8_t>(0xF0 | (code >> 18)));
        U8(static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3F)));
        U8(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    }
}

}  // namespace Engine::Nrbf
