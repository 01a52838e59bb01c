#pragma once
// Every endpoint's reply class in one table, so the reply fuzzer can pick one
// by the first input byte and the seeder can write that byte for a reply it
// collected. A new reply class gets a row here.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <typeindex>

namespace Quor::Fuzz {

struct ReplyClass {
    std::string_view name;
    std::type_index type;
    // Reads the body into a fresh reply of the class, as the request queue does.
    bool (*read)(std::string_view body);
};

std::span<const ReplyClass> ReplyClasses();

// The row of the class; nothing for a type without one.
std::optional<std::size_t> ReplyClassIndex(std::type_index type);

}  // namespace Quor::Fuzz
