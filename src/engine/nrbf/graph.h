#pragma once
// An object graph: owns its objects and names the root. Built by the reader
// or in code, consumed by the writer.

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
    ClassObject& NewClass(std::shared_ptr<const ClassLayout> layout, bool isValueType);
    ArrayObject& NewArray(MemberType elementType, std::vector<Value> elements);
    ArrayObject& NewArray(MemberType elementType, BinaryArrayType arrayType, std::vector<std::int32_t> lengths,
                          std::vector<std::int32_t> lowerBounds, std::vector<Value> elements);
    StringObject& NewString(std::string text);

    void SetRoot(const Object& object) { root = &object; }
    const Object* Root() const { return root; }
    const ClassObject* RootClass() const { return root ? root->AsClass() : nullptr; }
    std::size_t ObjectCount() const { return objects.size(); }

private:
    std::vector<std::unique_ptr<Object>> objects;
    const Object* root = nullptr;
};

}  // namespace Engine::Nrbf
