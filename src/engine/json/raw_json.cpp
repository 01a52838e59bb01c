/*
 * Stores a JSON value once in shared, read-only memory, and reports a missing value and a stored
 * null alike as absent.
 */
#include "engine/json/raw_json.h"

#include <nlohmann/json.hpp>

namespace Engine::Json {

RawJson::RawJson(const Value& value) : value(std::make_shared<const Value>(value)) {}

RawJson::RawJson(Value&& value) : value(std::make_shared<const Value>(std::move(value))) {}

bool RawJson::IsAbsent() const { return !value || value->is_null(); }

const Value& RawJson::Get() const {
    // Static, so the returned reference stays valid.
    static const Value null;
    return value ? *value : null;
}

}  // namespace Engine::Json
