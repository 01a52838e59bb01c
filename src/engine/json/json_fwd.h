#pragma once
// Light declarations of the JSON value type, for headers that only pass
// values by reference. Objects keep their members in insertion order.

#include <nlohmann/json_fwd.hpp>

namespace Engine::Json {
using Value = nlohmann::ordered_json;
class RawJson;
}  // namespace Engine::Json
