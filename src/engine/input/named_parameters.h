#pragma once
// Reading the authored lists of processors, interactions and composites:
// "Press(behavior=2)", "Tap(duration=0.2),MultiTap",
// "2DVector(normalize=false)". Values are numbers or true/false.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Input {

struct NamedParameters {
    std::string name;
    std::map<std::string, float, std::less<>> values;

    // The value named so, else fallback.
    float Get(std::string_view key, float fallback) const;
};

// The entries of a comma-separated list; nothing for an empty text; none
// (nullopt) when the text does not read as such a list.
std::optional<std::vector<NamedParameters>> ParseNamedList(std::string_view text);

}  // namespace Engine::Input
