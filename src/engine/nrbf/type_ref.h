#pragma once
// A type as the collection and tuple helpers need it: the name it has inside
// generic type names, how a member of it is declared, whether it is a value
// type, and how to make its default value.

#include "engine/nrbf/types.h"

#include <string>
#include <vector>

namespace Engine::Nrbf {

// How enum values are carried: as a record of the enum's class with the one
// member "value__" (what the standard formatter writes), or as a bare Int32.
enum class EnumEncoding { Record, Int32 };

struct TypeRef {
    enum class Shape { Plain, Enum, ValueTuple };

    std::string fullName;   // "System.Int32", "Quor.TalentType"
    std::string library;    // empty: the core library
    MemberType declared;    // how members and elements of this type are declared
    bool isValueType = false;
    Shape shape = Shape::Plain;
    std::vector<TypeRef> arguments;  // generic arguments (tuples)

    // The core types and a named class (an empty library: the core library).
    static TypeRef Primitive(PrimitiveType type);
    static TypeRef String();
    static TypeRef Object();
    static TypeRef Class(std::string name, std::string library, bool isValueType = false);
    // An Int32-based enum.
    static TypeRef Enum(std::string name, std::string library, EnumEncoding encoding = EnumEncoding::Record);

    // "Full.Name, Library, Version=..., Culture=..., PublicKeyToken=...".
    std::string AssemblyQualifiedName() const;
};

// "Generic`N[[Arg1, Lib],[Arg2, Lib]]" for a generic type definition name.
std::string GenericTypeName(std::string_view definition, const std::vector<TypeRef>& arguments);

// System.Collections.Generic.List`1 of the element type (a reference type).
TypeRef ListType(const TypeRef& element);
// System.ValueTuple`2 (a value type; members Item1, Item2).
TypeRef ValueTupleType(const TypeRef& first, const TypeRef& second);
// System.Tuple`2 (a reference type; members m_Item1, m_Item2).
TypeRef TupleType(const TypeRef& first, const TypeRef& second);

}  // namespace Engine::Nrbf
