#include "engine/nrbf/shapes.h"

#include "engine/nrbf/graph.h"
#include "engine/object/programming_error.h"

#include <fmt/core.h>

namespace Engine::Nrbf {

Value NewEnumValue(Graph& graph, const TypeRef& enumType, std::int32_t value) {
    if (enumType.declared.binaryType == BinaryType::Primitive) return Value(value);
    ClassObject& record = graph.NewClass(enumType.fullName, enumType.library, true);
    record.Add("value__", value);
    return Value(record);
}

Value NewDefault(Graph& graph, const TypeRef& type) {
    if (type.declared.binaryType == BinaryType::Primitive) return Value::ZeroOf(type.declared.primitive);
    if (!type.isValueType) return Value();
    if (type.shape == TypeRef::Shape::Enum) return NewEnumValue(graph, type, 0);
    if (type.shape == TypeRef::Shape::ValueTuple && type.arguments.size() == 2) {
        const TypeRef& first = type.arguments[0];
        const TypeRef& second = type.arguments[1];
        return Value(NewValueTuple(graph, first, second, NewDefault(graph, first), NewDefault(graph, second)));
    }
    throw Engine::ProgrammingError(fmt::format("no default value known for {0}", type.fullName));
}

ClassObject& NewValueTuple(Graph& graph, const TypeRef& first, const TypeRef& second, Value item1, Value item2) {
    TypeRef type = ValueTupleType(first, second);
    ClassObject& tuple = graph.NewClass(type.fullName, "", true);
    tuple.Add("Item1", first.declared, std::move(item1));
    tuple.Add("Item2", second.declared, std::move(item2));
    return tuple;
}

ClassObject& NewTuple(Graph& graph, const TypeRef& first, const TypeRef& second, Value item1, Value item2) {
    TypeRef type = TupleType(first, second);
    ClassObject& tuple = graph.NewClass(type.fullName, "");
    tuple.Add("m_Item1", first.declared, std::move(item1));
    tuple.Add("m_Item2", second.declared, std::move(item2));
    return tuple;
}

namespace {

std::int32_t GrownCapacity(std::size_t count) {
    if (count == 0) return 0;
    std::size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

}  // namespace

ClassObject& NewList(Graph& graph, const TypeRef& element, std::vector<Value> items, const ListOptions& options) {
    if (items.size() > 0x7FFFFFFFu) throw Engine::ProgrammingError("list too long");
    auto size = static_cast<std::int32_t>(items.size());
    std::int32_t capacity = options.capacity.value_or(GrownCapacity(items.size()));
    if (capacity < size) throw Engine::ProgrammingError("list capacity below its item count");
    if (capacity > size) {
        Value padding = options.padding ? *options.padding : NewDefault(graph, element);
        items.resize(static_cast<std::size_t>(capacity), padding);
    }
    ArrayObject& array = graph.NewArray(element.declared, std::move(items));
    ClassObject& list = graph.NewClass(ListType(element).fullName, "");
    list.Add("_items", array);
    list.Add("_size", size);
    list.Add("_version", options.version.value_or(size));
    return list;
}

std::optional<std::vector<Value>> ReadList(const Value& value) {
    const ClassObject* list = value.AsClass();
    if (!list) return std::nullopt;
    const ArrayObject* items = list->GetArray("_items");
    std::optional<std::int32_t> size = list->Get<std::int32_t>("_size");
    if (!items || !size || *size < 0 || static_cast<std::size_t>(*size) > items->Size()) return std::nullopt;
    const auto& elements = items->Elements();
    return std::vector<Value>(elements.begin(), elements.begin() + *size);
}

std::optional<std::pair<Value, Value>> ReadPair(const Value& value) {
    const ClassObject* tuple = value.AsClass();
    if (!tuple) return std::nullopt;
    const Value* first = tuple->Find("Item1");
    const Value* second = tuple->Find("Item2");
    if (!first || !second) {
        first = tuple->Find("m_Item1");
        second = tuple->Find("m_Item2");
    }
    if (!first || !second) return std::nullopt;
    return std::make_pair(*first, *second);
}

std::optional<std::int64_t> ReadEnum(const Value& value) {
    if (const ClassObject* record = value.AsClass()) {
        const Value* inner = record->Find("value__");
        return inner ? inner->AsInteger() : std::nullopt;
    }
    if (value.TryGet<bool>() || value.TryGet<Char>()) return std::nullopt;
    return value.AsInteger();
}

}  // namespace Engine::Nrbf
