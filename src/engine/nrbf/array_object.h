#pragma once
// An array: its element type, shape and elements (row-major for ranks above 1).

#include "engine/nrbf/object.h"
#include "engine/nrbf/types.h"
#include "engine/nrbf/value.h"

#include <cstdint>
#include <vector>

namespace Engine::Nrbf {

class ArrayObject final : public Object {
public:
    // A single-dimension, zero-based array.
    ArrayObject(MemberType elementType, std::vector<Value> elements);
    // Any shape; lowerBounds is empty unless the array type is an offset one.
    ArrayObject(MemberType elementType, BinaryArrayType arrayType, std::vector<std::int32_t> lengths,
                std::vector<std::int32_t> lowerBounds, std::vector<Value> elements);

    const MemberType& ElementType() const { return elementType; }
    BinaryArrayType ArrayType() const { return arrayType; }
    const std::vector<std::int32_t>& Lengths() const { return lengths; }
    const std::vector<std::int32_t>& LowerBounds() const { return lowerBounds; }
    // True for a one-dimensional, zero-based array (the compact record forms).
    bool IsSingleDimension() const;

    std::size_t Size() const { return elements.size(); }
    const Value& At(std::size_t index) const { return elements[index]; }
    const std::vector<Value>& Elements() const { return elements; }
    std::vector<Value>& MutableElements() { return elements; }

private:
    MemberType elementType;
    BinaryArrayType arrayType;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
    std::vector<Value> elements;
};

}  // namespace Engine::Nrbf
