/*
 * Downcasts an object by comparing its kind tag, set at construction, before a static_cast; the
 * includes provide the complete derived types that the cast needs.
 */
#include "engine/nrbf/object.h"

#include "engine/nrbf/array_object.h"
#include "engine/nrbf/class_object.h"
#include "engine/nrbf/string_object.h"

namespace Engine::Nrbf {

const ClassObject* Object::AsClass() const {
    return kind == Kind::Class ? static_cast<const ClassObject*>(this) : nullptr;
}

const ArrayObject* Object::AsArray() const {
    return kind == Kind::Array ? static_cast<const ArrayObject*>(this) : nullptr;
}

const StringObject* Object::AsString() const {
    return kind == Kind::String ? static_cast<const StringObject*>(this) : nullptr;
}

}  // namespace Engine::Nrbf
