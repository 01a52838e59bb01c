#pragma once
// An object graph: owns its objects and names the root. Built by the reader
// or in code, consumed by the writer. Objects it hands out stay where they
// are for the graph's life, also when the graph is moved.

#include "engine/nrbf/array_object.h"
#include "engine/nrbf/class_object.h"
#include "engine/nrbf/string_object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Nrbf {

class Graph {
public:
    Graph();
    ~Graph();
    Graph(Graph&&) noexcept;
    Graph& operator=(Graph&&) noexcept;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // A class instance with no members yet (add them with ClassObject::Add).
    // An empty library means a system class.
    ClassObject& NewClass(std::string name, std::string library, bool isValueType = false);
    // A class instance of a shared layout, every member null.
    ClassObject& NewClass(std::shared_ptr<const ClassLayout> layout, bool isValueType);
    // An array owned by the graph (the shapes of ArrayObject's constructors).
    ArrayObject& NewArray(MemberType elementType, std::vector<Value> elements);
    ArrayObject& NewArray(MemberType elementType, BinaryArrayType arrayType, std::vector<std::int32_t> lengths,
                          std::vector<std::int32_t> lowerBounds, std::vector<Value> elements);
    // A string object owned by the graph.
    StringObject& NewString(std::string text);

    // Names the object the writer starts from; that it belongs to this graph is not checked.
    void SetRoot(const Object& object) { root = &object; }
    // The root; nullptr until set.
    const Object* Root() const { return root; }
    // The root when it is a class instance; nullptr otherwise or until set.
    const ClassObject* RootClass() const { return root ? root->AsClass() : nullptr; }
    // Every object owned, reachable from the root or not.
    std::size_t ObjectCount() const { return objects.size(); }

private:
    std::vector<std::unique_ptr<Object>> objects;
    const Object* root = nullptr;
};

}  // namespace Engine::Nrbf
