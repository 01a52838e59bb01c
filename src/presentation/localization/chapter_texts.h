#pragma once
// The texts of a chapter in the current language, from its string-table keys.
// (The chapter record lives below the string tables, so its texts are read here.)

#include <string>

namespace Quor::Registries {
struct Chapter;
}

namespace Quor::Localization {

// The chapter's name key, looked up without upper-casing; a missing key gives "-key-" (logged).
std::string LocalizedName(const Registries::Chapter& chapter);
// The same for the chapter's description key.
std::string LocalizedDescription(const Registries::Chapter& chapter);

}  // namespace Quor::Localization
