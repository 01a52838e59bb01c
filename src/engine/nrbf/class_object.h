#pragma once
// A class instance: its layout plus one value per member.

#include "engine/nrbf/class_layout.h"
#include "engine/nrbf/object.h"
#include "engine/nrbf/value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Nrbf {

class ClassObject final : public Object {
public:
    // isValueType: written inline where it is used (a struct or enum) rather
    // than as a shared object with its own id.
    ClassObject(std::shared_ptr<const ClassLayout> layout, bool isValueType);

    // The class's name, library (empty for the core library) and shared layout.
    const std::string& Name() const { return layout->name; }
    const std::string& Library() const { return layout->library; }
    bool IsSystemClass() const { return layout->IsSystemClass(); }
    bool IsValueType() const { return valueType; }
    const std::shared_ptr<const ClassLayout>& Layout() const { return layout; }

    // Members by position in layout order; an index must be below
    // MemberCount() (unchecked).
    std::size_t MemberCount() const { return values.size(); }
    const std::string& MemberName(std::size_t index) const { return layout->memberNames[index]; }
    const MemberType& MemberTypeAt(std::size_t index) const { return layout->memberTypes[index]; }
    const Value& ValueAt(std::size_t index) const { return values[index]; }

    // The value of the named member, nullptr when the class has no such member.
    const Value* Find(std::string_view memberName) const;
    // The member's primitive value when it holds exactly T; nothing when the
    // member is missing or holds another type (no conversion).
    template <PrimitiveValue T>
    std::optional<T> Get(std::string_view memberName) const {
        const Value* value = Find(memberName);
        const T* typed = value ? value->TryGet<T>() : nullptr;
        return typed ? std::optional<T>(*typed) : std::nullopt;
    }
    // The named member's string text, class instance or array; nullptr when
    // the member is missing, null, a primitive or another kind of object.
    const std::string* GetString(std::string_view memberName) const;
    const ClassObject* GetClass(std::string_view memberName) const;
    const ArrayObject* GetArray(std::string_view memberName) const;

    // Appends a member (building a graph in code). The layout is copied first,
    // so objects sharing it keep theirs; a repeated name is not refused.
    ClassObject& Add(std::string memberName, MemberType type, Value value);
    // Appends a primitive member, declared as T's primitive code.
    template <PrimitiveValue T>
    ClassObject& Add(std::string memberName, T value) {
        return Add(std::move(memberName), MemberType::Primitive(PrimitiveTypeOf<T>()), Value(value));
    }
    // Appends a member holding an object, declared as the object's own type.
    ClassObject& Add(std::string memberName, const Object& object);
    // Replaces the value of an existing member (index unchecked).
    void SetValue(std::size_t index, Value value) { values[index] = std::move(value); }
    // The member's value for filling in place (index unchecked).
    Value* MutableValue(std::size_t index) { return &values[index]; }

private:
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;
    bool valueType;
};

// The declared type of a member or element that holds this object.
MemberType DeclaredTypeOf(const Object& object);

}  // namespace Engine::Nrbf
