/*
 * Creates graph objects and keeps them in one vector of owning pointers. Every factory method
 * follows the same steps: build the object, take a reference, move the pointer into the vector and
 * return the reference. Growth of the vector moves only the pointers, so references handed out
 * earlier remain valid.
 */
#include "engine/nrbf/graph.h"

namespace Engine::Nrbf {

Graph::Graph() = default;
Graph::~Graph() = default;
Graph::Graph(Graph&&) noexcept = default;
Graph& Graph::operator=(Graph&&) noexcept = default;

ClassObject& Graph::NewClass(std::string name, std::string library, bool isValueType) {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = std::move(name);
    layout->library = std::move(library);
    // Passing a layout pointer selects the other overload, which does the storing. This layout
    // starts unshared and without members.
    return NewClass(std::move(layout), isValueType);
}

ClassObject& Graph::NewClass(std::shared_ptr<const ClassLayout> layout, bool isValueType) {
    auto object = std::make_unique<ClassObject>(std::move(layout), isValueType);
    // Taken before the move below, after which the local pointer is null.
    ClassObject& ref = *object;
    objects.push_back(std::move(object));
    return ref;
}

ArrayObject& Graph::NewArray(MemberType elementType, std::vector<Value> elements) {
    auto object = std::make_unique<ArrayObject>(std::move(elementType), std::move(elements));
    ArrayObject& ref = *object;
    objects.push_back(std::move(object));
    return ref;
}

ArrayObject& Graph::NewArray(MemberType elementType, BinaryArrayType arrayType, std::vector<std::int32_t> lengths,
                             std::vector<std::int32_t> lowerBounds, std::vector<Value> elements) {
    // Lengths, bounds and elements are stored as given; the caller has to make the lengths agree
    // with the element count.
    auto object = std::make_unique<ArrayObject>(std::move(elementType), arrayType, std::move(lengths),
                                                std::move(lowerBounds), std::move(elements));
    ArrayObject& ref = *object;
    objects.push_back(std::move(object));
    return ref;
}

StringObject& Graph::NewString(std::string text) {
    auto object = std::make_unique<StringObject>(std::move(text));
    StringObject& ref = *object;
    objects.push_back(std::move(object));
    return ref;
}

}  // namespace Engine::Nrbf
