#pragma once
// Builders and readers for the common shapes of stored records: enum values,
// two-element tuples and generic lists (List`1 with _items, _size, _version).

#include "engine/nrbf/type_ref.h"
#include "engine/nrbf/value.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Engine::Nrbf {

class Graph;
class ClassObject;

// An enum value as the type's encoding says (a "value__" record or an Int32).
Value NewEnumValue(Graph& graph, const TypeRef& enumType, std::int32_t value);
// The default of a type: zero, null, enum 0, or a tuple of defaults. Throws
// Engine::ProgrammingError for other value types (no known default).
Value NewDefault(Graph& graph, const TypeRef& type);

// A ValueTuple`2 (an inline value) holding item1 and item2, declared as the
// two types (the items are not checked against them).
ClassObject& NewValueTuple(Graph& graph, const TypeRef& first, const TypeRef& second, Value item1, Value item2);
// The same as a Tuple`2 object (m_Item1, m_Item2), shared by reference.
ClassObject& NewTuple(Graph& graph, const TypeRef& first, const TypeRef& second, Value item1, Value item2);

struct ListOptions {
    // Length of _items; by default what adding the items one by one leaves
    // (0 when empty, else 4 doubled until the items fit).
    std::optional<std::int32_t> capacity;
    // By default the number of items (one change per add).
    std::optional<std::int32_t> version;
    // Fills _items past the items; by default NewDefault of the element type.
    std::optional<Value> padding;
};

// Throws Engine::ProgrammingError when the capacity is below the item count.
ClassObject& NewList(Graph& graph, const TypeRef& element, std::vector<Value> items, const ListOptions& options = {});

// The first _size elements of a stored list; nullopt when the value is not
// a list or its _size does not fit its _items.
std::optional<std::vector<Value>> ReadList(const Value& list);
// The two items of a ValueTuple`2 (Item1, Item2) or Tuple`2 (m_Item1, m_Item2);
// nullopt when the value is not a class instance with either pair.
std::optional<std::pair<Value, Value>> ReadPair(const Value& tuple);
// An enum value stored either as an integer or as a "value__" record; nullopt
// for anything else (booleans and chars included).
std::optional<std::int64_t> ReadEnum(const Value& value);

}  // namespace Engine::Nrbf
