#pragma once
// Dotted client versions ("1.2.3"), compared number by number.

#include <string_view>

namespace Quor::DevServer {

// True when version is at least minimum; an empty minimum accepts every version.
// Parts that are not numbers count as 0, so "1.2.x" compares as "1.2.0".
bool ClientVersionAtLeast(std::string_view version, std::string_view minimum);

}  // namespace Quor::DevServer
