/*
 * Turns authored text into names with float parameters in two levels: ParseNamedList splits at the
 * commas outside parentheses, and ParseEntry reads each piece. One malformed entry makes the whole
 * list nullopt, while blank text gives an empty list.
 */
#include "engine/input/named_parameters.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine::Input {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool IsName(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::optional<float> ParseValue(std::string_view text) {
    if (text == "true") return 1.0f;
    if (text == "false") return 0.0f;
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses text such as
    // 0.2s; isfinite refuses inf and nan, which from_chars does parse.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<NamedParameters> ParseEntry(std::string_view entry) {
    entry = Trim(entry);
    NamedParameters result;
    const std::size_t open = entry.find('(');
    if (open == std::string_view::npos) {
        if (!IsName(entry)) return std::nullopt;
        result.name = std::string(entry);
        return result;
    }
    if (entry.back() != ')') return std::nullopt;
    const std::string_view name = Trim(entry.substr(0, open));
    if (!IsName(name)) return std::nullopt;
    result.name = std::string(name);
    // For Tap(duration=0.2), open is 3 and the size 17, so this takes 12 characters from index 4:
    // duration=0.2.
    std::string_view inner = entry.substr(open + 1, entry.size() - open - 2);
    while (!Trim(inner).empty()) {
        const std::size_t comma = inner.find(',');
        const std::string_view pair = inner.substr(0, comma);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = Trim(pair.substr(0, equals));
        const auto value = ParseValue(Trim(pair.substr(equals + 1)));
        if (!IsName(key) || !value) return std::nullopt;
        // A key given twice keeps its last value.
        result.values[std::string(key)] = *value;
        if (comma == std::string_view::npos) break;
        inner.remove_prefix(comma + 1);
    }
    return result;
}

}  // namespace

float NamedParameters::Get(std::string_view key, float fallback) const {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

std::optional<std::vector<NamedParameters>> ParseNamedList(std::string_view text) {
    std::vector<NamedParameters> entries;
    if (Trim(text).empty()) return entries;
    int depth = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // A comma is imagined past the end so that the last entry is closed by the same branch as
        // the others. In Tap(duration=0.2),MultiTap the comma at 17 ends the first entry and the
        // one at 26, the text's size, ends the second. A real trailing comma leaves an empty
        // entry, which is refused.
        const char c = i < text.size() ? text[i] : ',';
        if (c == '(') ++depth;
        else if (c == ')' && --depth < 0) return std::nullopt;
        else if (c == ',' && depth == 0) {
            auto entry = ParseEntry(text.substr(begin, i - begin));
            if (!entry) return std::nullopt;
            entries.push_back(std::move(*entry));
            begin = i + 1;
        }
    }
    if (depth != 0) return std::nullopt;
    return entries;
}

}  // namespace Engine::Input
