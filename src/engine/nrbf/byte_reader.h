#pragma once
// Bounds-checked little-endian reading over a byte span. Every read that
// would pass the end throws ParseError naming the offset; the reader catches
// it at its public boundary.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace Engine::Nrbf {

class ParseError : public std::runtime_error {
public:
    ParseError(std::size_t at, const std::string& what) : std::runtime_error(what), offset(at) {}
    std::size_t offset;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : bytes(data) {}

    // Bytes consumed so far: the offset of the next read.
    std::size_t Offset() const { return position; }
    // Bytes left to read.
    std::size_t Remaining() const { return bytes.size() - position; }
    // Throws ParseError with the message and the offset it is about.
    [[noreturn]] void Fail(std::size_t at, const std::string& what) const;
    // Throws unless count more bytes are left.
    void Require(std::size_t count, const char* what) const;

    // The next count bytes, checked and consumed.
    const std::uint8_t* Take(std::size_t count, const char* what);
    // Little-endian unsigned (and I32 signed) integers.
    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::uint64_t U64();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    // An int32 that must be zero or positive; a negative one throws.
    std::int32_t Count(const char* what);
    // A string with a 7-bit encoded length prefix (at most five bytes); a
    // longer prefix, a length above 2^31-1 or past the end throws.
    std::string LengthPrefixedString(const char* what);
    // One UTF-8 encoded character; a bad lead or continuation byte or a code
    // above U+10FFFF throws (overlong forms and surrogates are let through).
    char32_t Utf8Char();

private:
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

}  // namespace Engine::Nrbf
