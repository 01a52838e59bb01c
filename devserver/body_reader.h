#pragma once
// Typed reads of a request body's keys. A missing key, a value of the wrong
// type or one outside its range throws ApiError(ParameterError).

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quor::DevServer {

class BodyReader {
public:
    explicit BodyReader(const nlohmann::json& body) : body(body) {}

    std::int32_t Int32(std::string_view key) const;
    std::int32_t Int32InRange(std::string_view key, std::int32_t min, std::int32_t max) const;
    std::int64_t Int64(std::string_view key) const;
    std::string String(std::string_view key) const;
    bool Bool(std::string_view key) const;
    // An integer or a floating-point number.
    double Number(std::string_view key) const;
    // A list of at most maxSize 64-bit integers.
    std::vector<std::int64_t> Int64List(std::string_view key, std::size_t maxSize) const;
    const nlohmann::json& Object(std::string_view key) const;
    const nlohmann::json& List(std::string_view key) const;

private:
    const nlohmann::json& Value(std::string_view key) const;

    const nlohmann::json& body;
};

}  // namespace Quor::DevServer
