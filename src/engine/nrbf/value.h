#pragma once
// One member value or array element of an object graph: null, a primitive,
// or a reference to an object (class, array or string) owned by the graph.

#include "engine/nrbf/types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Engine::Nrbf {

class Object;
class ClassObject;
class ArrayObject;

// A UTF-16 code unit or full code point, carried as a code point.
struct Char {
    char32_t code = 0;
    bool operator==(const Char&) const = default;
};
// A decimal in its invariant text form ("12.5"), as the format carries it.
struct Decimal {
    std::shared_ptr<const std::string> text;
    bool operator==(const Decimal& other) const;
};
// 100-nanosecond ticks.
struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};
// Ticks in the low 62 bits, the kind (unspecified, UTC, local) in the top two.
struct DateTime {
    std::uint64_t raw = 0;
    bool operator==(const DateTime&) const = default;
};

class Value {
public:
    // Null by default; otherwise the primitive of exactly the argument's type.
    Value() = default;
    Value(bool v) : data(v) {}
    Value(std::uint8_t v) : data(v) {}
    Value(std::int8_t v) : data(v) {}
    Value(std::int16_t v) : data(v) {}
    Value(std::uint16_t v) : data(v) {}
    Value(std::int32_t v) : data(v) {}
    Value(std::uint32_t v) : data(v) {}
    Value(std::int64_t v) : data(v) {}
    Value(std::uint64_t v) : data(v) {}
    Value(float v) : data(v) {}
    Value(double v) : data(v) {}
    Value(Char v) : data(v) {}
    Value(Decimal v) : data(std::move(v)) {}
    Value(TimeSpan v) : data(v) {}
    Value(DateTime v) : data(v) {}
    // A reference to a graph object; a null pointer gives a null value.
    Value(const Object* object);
    Value(const Object& object) : Value(&object) {}
    // Texts are objects of the graph (Graph::NewString); this stops a literal
    // from silently turning into a boolean.
    Value(const char*) = delete;
    Value(const std::string&) = delete;

    static Value Null() { return {}; }
    // The zero value of a primitive code (null for non-value codes).
    static Value ZeroOf(PrimitiveType type);

    // Which of null, primitive or object reference the value holds.
    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
    bool IsPrimitive() const { return PrimitiveKind() != PrimitiveType::None; }
    bool IsObject() const { return std::holds_alternative<const Object*>(data); }
    // The primitive code of the value, None for null and objects.
    PrimitiveType PrimitiveKind() const;

    // The value when it holds exactly T, else nullptr.
    template <typename T>
    const T* TryGet() const { return std::get_if<T>(&data); }

    // The object referred to (as that kind); nullptr for null, primitives or another kind.
    const Object* AsObject() const;
    const ClassObject* AsClass() const;
    const ArrayObject* AsArray() const;
    // The text of a string object, nullptr otherwise.
    const std::string* AsString() const;
    // Any integer primitive (or boolean, or char) that fits an int64; nothing
    // otherwise (a larger uint64, floats, decimals, times, null, objects).
    std::optional<std::int64_t> AsInteger() const;
    // Any integer or floating primitive as a double; nothing for booleans,
    // chars, decimals, times, null and objects.
    std::optional<double> AsNumber() const;

    // Same kind and value; objects compare by identity.
    bool operator==(const Value& other) const { return data == other.data; }

private:
    std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t,
                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, Char,
                 Decimal, TimeSpan, DateTime, const Object*>
        data;
};

// The primitive code of a C++ value type accepted by Value; None for any other type.
template <typename T> constexpr PrimitiveType PrimitiveTypeOf() {
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, std::uint8_t>) return PrimitiveType::Byte;
    else if constexpr (std::is_same_v<T, std::int8_t>) return PrimitiveType::SByte;
    else if constexpr (std::is_same_v<T, std::int16_t>) return PrimitiveType::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return PrimitiveType::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>) return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return PrimitiveType::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return PrimitiveType::UInt64;
    else if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    else if constexpr (std::is_same_v<T, double>) return PrimitiveType::Double;
    else if constexpr (std::is_same_v<T, Char>) return PrimitiveType::Char;
    else if constexpr (std::is_same_v<T, Decimal>) return PrimitiveType::Decimal;
    else if constexpr (std::is_same_v<T, TimeSpan>) return PrimitiveType::TimeSpan;
    else if constexpr (std::is_same_v<T, DateTime>) return PrimitiveType::DateTime;
    else return PrimitiveType::None;
}

template <typename T>
concept PrimitiveValue = (PrimitiveTypeOf<T>() != PrimitiveType::None);

}  // namespace Engine::Nrbf
