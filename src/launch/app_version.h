#pragma once
// The application's version text, sent to the game server at register and
// authenticate and kept in the local settings to notice updates.

#include <string_view>

namespace Quor {

std::string_view ApplicationVersion();

}  // namespace Quor
