#pragma once
// The tags the game gives its objects in content and compares at run time.

#include <string_view>

namespace Quor::Tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Wall = "Wall";

}  // namespace Quor::Tags
