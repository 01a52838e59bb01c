#pragma once
// Encoding of primitive values as the format lays them out (no record header).

#include "engine/nrbf/types.h"
#include "engine/nrbf/value.h"

#include <cstddef>
#include <vector>

namespace Engine::Nrbf {

class ByteReader;
class ByteWriter;

// Reads one value of a value-carrying primitive code; throws ParseError for
// other codes or truncated input.
Value ReadPrimitive(ByteReader& in, PrimitiveType type);
// Reads elements.size() values of one code into elements (a fast path for
// the fixed-size codes of large arrays); throws ParseError like ReadPrimitive.
void ReadPrimitives(ByteReader& in, PrimitiveType type, std::vector<Value>& elements);
// Writes the value as the primitive code says; throws Engine::ProgrammingError
// when the value does not hold that primitive.
void WritePrimitive(ByteWriter& out, PrimitiveType type, const Value& value);
// The fewest bytes one value of the code takes (for checking counts).
std::size_t MinEncodedSize(PrimitiveType type);

}  // namespace Engine::Nrbf
