#pragma once
// Reading authored list assets (JSON under content/lists/). Field names are
// the members' names; a reference to a sprite, template or sound is a path,
// written as text or as {"asset"|"template"|"sprite"|"sfx": PATH}.
// Internal to .cpp files (heavy include).

#include "server/equipment/item_visual_references.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Quor::Registries::AuthoredJson {

using Json = nlohmann::ordered_json;

// The parsed file, or none (logged) when it cannot be read or parsed.
std::optional<Json> LoadFile(const std::string& path);
// Reads obj[key] as a reference path when present.
void RefField(const Json& obj, const char* key, std::string& member);
// The list under key; an empty array when missing or not a list (logged).
const Json& ListField(const Json& obj, const char* key, const std::string& assetName);

void from_json(const Json& j, Color& value);
void from_json(const Json& j, ItemVisualReferences& value);

}  // namespace Quor::Registries::AuthoredJson

namespace Quor::Registries {
// ADL hooks so records holding visuals read them as fields.
inline void from_json(const nlohmann::ordered_json& j, Color& value) { AuthoredJson::from_json(j, value); }
inline void from_json(const nlohmann::ordered_json& j, ItemVisualReferences& value) {
    AuthoredJson::from_json(j, value);
}
}  // namespace Quor::Registries
