/*
 * Converts identifiers between 16 bytes and hexadecimal text. Parse picks the layout by length
 * alone and leaves the digit and hyphen checks to ParseDigits, while ToString writes the hyphens
 * at the same byte positions, so its output parses back to the same bytes.
 */
#include "engine/json/guid.h"

namespace Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Indexes text without bounds checks: the caller must pass exactly 36 characters when hyphenated,
// or 32 when not.
std::optional<Guid> ParseDigits(std::string_view text, bool hyphenated) {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        // Hyphens stand before bytes 4, 6, 8 and 10, which are text positions 8, 13, 18 and 23.
        if (hyphenated && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        int high = HexDigit(text[pos]);
        int low = HexDigit(text[pos + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For example, "3f" gives 3 * 16 + 15 = 63.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
        pos += 2;
    }
    return Guid(bytes);
}
}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() == 32) return ParseDigits(text, false);
    if (text.size() == 36) return ParseDigits(text, true);
    if (text.size() == 38) {
        bool braces = text.front() == '{' && text.back() == '}';
        bool parens = text.front() == '(' && text.back() == ')';
        // Both ends must be of the same kind, so "{...)" is refused.
        if (braces || parens) return ParseDigits(text.substr(1, 36), true);
    }
    return std::nullopt;
}

std::string Guid::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0f]);
    }
    return text;
}

bool Guid::IsEmpty() const {
    for (auto b : bytes)
        if (b != 0) return false;
    return true;
}

}  // namespace Engine
