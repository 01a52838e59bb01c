#pragma once
// Record, type and primitive enumerations of the NRBF binary object-graph
// format, and the member type descriptor shared by the reader and writer.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,  // not a primitive (no value on the wire)
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Full name of the core library, used in assembly-qualified names of system types.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// True for primitive codes that carry a value (everything but None, Null, String).
bool IsValuePrimitive(PrimitiveType type);
// "System.Int32" and so on; empty for non-value codes.
std::string_view PrimitiveTypeName(PrimitiveType type);

// How a member (or array element) is declared: the binary type plus the
// primitive code or class name (and library for user classes). An empty
// library always means a system class of the core library.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class only

    // One descriptor per binary type. Class needs a non-empty library (the
    // writer cannot name an empty one); ClassOf picks the right one.
    static MemberType Primitive(PrimitiveType type);
    static MemberType PrimitiveArray(PrimitiveType type);
    static MemberType String();
    static MemberType Object();
    static MemberType StringArray();
    static MemberType ObjectArray();
    static MemberType SystemClass(std::string name);
    static MemberType Class(std::string name, std::string library);
    // SystemClass when library is empty, else Class.
    static MemberType ClassOf(std::string name, std::string library);

    // The declared type of an array whose elements are declared as this type.
    MemberType ArrayOf() const;
    // The full type name ("System.Int32", "System.String[]", the class name).
    std::string FullName() const;
    // The library of the type (empty for the core library).
    const std::string& Library() const;

    bool operator==(const MemberType&) const = default;
};

}  // namespace Engine::Nrbf
