#include "devserver/client_version.h"

#include <cstdint>

namespace Quor::DevServer {

namespace {

// Reads the number at the front of part [pos, next dot) and moves pos past the dot.
std::int64_t NextPart(std::string_view text, std::size_t& pos) {
    std::int64_t value = 0;
    bool digits = true;
    while (pos < text.size() && text[pos] != '.') {
        const char c = text[pos++];
        if (digits && c >= '0' && c <= '9' && value < 1'000'000'000) value = value * 10 + (c - '0');
        else digits = false;
    }
    if (pos < text.size()) ++pos;
    return value;
}

}  // namespace

bool ClientVersionAtLeast(std::string_view version, std::string_view minimum) {
    if (minimum.empty()) return true;
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < version.size() || b < minimum.size()) {
        const std::int64_t left = NextPart(version, a);
        const std::int64_t right = NextPart(minimum, b);
        if (left != right) return left > right;
    }
    return true;
}

}  // namespace Quor::DevServer
