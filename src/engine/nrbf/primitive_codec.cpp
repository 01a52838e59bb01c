/*
 * Translates primitive values to and from their binary form, with the PrimitiveType choosing the
 * encoding. ReadPrimitive and WritePrimitive handle one value and mirror each other case by case,
 * so a change to one encoding has to be made in both. ReadPrimitives fills a whole vector,
 * decoding most fixed-width types in bulk and passing the rest to ReadPrimitive. Bad input
 * surfaces as ParseError through the reader, while a wrong value or type on writing is a
 * ProgrammingError.
 */
#include "engine/nrbf/primitive_codec.h"

#include "engine/nrbf/byte_reader.h"
#include "engine/nrbf/byte_writer.h"
#include "engine/object/programming_error.h"

#include <fmt/core.h>

#include <bit>
#include <memory>

namespace Engine::Nrbf {

Value ReadPrimitive(ByteReader& in, PrimitiveType type) {
    switch (type) {
        // Any non-zero byte reads as true, though WritePrimitive only emits 0 or 1, so a byte of 2
        // comes back as 1.
        case PrimitiveType::Boolean: return Value(in.U8() != 0);
        case PrimitiveType::Byte: return Value(in.U8());
        case PrimitiveType::SByte: return Value(static_cast<std::int8_t>(in.U8()));
        case PrimitiveType::Char: return Value(Char{in.Utf8Char()});
        case PrimitiveType::Decimal:
            // A decimal stays as its text and is not parsed or validated here.
            return Value(Decimal{std::make_shared<const std::string>(in.LengthPrefixedString("decimal"))});
        // bit_cast keeps the exact bit pattern, including the sign of zero, where a numeric cast
        // would convert the integer's value.
        case PrimitiveType::Double: return Value(std::bit_cast<double>(in.U64()));
        case PrimitiveType::Single: return Value(std::bit_cast<float>(in.U32()));
        case PrimitiveType::Int16: return Value(static_cast<std::int16_t>(in.U16()));
        case PrimitiveType::UInt16: return Value(in.U16());
        case PrimitiveType::Int32: return Value(static_cast<std::int32_t>(in.U32()));
        case PrimitiveType::UInt32: return Value(in.U32());
        case PrimitiveType::Int64: return Value(static_cast<std::int64_t>(in.U64()));
        case PrimitiveType::UInt64: return Value(in.U64());
        case PrimitiveType::TimeSpan: return Value(TimeSpan{static_cast<std::int64_t>(in.U64())});
        case PrimitiveType::DateTime: return Value(DateTime{in.U64()});
        default:
            // Fail does not return, so this branch needs no value; the offset reported is that of
            // the unread data.
            in.Fail(in.Offset(), fmt::format("invalid primitive type {0}", static_cast<int>(type)));
    }
}

namespace {

// Raw is the unsigned integer of the encoded width and T the type stored. The vector's size sets
// how many items are read, and one Take checks the whole run, so a truncated run throws before any
// element changes.
template <typename Raw, typename T>
void DecodeRun(ByteReader& in, std::vector<Value>& elements) {
    const std::uint8_t* data = in.Take(elements.size() * sizeof(Raw), "array");
    for (Value& element : elements) {
        Raw raw = 0;
        // Widening each byte to Raw before the shift matters for 64-bit items, where shifting an
        // int by 32 or more would be undefined. For Int16, FE FF builds 0xFFFE, which the cast to
        // T below turns into -2.
        for (std::size_t b = 0; b < sizeof(Raw); ++b) raw |= static_cast<Raw>(static_cast<Raw>(data[b]) << (8 * b));
        data += sizeof(Raw);
        if constexpr (std::is_same_v<T, bool>) element = Value(raw != 0);
        else if constexpr (std::is_floating_point_v<T>) element = Value(std::bit_cast<T>(raw));
        else element = Value(static_cast<T>(raw));
    }
}

}  // namespace

// The caller sizes elements beforehand; the existing contents are overwritten and the count never
// changes.
void ReadPrimitives(ByteReader& in, PrimitiveType type, std::vector<Value>& elements) {
    switch (type) {
        case PrimitiveType::Boolean: DecodeRun<std::uint8_t, bool>(in, elements); return;
        case PrimitiveType::Byte: DecodeRun<std::uint8_t, std::uint8_t>(in, elements); return;
        case PrimitiveType::SByte: DecodeRun<std::uint8_t, std::int8_t>(in, elements); return;
        case PrimitiveType::Int16: DecodeRun<std::uint16_t, std::int16_t>(in, elements); return;
        case PrimitiveType::UInt16: DecodeRun<std::uint16_t, std::uint16_t>(in, elements); return;
        case PrimitiveType::Int32: DecodeRun<std::uint32_t, std::int32_t>(in, elements); return;
        case PrimitiveType::UInt32: DecodeRun<std::uint32_t, std::uint32_t>(in, elements); return;
        case PrimitiveType::Single: DecodeRun<std::uint32_t, float>(in, elements); return;
        case PrimitiveType::Int64: DecodeRun<std::uint64_t, std::int64_t>(in, elements); return;
        case PrimitiveType::UInt64: DecodeRun<std::uint64_t, std::uint64_t>(in, elements); return;
        case PrimitiveType::Double: DecodeRun<std::uint64_t, double>(in, elements); return;
        default:
            // Char and Decimal vary in length, so they must be read one by one, and TimeSpan and
            // DateTime take this path too. A failure midway leaves the earlier elements already
            // replaced. An invalid type throws only if there is at least one element.
            for (Value& element : elements) element = ReadPrimitive(in, type);
    }
}

namespace {

// Returns a reference into value, with no conversion: an int32 value under a declared Int64 throws
// instead of being widened.
template <typename T>
const T& Expect(const Value& value, PrimitiveType type) {
    const T* typed = value.TryGet<T>();
    if (!typed)
        throw Engine::ProgrammingError(fmt::format("value does not hold the declared primitive {0}",
                                                PrimitiveTypeName(type)));
    return *typed;
}

}  // namespace

// Expect runs before the writer is called, so a value of the wrong type throws without appending
// anything.
void WritePrimitive(ByteWriter& out, PrimitiveType type, const Value& value) {
    switch (type) {
        case PrimitiveType::Boolean: out.U8(Expect<bool>(value, type) ? 1 : 0); return;
        case PrimitiveType::Byte: out.U8(Expect<std::uint8_t>(value, type)); return;
        case PrimitiveType::SByte: out.U8(static_cast<std::uint8_t>(Expect<std::int8_t>(value, type))); return;
        case PrimitiveType::Char: out.Utf8Char(Expect<Char>(value, type).code); return;
        case PrimitiveType::Decimal: {
            const Decimal& d = Expect<Decimal>(value, type);
            // A Decimal without text is written as zero, so it reads back with the text "0" rather
            // than a null pointer.
            out.LengthPrefixedString(d.text ? *d.text : std::string("0"));
            return;
        }
        case PrimitiveType::Double: out.U64(std::bit_cast<std::uint64_t>(Expect<double>(value, type))); return;
        case PrimitiveType::Single: out.U32(std::bit_cast<std::uint32_t>(Expect<float>(value, type))); return;
        case PrimitiveType::Int16: out.U16(static_cast<std::uint16_t>(Expect<std::int16_t>(value, type))); return;
        case PrimitiveType::UInt16: out.U16(Expect<std::uint16_t>(value, type)); return;
        case PrimitiveType::Int32: out.I32(Expect<std::int32_t>(value, type)); return;
        case PrimitiveType::UInt32: out.U32(Expect<std::uint32_t>(value, type)); return;
        case PrimitiveType::Int64: out.U64(static_cast<std::uint64_t>(Expect<std::int64_t>(value, type))); return;
        case PrimitiveType::UInt64: out.U64(Expect<std::uint64_t>(value, type)); return;
        case PrimitiveType::TimeSpan:
            out.U64(static_cast<std::uint64_t>(Expect<TimeSpan>(value, type).ticks));
            return;
        case PrimitiveType::DateTime: out.U64(Expect<DateTime>(value, type).raw); return;
        default:
            throw Engine::ProgrammingError(fmt::format("invalid primitive type {0}", static_cast<int>(type)));
    }
}

// Gives a lower bound, not the exact size, for the types of varying length. A Char takes one to
// four bytes, and a Decimal at least its one-byte length prefix, so both fall to the default of 1
// along with the single-byte types. Invalid types also get 1 rather than an error.
std::size_t MinEncodedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 1;
    }
}

}  // namespace Engine::Nrbf
