/*
 * Looks up members by name and appends new ones. The typed getters all go through Find and then
 * ask the value for its kind. Names and types live in the layout and values in the object, matched
 * by index, so they have to grow together.
 */
#include "engine/nrbf/class_object.h"

#include "engine/nrbf/array_object.h"

namespace Engine::Nrbf {

// Needs a non-null layout. The member count is read from the member layout, which is declared
// before values and so is already set.
ClassObject::ClassObject(std::shared_ptr<const ClassLayout> classLayout, bool isValueType)
    : Object(Kind::Class),
      layout(std::move(classLayout)),
      values(layout->memberNames.size()),
      valueType(isValueType) {}

const Value* ClassObject::Find(std::string_view memberName) const {
    const auto& names = layout->memberNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first match wins, so a later member with a repeated name is reachable only by index.
        // The pointer goes stale once Add grows values.
        if (names[i] == memberName) return &values[i];
    }
    return nullptr;
}

const std::string* ClassObject::GetString(std::string_view memberName) const {
    const Value* value = Find(memberName);
    return value ? value->AsString() : nullptr;
}

const ClassObject* ClassObject::GetClass(std::string_view memberName) const {
    const Value* value = Find(memberName);
    return value ? value->AsClass() : nullptr;
}

const ArrayObject* ClassObject::GetArray(std::string_view memberName) const {
    const Value* value = Find(memberName);
    return value ? value->AsArray() : nullptr;
}

ClassObject& ClassObject::Add(std::string memberName, MemberType type, Value value) {
    // Objects may share a layout; copy it before changing it.
    auto changed = std::make_shared<ClassLayout>(*layout);
    changed->memberNames.push_back(std::move(memberName));
    changed->memberTypes.push_back(std::move(type));
    layout = std::move(changed);
    values.push_back(std::move(value));
    return *this;
}

ClassObject& ClassObject::Add(std::string memberName, const Object& object) {
    return Add(std::move(memberName), DeclaredTypeOf(object), Value(object));
}

MemberType DeclaredTypeOf(const Object& object) {
    if (const ClassObject* instance = object.AsClass())
        return MemberType::ClassOf(instance->Name(), instance->Library());
    // The array's own type is one array level above its element type, so an array of strings is
    // declared as string array.
    if (const ArrayObject* array = object.AsArray()) return array->ElementType().ArrayOf();
    return MemberType::String();
}

}  // namespace Engine::Nrbf
