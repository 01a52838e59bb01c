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

    // How the elements are declared, the record's array shape, the length of
    // each dimension and, for the offset shapes only, each lower bound.
    const MemberType& ElementType() const { return elementType; }
    BinaryArrayType ArrayType() const { return arrayType; }
    const std::vector<std::int32_t>& Lengths() const { return lengths; }
    const std::vector<std::int32_t>& LowerBounds() const { return lowerBounds; }
    // True for a one-dimensional, zero-based array (the compact record forms).
    bool IsSingleDimension() const;

    // The number of elements over all dimensions.
    std::size_t Size() const { return elements.size(); }
    // The element at a row-major index; the index must be below Size() (unchecked).
    const Value& At(std::size_t index) const { return elements[index]; }
    // Every element, row-major.
    const std::vector<Value>& Elements() const { return elements; }
    // The elements for filling in place; a changed count no longer matches Lengths().
    std::vector<Value>& MutableElements() { return elements; }

private:
    MemberType elementType;
    BinaryArrayType arrayType;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
    std::vector<Value> elements;
};

}  // namespace Engine::Nrbf
