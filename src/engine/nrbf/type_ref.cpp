#include "engine/nrbf/type_ref.h"

namespace Engine::Nrbf {

TypeRef TypeRef::Primitive(PrimitiveType type) {
    TypeRef ref;
    ref.fullName = std::string(PrimitiveTypeName(type));
    ref.declared = MemberType::Primitive(type);
    ref.isValueType = true;
    return ref;
}

TypeRef TypeRef::String() {
    TypeRef ref;
    ref.fullName = "System.String";
    ref.declared = MemberType::String();
    return ref;
}

TypeRef TypeRef::Object() {
    TypeRef ref;
    ref.fullName = "System.Object";
    ref.declared = MemberType::Object();
    return ref;
}

TypeRef TypeRef::Class(std::string name, std::string library, bool isValueType) {
    TypeRef ref;
    ref.declared = MemberType::ClassOf(name, library);
    ref.fullName = std::move(name);
    ref.library = std::move(library);
    ref.isValueType = isValueType;
    return ref;
}

TypeRef TypeRef::Enum(std::string name, std::string library, EnumEncoding encoding) {
    TypeRef ref = Class(std::move(name), std::move(library), true);
    ref.shape = Shape::Enum;
    if (encoding == EnumEncoding::Int32) ref.declared = MemberType::Primitive(PrimitiveType::Int32);
    return ref;
}

std::string TypeRef::AssemblyQualifiedName() const {
    return fullName + ", " + (library.empty() ? std::string(kCoreLibrary) : library);
}

std::string GenericTypeName(std::string_view definition, const std::vector<TypeRef>& arguments) {
    std::string name(definition);
    name += '[';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) name += ',';
        name += '[';
        name += arguments[i].AssemblyQualifiedName();
        name += ']';
    }
    name += ']';
    return name;
}

TypeRef ListType(const TypeRef& element) {
    return TypeRef::Class(GenericTypeName("System.Collections.Generic.List`1", {element}), "");
}

TypeRef ValueTupleType(const TypeRef& first, const TypeRef& second) {
    TypeRef ref = TypeRef::Class(GenericTypeName("System.ValueTuple`2", {first, second}), "", true);
    ref.shape = TypeRef::Shape::ValueTuple;
    ref.arguments = {first, second};
    return ref;
}

TypeRef TupleType(const TypeRef& first, const TypeRef& second) {
    TypeRef ref = TypeRef::Class(GenericTypeName("System.Tuple`2", {first, second}), "");
    ref.arguments = {first, second};
    return ref;
}

}  // namespace Engine::Nrbf
