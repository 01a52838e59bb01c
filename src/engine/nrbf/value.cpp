/*
 * Gives the out-of-line part of the tagged value: building it, naming its primitive code and
 * reading it back. Everything rests on which alternative the variant holds: the kind and integer
 * readers visit it, while the object readers first extract the pointer and then ask the object for
 * its own kind. A reader that doesn't match reports that with nullptr or an empty optional instead
 * of throwing.
 */
#include "engine/nrbf/value.h"

#include "engine/nrbf/object.h"
#include "engine/nrbf/string_object.h"

#include <limits>

namespace Engine::Nrbf {

// Compares spelling, not magnitude: "1.0" and "1.00" differ. Two decimals without text are equal,
// and one without text differs from any that has it.
bool Decimal::operator==(const Decimal& other) const {
    if (text == other.text) return true;
    if (!text || !other.text) return false;
    return *text == *other.text;
}

Value::Value(const Object* object) {
    // A null pointer leaves the variant at monostate. Storing it would make IsNull false and
    // IsObject true, and the writer would dereference it.
    if (object) data = object;
}

Value Value::ZeroOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return Value(false);
        case PrimitiveType::Byte: return Value(std::uint8_t{0});
        case PrimitiveType::SByte: return Value(std::int8_t{0});
        case PrimitiveType::Int16: return Value(std::int16_t{0});
        case PrimitiveType::UInt16: return Value(std::uint16_t{0});
        case PrimitiveType::Int32: return Value(std::int32_t{0});
        case PrimitiveType::UInt32: return Value(std::uint32_t{0});
        case PrimitiveType::Int64: return Value(std::int64_t{0});
        case PrimitiveType::UInt64: return Value(std::uint64_t{0});
        case PrimitiveType::Single: return Value(0.0f);
        case PrimitiveType::Double: return Value(0.0);
        case PrimitiveType::Char: return Value(Char{});
        // A default Decimal has a null text pointer and would not equal a written "0", so zero
        // needs real text.
        case PrimitiveType::Decimal: return Value(Decimal{std::make_shared<const std::string>("0")});
        case PrimitiveType::TimeSpan: return Value(TimeSpan{});
        case PrimitiveType::DateTime: return Value(DateTime{});
        default: return Value();
    }
}

PrimitiveType Value::PrimitiveKind() const {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, const Object*>)
                return PrimitiveType::None;
            else
                return PrimitiveTypeOf<T>();
        },
        data);
}

const Object* Value::AsObject() const {
    const auto* object = std::get_if<const Object*>(&data);
    return object ? *object : nullptr;
}

const ClassObject* Value::AsClass() const {
    const Object* object = AsObject();
    return object ? object->AsClass() : nullptr;
}

const ArrayObject* Value::AsArray() const {
    const Object* object = AsObject();
    return object ? object->AsArray() : nullptr;
}

const std::string* Value::AsString() const {
    const Object* object = AsObject();
    const StringObject* text = object ? object->AsString() : nullptr;
    return text ? &text->Text() : nullptr;
}

std::optional<std::int64_t> Value::AsInteger() const {
    return std::visit(
        [](const auto& v) -> std::optional<std::int64_t> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::uint64_t>) {
                // Tested before the cast: 2^63 - 1 passes, while 2^63 has no int64 form and gives
                // nothing.
                if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
                return static_cast<std::int64_t>(v);
            } else if constexpr (std::is_integral_v<T>) {
                return static_cast<std::int64_t>(v);
            } else if constexpr (std::is_same_v<T, Char>) {
                return static_cast<std::int64_t>(v.code);
            } else {
                return std::nullopt;
            }
        },
        data);
}

std::optional<double> Value::AsNumber() const {
    if (const float* f = TryGet<float>()) return static_cast<double>(*f);
    if (const double* d = TryGet<double>()) return *d;
    // Char and bool are shut out here because AsInteger would accept both.
    if (IsPrimitive() && !TryGet<Char>() && !TryGet<bool>()) {
        if (auto i = AsInteger()) return static_cast<double>(*i);
        // Reached with a value only for a uint64 above the int64 maximum, such as 2^63, which
        // AsInteger refused.
        if (const auto* u = TryGet<std::uint64_t>()) return static_cast<double>(*u);
    }
    return std::nullopt;
}

}  // namespace Engine::Nrbf
