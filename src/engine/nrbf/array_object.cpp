/*
 * Implements construction of arrays and the test for the plain one-dimensional shape. Both
 * constructors take their vectors by value and move them into the members.
 */
#include "engine/nrbf/array_object.h"

namespace Engine::Nrbf {

// Members initialise in declaration order, so lengths reads items.size() before elements moves
// items away; declaring elements ahead of lengths would record 0.
ArrayObject::ArrayObject(MemberType type, std::vector<Value> items)
    : Object(Kind::Array),
      elementType(std::move(type)),
      arrayType(BinaryArrayType::Single),
      lengths{static_cast<std::int32_t>(items.size())},
      elements(std::move(items)) {}

ArrayObject::ArrayObject(MemberType type, BinaryArrayType shape, std::vector<std::int32_t> dimensionLengths,
                         std::vector<std::int32_t> bounds, std::vector<Value> items)
    : Object(Kind::Array),
      elementType(std::move(type)),
      arrayType(shape),
      lengths(std::move(dimensionLengths)),
      lowerBounds(std::move(bounds)),
      elements(std::move(items)) {}

bool ArrayObject::IsSingleDimension() const {
    if (lengths.size() != 1) return false;
    if (arrayType == BinaryArrayType::Single) return true;
    // An offset shape still counts when its only bound is 0: lengths {5} with bounds {0} gives
    // true, with bounds {1} false.
    return arrayType == BinaryArrayType::SingleOffset && !lowerBounds.empty() && lowerBounds[0] == 0;
}

}  // namespace Engine::Nrbf
