/*
 * Turns members of a JSON request body into plain C++ values and refuses those that do not fit.
 * Each read goes through Value, which demands the key, and then checks the type. The integer reads
 * build on each other, from 64 bits to 32 bits to a given range, so the first check that fails
 * names the problem. Refuse always throws, so callers never get a substitute value. Object and
 * List return references into the body, which must outlive them.
 */
#include "devserver/body_reader.h"

#include "devserver/api_error.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Quor::DevServer {

namespace {

[[noreturn]] void Refuse(std::string_view key, std::string_view what) {
    throw ApiError(ResultCode::ParameterError, "Parameter '" + std::string(key) + "' " + std::string(what));
}

std::int64_t Int64Of(const nlohmann::json& value, std::string_view key) {
    // Unsigned values come first because is_number_integer accepts them too. 9223372036854775807
    // passes, while one more is refused here instead of turning negative in the cast.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Refuse(key, "is out of range");
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    }
    // Goes by the stored type, not the value: 5.0 is a floating-point number and is refused.
    if (!value.is_number_integer()) Refuse(key, "must be an integer");
    return value.get<std::int64_t>();
}

}  // namespace

const nlohmann::json& BodyReader::Value(std::string_view key) const {
    // A body that is not an object finds nothing and reports the key as missing. A null member is
    // found, and fails the caller's type check instead.
    const auto it = body.find(key);
    if (it == body.end()) Refuse(key, "is missing");
    return *it;
}

std::int64_t BodyReader::Int64(std::string_view key) const { return Int64Of(Value(key), key); }

std::int32_t BodyReader::Int32(std::string_view key) const {
    const std::int64_t value = Int64(key);
    // Compared in 64 bits before narrowing; 2147483648 would otherwise become a negative number.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Refuse(key, "is out of range");
    return static_cast<std::int32_t>(value);
}

std::int32_t BodyReader::Int32InRange(std::string_view key, std::int32_t min, std::int32_t max) const {
    const std::int32_t value = Int32(key);
    if (value < min || value > max) Refuse(key, "is out of range");
    return value;
}

std::string BodyReader::String(std::string_view key) const {
    const auto& value = Value(key);
    if (!value.is_string()) Refuse(key, "must be a text");
    return value.get<std::string>();
}

double BodyReader::Number(std::string_view key) const {
    const auto& value = Value(key);
    if (!value.is_number()) Refuse(key, "must be a number");
    return value.get<double>();
}

std::vector<std::int64_t> BodyReader::Int64List(std::string_view key, std::size_t maxSize) const {
    const auto& list = List(key);
    // Checked before any memory is reserved or any entry read.
    if (list.size() > maxSize) Refuse(key, "has too many entries");
    std::vector<std::int64_t> values;
    values.reserve(list.size());
    for (const auto& value : list) values.push_back(Int64Of(value, key));
    return values;
}

const nlohmann::json& BodyReader::Object(std::string_view key) const {
    const auto& value = Value(key);
    if (!value.is_object()) Refuse(key, "must be an object");
    return value;
}

const nlohmann::json& BodyReader::List(std::string_view key) const {
    const auto& value = Value(key);
    if (!value.is_array()) Refuse(key, "must be a list");
    return value;
}

bool BodyReader::Bool(std::string_view key) const {
    const auto& value = Value(key);
    if (!value.is_boolean()) Refuse(key, "must be true or false");
    return value.get<bool>();
}

}  // namespace Quor::DevServer
