#pragma once
// Base of the objects of a graph: class instances, arrays and strings. The
// graph owns every object; values point at them.

#include <cstdint>

namespace Engine::Nrbf {

class ClassObject;
class ArrayObject;
class StringObject;

class Object {
public:
    enum class Kind { Class, Array, String };

    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Class instance, array or string.
    Kind GetKind() const { return kind; }
    // The object id the record carried when read (0 for objects built in code).
    std::int32_t Id() const { return id; }
    // Records the id read; the writer ignores it and hands out its own.
    void SetId(std::int32_t value) { id = value; }

    // This object as the kind; nullptr when it is another kind.
    const ClassObject* AsClass() const;
    const ArrayObject* AsArray() const;
    const StringObject* AsString() const;

protected:
    explicit Object(Kind objectKind) : kind(objectKind) {}

private:
    Kind kind;
    std::int32_t id = 0;
};

}  // namespace Engine::Nrbf
