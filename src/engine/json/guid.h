#pragma once
// A 128-bit identifier with the usual text forms. Written as 36 lowercase
// hexadecimal digits in groups 8-4-4-4-12.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
public:
    Guid() = default;  // all zero
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes(bytes) {}

    // Accepts "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", the same in braces or
    // parentheses, or 32 digits without hyphens; either letter case. Any
    // other text (length, digit or hyphen place) gives nothing.
    static std::optional<Guid> Parse(std::string_view text);

    // The 36-character lowercase form with hyphens; Parse reads it back.
    std::string ToString() const;
    // The 16 bytes in the order the text form writes them.
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes; }
    // True for the all-zero identifier (the default).
    bool IsEmpty() const;

    friend bool operator==(const Guid&, const Guid&) = default;
    friend auto operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> bytes{};
};

}  // namespace Engine
