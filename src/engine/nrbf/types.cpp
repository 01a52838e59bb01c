#include "engine/nrbf/types.h"

namespace Engine::Nrbf {

bool IsValuePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
        case PrimitiveType::Double:
        case PrimitiveType::Int16:
        case PrimitiveType::Int32:
        case PrimitiveType::Int64:
        case PrimitiveType::SByte:
        case PrimitiveType::Single:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            return true;
        default:
            return false;
    }
}

std::string_view PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "System.Boolean";
        case PrimitiveType::Byte: return "System.Byte";
        case PrimitiveType::Char: return "System.Char";
        case PrimitiveType::Decimal: return "System.Decimal";
        case PrimitiveType::Double: return "System.Double";
        case PrimitiveType::Int16: return "System.Int16";
        case PrimitiveType::Int32: return "System.Int32";
        case PrimitiveType::Int64: return "System.Int64";
        case PrimitiveType::SByte: return "System.SByte";
        case PrimitiveType::Single: return "System.Single";
        case PrimitiveType::TimeSpan: return "System.TimeSpan";
        case PrimitiveType::DateTime: return "System.DateTime";
        case PrimitiveType::UInt16: return "System.UInt16";
        case PrimitiveType::UInt32: return "System.UInt32";
        case PrimitiveType::UInt64: return "System.UInt64";
        default: return {};
    }
}

MemberType MemberType::Primitive(PrimitiveType type) {
    MemberType t;
    t.binaryType = BinaryType::Primitive;
    t.primitive = type;
    return t;
}

MemberType MemberType::PrimitiveArray(PrimitiveType type) {
    MemberType t;
    t.binaryType = BinaryType::PrimitiveArray;
    t.primitive = type;
    return t;
}

MemberType MemberType::String() {
    MemberType t;
    t.binaryType = BinaryType::String;
    return t;
}

MemberType MemberType::Object() { return MemberType{}; }

MemberType MemberType::StringArray() {
    MemberType t;
    t.binaryType = BinaryType::StringArray;
    return t;
}

MemberType MemberType::ObjectArray() {
    MemberType t;
    t.binaryType = BinaryType::ObjectArray;
    return t;
}

MemberType MemberType::SystemClass(std::string name) {
    MemberType t;
    t.binaryType = BinaryType::SystemClass;
    t.className = std::move(name);
    return t;
}

MemberType MemberType::Class(std::string name, std::string library) {
    MemberType t;
    t.binaryType = BinaryType::Class;
    t.className = std::move(name);
    t.library = std::move(library);
    return t;
}

MemberType MemberType::ClassOf(std::string name, std::string library) {
    if (library.empty()) return SystemClass(std::move(name));
    return Class(std::move(name), std::move(library));
}

MemberType MemberType::ArrayOf() const {
    switch (binaryType) {
        case BinaryType::Primitive: return PrimitiveArray(primitive);
        case BinaryType::String: return StringArray();
        case BinaryType::Object: return ObjectArray();
        default: return ClassOf(FullName() + "[]", library);
    }
}

std::string MemberType::FullName() const {
    switch (binaryType) {
        case BinaryType::Primitive: return std::string(PrimitiveTypeName(primitive));
        case BinaryType::String: return "System.String";
        case BinaryType::Object: return "System.Object";
        case BinaryType::ObjectArray: return "System.Object[]";
        case BinaryType::StringArray: return "System.String[]";
        case BinaryType::PrimitiveArray: return std::string(PrimitiveTypeName(primitive)) + "[]";
        case BinaryType::SystemClass:
        case BinaryType::Class: return className;
    }
    return className;
}

const std::string& MemberType::Library() const { return library; }

}  // namespace Engine::Nrbf
